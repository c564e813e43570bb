#include "projections/focal_projection.h"

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "projections/lunar_date_line.h"
#include "projections/trading_day.h"

namespace tarnvik {

std::string FocalLine(int n, double distance, DateValue date) {
    return "F" + FormatInt(n, 2) + " 距焦点 " + FormatThousands(distance) + " 天的时间为 " +
           FormatDate("yyyy年mm月dd日", date) + "  星期" + ProjectedWeekdayName(date);
}

std::vector<FocalDate> FocalDates(DateValue f, const FocalSettings& settings) {
    std::vector<FocalDate> dates;
    for (int n = settings.lastTerm; n >= 2; --n) {
        const DateValue d = ShiftOffWeekend(f - settings.projectionOffset(n));
        dates.push_back({n, f - d, d, true});
    }
    for (int n = 2; n <= settings.lastTerm; ++n) {
        const DateValue d = ShiftOffWeekend(f + settings.projectionOffset(n));
        dates.push_back({n, d - f, d, false});
    }
    return dates;
}

std::vector<std::string> FocalProjection(DateValue f, const FocalSettings& settings) {
    std::vector<std::string> lines;
    if (settings.leadingEmptyLine) lines.emplace_back();
    for (std::string_view title : settings.titleLines) {
        lines.emplace_back(title);
        lines.emplace_back();
    }
    lines.push_back("以" + FormatDate("yyyy年mm月dd日", f) + "为焦点推算");
    lines.emplace_back();

    const std::vector<FocalDate> dates = FocalDates(f, settings);
    lines.emplace_back(settings.earlierHeading);
    if (settings.emptyLineAfterEarlierHeading) lines.emplace_back();
    bool later = false;
    for (const FocalDate& d : dates) {
        if (!d.earlier && !later) {
            later = true;
            lines.emplace_back("向后推算");
            if (settings.emptyLineAfterLaterHeading) lines.emplace_back();
        }
        lines.push_back(FocalLine(d.n, d.distance, d.date));
        lines.emplace_back();
    }
    return lines;
}

}  // namespace tarnvik
