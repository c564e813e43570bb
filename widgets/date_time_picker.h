#pragma once

#include <QDate>
#include <QDateTimeEdit>

#include "platform/date_value.h"

class QTimeEdit;

namespace tarnvik {

// The date picker of the projection pages: an ordinary date-time picker showing the date, with
// a drop-down month calendar whose bar also holds the time of day. Picking a date keeps the time
// of day, which the projections carry along; the tooltip shows both. The ten days the calendar
// skipped in October 1582 cannot be picked: typed, stepped to or chosen in the drop-down, the
// date moves on to 1582-10-15 (or back to 1582-10-04 when coming from later days).
class DateTimePicker : public QDateTimeEdit {
    Q_OBJECT
  public:
    explicit DateTimePicker(QWidget* parent = nullptr);

    DateTime dateValue() const;
    void setDateValue(DateTime value);

    // The time-of-day editor in the drop-down calendar's bar.
    QTimeEdit* timeEditor() const { return timeEditor_; }

  private:
    void showValue();
    void skipMissingDays();
    QTimeEdit* timeEditor_ = nullptr;
    QDate lastDate_;
};

}  // namespace tarnvik
