#include "projections/wave_windows.h"

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "price/price_ratios.h"
#include "projections/trading_day.h"

namespace tarnvik {

std::vector<ProjectedDate> WaveDates(const DateCommandRun& run) {
    std::vector<ProjectedDate> dates;
    dates.reserve(kPriceRatios.size());
    for (std::size_t i = 0; i < kPriceRatios.size(); ++i) {
        const double ratio = kPriceRatios[i].ratio;
        // The width is held in single precision: the same value is added and printed.
        const float width = static_cast<float>((run.second - run.first) * ratio);
        const DateValue date = ShiftOffWeekend(run.first + static_cast<double>(width));
        const std::string ratioText = FormatFixed(ratio, 3);
        dates.push_back(MakeProjectedDate(date, ratioText,
                                          "第" + FormatInt(static_cast<long long>(i) + 1, 2) +
                                              " 时间位为 " + FormatDate("yyyy年mm月dd日", date) +
                                              "  距起点  " + FormatFixed(width, 2) + "天 （" +
                                              ratioText + "黄金位）"));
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
