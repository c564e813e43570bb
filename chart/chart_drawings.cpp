#include "chart/chart_drawings.h"

#include <charconv>
#include <cmath>

#include "platform/number_format.h"
#include "projections/cycle_windows.h"
#include "projections/wave_windows.h"

namespace tarnvik {

Drawing DrawPriceCommand(PriceCommand command, const PriceInputs& inputs) {
    const PriceResult result = RunPriceCommand(command, inputs);
    Drawing drawing;
    drawing.outcome = result.outcome.kind;
    drawing.message = result.outcome.message;
    drawing.logLines = result.outcome.lines;
    for (const PriceLevel& level : result.levels)
        drawing.levels.push_back(
            {level.price,
             FormatGeneral(level.ratio) + "  " + FormatFixed(level.price, inputs.decimals),
             std::string(level.remark)});
    return drawing;
}

Drawing DrawFocalCommand(FocalCommand command, DateValue focal) {
    Drawing drawing;
    drawing.logLines = RunFocalCommand(command, focal);
    drawing.windows.push_back({WholeDays(focal), "焦点", true});
    for (const FocalDate& d : FocalDates(focal, SettingsOf(command)))
        drawing.windows.push_back({WholeDays(d.date), "F" + FormatInt(d.n, 2), false});
    return drawing;
}

Drawing DrawStockCycles(DateValue start) {
    Drawing drawing;
    drawing.logLines = StockCycleWindows(start);
    for (const CycleDate& d : StockCycleDates(start))
        drawing.windows.push_back({WholeDays(d.date), "+" + std::to_string(d.cycle * 60 + d.mark),
                                   d.cycle == 0 && d.mark == 0});
    return drawing;
}

Drawing DrawWave(DateValue start, DateValue end) {
    Drawing drawing;
    drawing.logLines = WaveWindows(start, end);
    drawing.windows.push_back({WholeDays(start), "起点", true});
    for (const WaveDate& d : WaveDates(start, end))
        drawing.windows.push_back(
            {WholeDays(d.date),
             "第" + FormatInt(static_cast<long long>(d.row) + 1, 2) + " " + FormatFixed(d.ratio, 3),
             false});
    return drawing;
}

std::string PriceText(double price) {
    // The fixed format and from_chars ignore the C library's locale, whose decimal comma would
    // give a text the price routine cannot read.
    std::string text;
    for (int decimals = 0; decimals <= 4; ++decimals) {
        text = FormatFixed(price, decimals);
        double back = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        if (error == std::errc() && std::abs(back - price) < 1e-9) break;
    }
    return text;
}

}  // namespace tarnvik
