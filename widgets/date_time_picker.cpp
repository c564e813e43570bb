#include "widgets/date_time_picker.h"

namespace tarnvik {
namespace {

QDateTime ToQDateTime(DateValue value) {
    const CivilDate date = DecodeDate(value);
    const TimeOfDay time = DecodeTime(value);
    return QDateTime(QDate(date.year, date.month, date.day),
                     QTime(time.hour, time.minute, time.second, time.millisecond));
}

}  // namespace

TcDateTimePicker::TcDateTimePicker(QWidget* parent) : QDateTimeEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
    setDateTime(
        QDateTime(QDate(kPickerStartYear, kPickerStartMonth, kPickerStartDay), QTime(0, 0)));
}

DateValue TcDateTimePicker::DateTime() const {
    const QDateTime value = dateTime();
    const QDate date = value.date();
    const QTime time = value.time();
    return ComposeDateTime(*TryEncodeDate(date.year(), date.month(), date.day()),
                           *TryEncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

void TcDateTimePicker::SetDateTime(DateValue value) {
    setDateTime(ToQDateTime(value));
}

}  // namespace tarnvik
