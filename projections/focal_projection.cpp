/*
 * Builds the log of a focal command run. FocalDates places each term before and after the focal
 * point in time, using the settings' offset function, and moves it off the weekend.
 * FocalProjectedDates turns those terms into ProjectedDates with their printed lines. FocalLines
 * then wraps the lines in titles and the earlier and later headings. FocalLines counts on the
 * order FocalDates gives: as many earlier terms as later ones, earlier first.
 */
#include "projections/focal_projection.h"

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "projections/lunar_date_line.h"

namespace tarnvik {

std::string FocalLine(int n, double distance, const CivilDate& date, const std::string& weekday) {
    return "F" + FormatInt(n, 2) + " 距焦点 " + FormatThousands(distance) + " 天的时间为 " +
           FormatDate("yyyy年mm月dd日", date) + "  " + weekday;
}

std::vector<FocalDate> FocalDates(DateTime focal, const FocalSettings& settings) {
    const double f = SerialOf(focal);
    std::vector<FocalDate> dates;
    // Earlier terms run from lastTerm down to 2, so the farthest prints first; with a lastTerm
    // below 2 neither loop runs and no dates result.
    for (int n = settings.lastTerm; n >= 2; --n) {
        const TradingMoment at = TradingMomentOf(f - settings.projectionOffset(n));
        // The distance is measured to where the term lands after the weekend shift, not the raw
        // offset: an offset of 1.0 landing on a Saturday moves back to the Friday, giving 2.0.
        dates.push_back({n, f - at.serial, at});
    }
    for (int n = 2; n <= settings.lastTerm; ++n) {
        const TradingMoment at = TradingMomentOf(f + settings.projectionOffset(n));
        dates.push_back({n, at.serial - f, at});
    }
    return dates;
}

std::vector<ProjectedDate> FocalProjectedDates(const DateCommandRun& run) {
    std::vector<ProjectedDate> projected;
    for (const FocalDate& f : FocalDates(run.first, run.command->focal)) {
        ProjectedDate& d = projected.emplace_back(
            ProjectedDateOf(f.at.dateTime, f.at.printed, "F" + FormatInt(f.n, 2)));
        d.line = FocalLine(f.n, f.distance, d.day, d.weekday);
    }
    return projected;
}

std::vector<std::string> FocalLines(const DateCommandRun& run,
                                    std::span<const ProjectedDate> dates) {
    const FocalSettings& settings = run.command->focal;
    std::vector<std::string> lines;
    if (settings.leadingEmptyLine) lines.emplace_back();
    std::string_view titles = settings.titleLines;
    while (!titles.empty()) {
        // find gives npos when no '\n' remains, so min clamps end to the size and the last title
        // is taken whole.
        const std::size_t end = std::min(titles.find('\n'), titles.size());
        lines.emplace_back(titles.substr(0, end));
        lines.emplace_back();
        // end + 1 steps past the '\n'; for the last title it would pass the size, so it is
        // clamped, titles becomes empty and the loop ends. A trailing '\n' leaves no empty title
        // behind.
        titles.remove_prefix(std::min(end + 1, titles.size()));
    }
    lines.push_back("以" + FormatDate("yyyy年mm月dd日", DecodeDate(run.first.day)) + "为焦点推算");
    lines.emplace_back();

    // The first half of the dates lie before the focal date, the second half after it.
    const std::size_t earlier = dates.size() / 2;
    lines.emplace_back(settings.earlierHeading);
    if (settings.emptyLineAfterEarlierHeading) lines.emplace_back();
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // The later heading goes before index size/2: with lastTerm 18, FocalDates gives 17
        // earlier and 17 later dates, so the heading precedes index 17.
        if (i == earlier) {
            lines.emplace_back("向后推算");
            if (settings.emptyLineAfterLaterHeading) lines.emplace_back();
        }
        lines.push_back(dates[i].line);
        lines.emplace_back();
    }
    return lines;
}

}  // namespace tarnvik
