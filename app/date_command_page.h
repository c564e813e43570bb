#pragma once

#include <QDateTime>
#include <QWidget>
#include <string>
#include <vector>

#include "app/time_window_book.h"
#include "projections/projected_dates.h"

class QMenu;

namespace tarnvik {

class DateTimePicker;
class OutputLog;

// A page of date commands: 大盘波浪 (ts2: the cycle and wave commands, read from 波段起点 and
// 波段终点) or 螺旋历法 (ts6: the focal commands, read from 选择焦点). It shows a button per row
// of the command table that belongs on it, captioned as the row says, the pickers the commands
// read, a clear button and the log its commands append to.
class DateCommandPage : public QWidget {
    Q_OBJECT
  public:
    DateCommandPage(ProjectionPage which, QMenu& editMenu, QWidget* parent = nullptr);

    ProjectionPage which() const { return which_; }

    // The pickers in the order the commands read them: 起点, 终点 or 焦点.
    std::size_t pickerCount() const { return pickers_.size(); }
    QDateTime pickedDate(std::size_t picker) const;
    // A date the picker cannot show is refused: false, and the picker keeps its date.
    bool setPickedDate(std::size_t picker, const QDateTime& date);

    // Runs a command of this page on the pickers' dates: its lines into the log, then
    // commandRun. A command of the other page is not run here.
    void run(DateCommand command);

    OutputLog& log() const { return *log_; }
    // Lines from elsewhere (the chart window): into the log, not counted as a run.
    void appendLines(const std::vector<std::string>& lines);
    // A run of one of this page's commands made elsewhere (a drawing on the chart): its dates
    // join the page's calendar marks and export as the page's own runs do.
    void noteRun(const DateCommandRun& run) { emit commandRun(run); }

  signals:
    void commandRun(const tarnvik::DateCommandRun& run);
    void logCleared();

  private:
    const ProjectionPage which_;
    OutputLog* log_ = nullptr;
    std::vector<DateTimePicker*> pickers_;
};

}  // namespace tarnvik
