#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_value.h"
#include "projections/focal_settings.h"
#include "projections/projected_dates.h"
#include "projections/trading_day.h"

// The focal commands of the spiral-calendar page: terms n before and after a focal date, each
// at its own distance and moved off the weekend.
namespace tarnvik {

// One term's date: term n, its distance from the focal date in days and where it lands, moved
// off the weekend. Terms lie a fractional number of days away: from the focal point in time,
// its time of day included.
struct FocalDate {
    int n;
    double distance;
    TradingMoment at;
};

// The earlier terms from the farthest in, then the later ones from the nearest out, as the
// lines print them: without their texts, for callers that need only the dates.
std::vector<FocalDate> FocalDates(DateTime focal, const FocalSettings& settings);

// "F 2 距焦点 1.00 天的时间为 2013年05月16日  星期四", from the term, its distance and the
// printed date and weekday.
std::string FocalLine(int n, double distance, const CivilDate& date, const std::string& weekday);

// The projected dates of a run of a focal command, labelled "F 2" .. "F18", from the run's
// first date.
std::vector<ProjectedDate> FocalProjectedDates(const DateCommandRun& run);

// The titles, the focal date's heading and the earlier and later dates under their headings.
std::vector<std::string> FocalLines(const DateCommandRun& run,
                                    std::span<const ProjectedDate> dates);

}  // namespace tarnvik
