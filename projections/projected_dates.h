#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_value.h"
#include "projections/focal_commands.h"

namespace tarnvik {

// The eight commands of the wave and spiral-calendar pages that print projected dates.
enum class DateCommand {
    kIndex,
    kStock,
    kWave,
    kFibonacci,
    kLucas,
    kSpiralTime,
    kCarolan,
    kSolarMonth,
};

// The short Chinese name that labels a command's dates: "斐波那契", "波浪", ...
std::string_view DateCommandName(DateCommand command);
// The companion's name of the command: "fibonacci", "wave", ...
std::string_view DateCommandKey(DateCommand command);
std::optional<DateCommand> DateCommandFromKey(std::string_view key);
// The focal command behind one of the five focal date commands; nullopt for the other three.
std::optional<FocalCommand> FocalCommandOf(DateCommand command);
// How many dates the command reads: 0 for 大盘推演, 2 for 波浪推演, 1 for the others.
int DateCommandInputCount(DateCommand command);

// The dates one run of a command was given: the start (or the focal date) and the end of the
// wave; unused ones are 0.
struct DateCommandRun {
    DateCommand command;
    DateValue first = 0;
    DateValue second = 0;
    friend bool operator==(const DateCommandRun&, const DateCommandRun&) = default;
};

// One projected date as its log line prints it.
struct ProjectedDate {
    DateValue date;         // after the weekend shift, time of day included
    CivilDate day;          // {0, 0, 0} when the line prints dashes (outside the years 1..9999)
    std::string label;      // "F13", "F 2", the ratio "0.382" or the cycle mark "第1周期 +14天"
    std::string lunarDate;  // "2013年 四月 初七", or "----"
    std::string weekday;    // "星期四", or "星期-"
    std::string line;       // the log line that prints the date
};

// The projected dates of a run in the order its lines print them, taken from the same
// computation as the lines. The focal date's own heading is no projected date.
std::vector<ProjectedDate> ProjectedDates(const DateCommandRun& run);

// The lines the run appends to its page's log.
std::vector<std::string> DateCommandLines(const DateCommandRun& run);

}  // namespace tarnvik
