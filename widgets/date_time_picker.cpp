#include "widgets/date_time_picker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLayout>
#include <QTimeEdit>

namespace tarnvik {
namespace {

QDateTime ToQDateTime(DateValue value) {
    const CivilDate date = DecodeDate(value);
    const TimeOfDay time = DecodeTime(value);
    return QDateTime(QDate(date.year, date.month, date.day),
                     QTime(time.hour, time.minute, time.second, time.millisecond));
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

    connect(timeEditor_, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (time.hour() != this->time().hour() || time.minute() != this->time().minute())
            setTime(QTime(time.hour(), time.minute()));
    });
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimePicker::showValue);
    showValue();
}

void DateTimePicker::showValue() {
    const QDateTime value = dateTime();
    setToolTip(value.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (timeEditor_->time().hour() != value.time().hour() ||
        timeEditor_->time().minute() != value.time().minute())
        timeEditor_->setTime(QTime(value.time().hour(), value.time().minute()));
}

DateValue DateTimePicker::dateValue() const {
    const QDateTime value = dateTime();
    const QDate date = value.date();
    const QTime time = value.time();
    return ComposeDateTime(*TryEncodeDate(date.year(), date.month(), date.day()),
                           *TryEncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

void DateTimePicker::setDateValue(DateValue value) {
    setDateTime(ToQDateTime(value));
}

}  // namespace tarnvik
