#include "projections/wave_windows.h"

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "price/price_ratios.h"
#include "projections/trading_day.h"

namespace tarnvik {

std::vector<WaveDate> WaveDates(DateValue start, DateValue end) {
    std::vector<WaveDate> dates;
    for (std::size_t i = 0; i < kPriceRatios.size(); ++i) {
        const double ratio = kPriceRatios[i].ratio;
        // The width is held in single precision: the same value is added and printed.
        const float width = static_cast<float>((end - start) * ratio);
        dates.push_back({i, width, ratio, ShiftOffWeekend(start + static_cast<double>(width))});
    }
    return dates;
}

std::string WaveLine(const WaveDate& d) {
    return "第" + FormatInt(static_cast<long long>(d.row) + 1, 2) + " 时间位为 " +
           FormatDate("yyyy年mm月dd日", d.date) + "  距起点  " + FormatFixed(d.width, 2) + "天 （" +
           FormatFixed(d.ratio, 3) + "黄金位）";
}

std::vector<std::string> WaveWindows(DateValue start, DateValue end) {
    std::vector<std::string> lines = {"波浪推演……", ""};
    for (const WaveDate& d : WaveDates(start, end)) {
        lines.push_back(WaveLine(d));
        lines.emplace_back();
    }
    lines.emplace_back(" ");
    return lines;
}

}  // namespace tarnvik
