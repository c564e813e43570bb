/*
 * Turns the results of price and date commands into chart drawings: level lines, window lines and
 * log lines, each drawing from one run of the command's computation. It also writes a price as the
 * shortest text that reads back to it.
 */
#include "chart/chart_drawings.h"

#include <charconv>
#include <cmath>

#include "platform/number_format.h"
#include "projections/date_commands.h"

namespace tarnvik {

Drawing DrawPriceCommand(PriceCommand command, const PriceInputs& inputs) {
    const PriceResult result = RunPriceCommand(command, inputs);
    Drawing drawing;
    drawing.outcome = result.outcome.kind;
    drawing.message = result.outcome.message;
    drawing.logLines = result.outcome.lines;
    // Each label is the ratio in general form and the price with inputs.decimals decimals, joined
    // by two spaces.
    for (const PriceLevel& level : result.levels)
        drawing.levels.push_back(
            {level.price,
             FormatGeneral(level.ratio) + "  " + FormatFixed(level.price, inputs.decimals),
             std::string(level.remark)});
    return drawing;
}

Drawing DrawDateCommand(const DateCommandRun& run) {
    const std::vector<ProjectedDate> dates = ProjectedDates(run);
    Drawing drawing;
    drawing.logLines = DateCommandLines(run, dates);
    // A focal or wave command first marks its start day as focal. A cycle adds nothing here, so
    // its first projected date becomes the focal mark, because the list is still empty then.
    switch (run.command->kind) {
        case DateCommandKind::kFocal:
            drawing.windows.push_back({run.first.day, "焦点", true});
            break;
        case DateCommandKind::kWave:
            drawing.windows.push_back({run.first.day, "起点", true});
            break;
        case DateCommandKind::kCycle:
            break;
    }
    for (const ProjectedDate& d : dates)
        drawing.windows.push_back(
            {d.date.day, d.label,
             run.command->kind == DateCommandKind::kCycle && drawing.windows.empty()});
    return drawing;
}

std::string PriceText(double price) {
    // The fixed format and from_chars ignore the C library's locale, whose decimal comma would
    // give a text the price routine cannot read.
    std::string text;
    // Tries 0 to 4 decimals and keeps the first text that reads back within 1e-9. Example: 12.3
    // gives "12" at 0 decimals, which fails, then "12.3" at 1, which stops the loop. If none
    // matches, the four-decimal text stays.
    for (int decimals = 0; decimals <= 4; ++decimals) {
        text = FormatFixed(price, decimals);
        double back = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        if (error == std::errc() && std::abs(back - price) < 1e-9) break;
    }
    return text;
}

}  // namespace tarnvik
