#include "projections/wave_windows.h"

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "price/price_ratios.h"
#include "projections/trading_day.h"

namespace tarnvik {

std::vector<ProjectedDate> WaveDates(const DateCommandRun& run) {
    // Fractions of the span: points in time, the times of day included.
    const double start = SerialOf(run.first);
    const double end = SerialOf(run.second);
    std::vector<ProjectedDate> dates;
    dates.reserve(kPriceRatios.size());
    for (std::size_t i = 0; i < kPriceRatios.size(); ++i) {
        const double ratio = kPriceRatios[i].ratio;
        // The width is held in single precision: the same value is added and printed.
        const float width = static_cast<float>((end - start) * ratio);
        const TradingMoment at = TradingMomentOf(start + static_cast<double>(width));
        ProjectedDate& d =
            dates.emplace_back(ProjectedDateOf(at.dateTime, at.printed, FormatFixed(ratio, 3)));
        d.line = "第" + FormatInt(static_cast<long long>(i) + 1, 2) + " 时间位为 " +
                 FormatDate("yyyy年mm月dd日", d.day) + "  距起点  " + FormatFixed(width, 2) +
                 "天 （" + d.label + "黄金位）";
    }
    return dates;
}

std::vector<std::string> WaveLines(const DateCommandRun&, std::span<const ProjectedDate> dates) {
    std::vector<std::string> lines = {"波浪推演……", ""};
    for (const ProjectedDate& d : dates) {
        lines.push_back(d.line);
        lines.emplace_back();
    }
    lines.emplace_back(" ");
    return lines;
}

}  // namespace tarnvik
