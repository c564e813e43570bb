#pragma once

#include <QObject>
#include <QString>
#include <initializer_list>

#include "app/time_window_book.h"

class QAction;
class QMenu;
class QTabWidget;
class QWidget;

namespace tarnvik {

class CalendarPage;
class DateCommandPage;
class UiEffects;

// The date commands' runs outside their pages' logs: the last run of each command is marked on
// the perpetual calendar until its page's log is cleared, and 系统 → 导出时间窗口… writes the
// showing page's runs as a calendar file or a table, exactly as the companion writes them.
class TimeWindowDesk : public QObject {
    Q_OBJECT
  public:
    // Adds the export (NExportWindows) and its reminder switch (NRemindDayBefore) to `system`;
    // its dialogs and messages belong to `window`.
    TimeWindowDesk(UiEffects& effects, QMenu& system, const QTabWidget& pages,
                   std::initializer_list<DateCommandPage*> datePages, CalendarPage& calendar,
                   QWidget* window);

    // Whether the exported events remind a day before.
    bool remindDayBefore() const;
    void setRemindDayBefore(bool remind);

    void exportShowingPage();

  private:
    void showMarks();

    UiEffects& effects_;
    const QTabWidget& pages_;
    CalendarPage& calendar_;
    QWidget* window_;
    QAction* remindDayBefore_ = nullptr;
    TimeWindowBook book_;
    QString lastExportName_;
};

}  // namespace tarnvik
