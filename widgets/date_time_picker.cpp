#include "widgets/date_time_picker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLayout>
#include <QTextCharFormat>
#include <QTimeEdit>

#include "calendar/day_arithmetic.h"

namespace tarnvik {
namespace {

QDateTime ToQDateTime(DateTime value) {
    const CivilDate date = DecodeDate(value.day);
    const TimeOfDay time = DecodeTime(value.millisecond);
    return QDateTime(QDate(date.year, date.month, date.day),
                     QTime(time.hour, time.minute, time.second, time.millisecond));
}

// The calendar went from Thursday 1582-10-04 (Julian) to Friday 1582-10-15 (Gregorian).
const QDate kLastJulianDay(1582, 10, 4);
const QDate kFirstGregorianDay(1582, 10, 15);

bool DidNotExist(QDate date) {
    return CalendarKindOf(date.year(), date.month(), date.day()) == CalendarKind::Skipped;
}

}  // namespace

DateTimePicker::DateTimePicker(QWidget* parent) : QDateTimeEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));

    // The time of day goes into the calendar's navigation bar, beside month and year.
    auto* calendar = new QCalendarWidget(this);
    calendar->setGridVisible(true);
    timeEditor_ = new QTimeEdit(calendar);
    timeEditor_->setObjectName(QStringLiteral("timeOfDay"));
    timeEditor_->setDisplayFormat(QStringLiteral("HH:mm"));
    timeEditor_->setToolTip(QStringLiteral("时间"));
    if (auto* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        bar && bar->layout())
        bar->layout()->addWidget(timeEditor_);
    setCalendarWidget(calendar);
    // The skipped days show greyed out in the drop-down; picking one moves on as typing does.
    QTextCharFormat missing;
    missing.setForeground(Qt::gray);
    missing.setFontStrikeOut(true);
    for (QDate day = kLastJulianDay.addDays(1); day < kFirstGregorianDay; day = day.addDays(1))
        calendar->setDateTextFormat(day, missing);

    connect(timeEditor_, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (time.hour() != this->time().hour() || time.minute() != this->time().minute())
            setTime(QTime(time.hour(), time.minute()));
    });
    // First, so that the receivers after it read the day the picker settles on.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimePicker::skipMissingDays);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimePicker::showValue);
    lastDate_ = date();
    showValue();
}

void DateTimePicker::skipMissingDays() {
    const QDate picked = date();
    if (DidNotExist(picked)) {
        // In the direction the date was moving: on from the days before, back from those after.
        setDate(lastDate_.isValid() && lastDate_ > kLastJulianDay ? kLastJulianDay
                                                                  : kFirstGregorianDay);
        return;
    }
    lastDate_ = picked;
}

void DateTimePicker::showValue() {
    const QDateTime value = dateTime();
    setToolTip(value.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (timeEditor_->time().hour() != value.time().hour() ||
        timeEditor_->time().minute() != value.time().minute())
        timeEditor_->setTime(QTime(value.time().hour(), value.time().minute()));
}

DateTime DateTimePicker::dateValue() const {
    const QDateTime value = dateTime();
    const QDate date = value.date();
    const QTime time = value.time();
    return {*TryEncodeDate(date.year(), date.month(), date.day()),
            *TryEncodeTime(time.hour(), time.minute(), time.second(), time.msec())};
}

void DateTimePicker::setDateValue(DateTime value) {
    setDateTime(ToQDateTime(value));
}

}  // namespace tarnvik
