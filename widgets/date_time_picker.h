#pragma once

#include <QDateTimeEdit>

#include "platform/date_value.h"

namespace tarnvik {

// The date picker of the projection pages: an ordinary date-time picker with a drop-down month
// calendar. Its value keeps a time of day, which the projections carry along.
class TcDateTimePicker : public QDateTimeEdit {
    Q_OBJECT
  public:
    explicit TcDateTimePicker(QWidget* parent = nullptr);

    DateValue DateTime() const;
    void SetDateTime(DateValue value);
};

// The date every picker shows after start.
inline constexpr int kPickerStartYear = 2013;
inline constexpr int kPickerStartMonth = 5;
inline constexpr int kPickerStartDay = 17;

}  // namespace tarnvik
