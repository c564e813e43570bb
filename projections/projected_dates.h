#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_value.h"
#include "projections/focal_settings.h"

// The shape of a date command: its row, a run of it and the dates a run projects. The rows
// themselves are the command table, projections/date_commands.h.
namespace tarnvik {

// What a command reads and where it stands: 大盘推演 and 个股推演 count cycles, 波浪推演 divides a
// wave, the focal commands of the spiral-calendar page project around one date.
enum class DateCommandKind { kCycle, kWave, kFocal };

struct DateCommandRow;

// One date command: a row of the command table (projections/date_commands.h). Code names one
// by its companion name, DateCommandNamed("fibonacci"); the row holds everything else.
class DateCommand {
  public:
    constexpr explicit DateCommand(const DateCommandRow& row) : row_(&row) {}
    constexpr const DateCommandRow& operator*() const { return *row_; }
    constexpr const DateCommandRow* operator->() const { return row_; }
    friend constexpr bool operator==(DateCommand, DateCommand) = default;

  private:
    const DateCommandRow* row_;
};

// The dates one run of a command was given: the start (or the focal date) and the end of the
// wave; unused ones are day 0 at 00:00.
struct DateCommandRun {
    DateCommand command;
    DateTime first = {};
    DateTime second = {};
    friend bool operator==(const DateCommandRun&, const DateCommandRun&) = default;
};

// One projected date as its log line prints it.
struct ProjectedDate {
    DateTime date;          // after the weekend shift, time of day included
    CivilDate day;          // {0, 0, 0} when the line prints dashes (outside the years 1..9999)
    std::string label;      // "F13", "F 2", the ratio "0.382" or the cycle mark "第1周期 +14天"
    std::string lunarDate;  // "2013年 四月 初七", or "----"
    std::string weekday;    // "星期四", or "星期-"
    std::string line;       // the log line that prints the date
};

// Everything the program knows of one date command. The window's buttons and the chart's menu
// show its caption, the companion reads and lists its name, the calendar's marks and the export
// label its dates with its short name.
struct DateCommandRow {
    std::string_view name;       // the companion's: "fibonacci"
    std::string_view caption;    // the button's and the menu's: "斐波那契推演"
    std::string_view shortName;  // in labels and marks: "斐波那契 F13"
    DateCommandKind kind;
    int dateCount;  // the dates a run reads: 0, 1 (the start or the focal date), 2 (start, end)
    // The dates a run projects, each with its printed line.
    std::vector<ProjectedDate> (*projectedDates)(const DateCommandRun& run);
    // The run's whole log, laid out around those dates.
    std::vector<std::string> (*lines)(const DateCommandRun& run,
                                      std::span<const ProjectedDate> dates);
    FocalSettings focal = {};  // what the focal kind reads; empty for the others
};

struct PrintedDay;

// A projected date on the day `printed` (of `date`), with the texts its line shows: decoded once.
// Its command sets the line.
ProjectedDate ProjectedDateOf(DateTime date, const PrintedDay& printed, std::string label);

// The projected dates of a run in the order its lines print them. The focal date's own heading
// is no projected date.
std::vector<ProjectedDate> ProjectedDates(const DateCommandRun& run);

// The lines the run appends to its page's log, laid out around the run's projected dates.
std::vector<std::string> DateCommandLines(const DateCommandRun& run,
                                          std::span<const ProjectedDate> dates);
std::vector<std::string> DateCommandLines(const DateCommandRun& run);

}  // namespace tarnvik
