#pragma once

#include <QWidget>

namespace tarnvik {

class ChineseCalendar;

// 万年历 (ts7): the perpetual calendar (chnclndr1) filling the page, opened on today. The
// window marks the date commands' last runs on it.
class CalendarPage : public QWidget {
    Q_OBJECT
  public:
    explicit CalendarPage(QWidget* parent = nullptr);

    ChineseCalendar& calendar() const { return *calendar_; }

  private:
    ChineseCalendar* calendar_ = nullptr;
};

}  // namespace tarnvik
