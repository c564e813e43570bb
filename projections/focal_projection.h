#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_value.h"

namespace tarnvik {

// What distinguishes one focal command from another.
struct FocalSettings {
    bool leadingEmptyLine;
    std::span<const std::string_view> titleLines;
    int lastTerm;                       // N: terms N..2 before the focal date, 2..N after it
    double (*projectionOffset)(int n);  // days from the focal date for term n
    std::string_view earlierHeading;    // "向前推算" or "向前推算："
    bool emptyLineAfterEarlierHeading;
    bool emptyLineAfterLaterHeading;
};

// "F 2 距焦点 1.00 天的时间为 2013年05月16日  星期四"
std::string FocalLine(int n, double distance, DateValue date);

// One projected date as its line prints it: term n, distance from the focal date in days and
// the weekend-shifted date.
struct FocalDate {
    int n;
    double distance;
    DateValue date;
    bool earlier;  // before the focal date
};

// The projected dates in the order the lines print them (see FocalProjection).
std::vector<FocalDate> FocalDates(DateValue f, const FocalSettings& settings);

// Projected dates before and after the focal date f, each moved off the weekend, the earlier
// ones from the farthest in, the later ones from the nearest out.
std::vector<std::string> FocalProjection(DateValue f, const FocalSettings& settings);

}  // namespace tarnvik
