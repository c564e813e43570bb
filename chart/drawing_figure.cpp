/*
 * Turns stored drawings into what the chart shows. PlaceDrawing maps each anchor to its shown bar
 * and price through the AnchorFrame. Once a drawing has all its tool's anchors, it runs the
 * matching price command or date command and copies that command's levels, log lines and outcome
 * into a DrawingFigure. PriceFigure and DateFigure build the same figure from typed prices or
 * dates instead of anchors. The date path is the one placed 时间窗口 and 波浪 drawings also take.
 */
#include "chart/drawing_figure.h"

#include <algorithm>
#include <tuple>

#include "chart/date_drawing.h"
#include "platform/date_format.h"
#include "platform/number_format.h"

namespace tarnvik {
namespace {

constexpr std::string_view kPriceTitles[] = {"高点下跌", "低点上涨", "阻力线", "支撑线"};

// Orders calendar dates by year, then month, then day.
bool DateBefore(const CivilDate& a, const CivilDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

DateTime DateOf(const Anchor& anchor) {
    // A date that does not encode becomes day 0, time 0.
    return {TryEncodeDate(anchor.date.year, anchor.date.month, anchor.date.day).value_or(0), 0};
}

void TakePriceDrawing(DrawingFigure& figure, PriceCommand command, const PriceInputs& inputs) {
    Drawing drawn = DrawPriceCommand(command, inputs);
    figure.priceCommand = command;
    figure.levels = std::move(drawn.levels);
    figure.logLines = std::move(drawn.logLines);
    figure.outcome = drawn.outcome;
    figure.message = std::move(drawn.message);
}

}  // namespace

std::string_view PriceCommandTitle(PriceCommand command) {
    // Indexes the title table by the enum's value, so PriceCommand's values must run from 0 in the
    // table's order.
    return kPriceTitles[static_cast<std::size_t>(command)];
}

DrawingFigure PlaceDrawing(const ChartDrawing& drawing, const AnchorFrame& frame) {
    DrawingFigure figure;
    figure.colour = DrawingColour(drawing.colour);
    const int decimals = frame.priceDecimals();
    std::vector<double> shown;
    for (std::size_t k = 0; k < drawing.anchors.size(); ++k) {
        const Anchor& anchor = drawing.anchors[k];
        shown.push_back(frame.ShownPrice(anchor));
        // An anchor whose date has no shown bar gets no handle and does not move levelsFrom.
        if (const std::optional<int> bar = frame.ShownBarOf(anchor.date)) {
            figure.handles.push_back({k, static_cast<double>(*bar), shown.back()});
            // -1e300 means no bar has been seen yet. The first shown bar sets the value and later
            // bars can only lower it, so levels start at the earliest shown anchor bar.
            figure.levelsFrom = figure.levelsFrom == -1e300
                                    ? *bar
                                    : std::min(figure.levelsFrom, static_cast<double>(*bar));
        }
    }
    // A drawing with fewer anchors than its tool takes gets only its colour and handles.
    if (drawing.anchors.size() < AnchorCount(drawing.tool)) return figure;
    // Prices reach the commands as text in the frame's decimals, as the price page would hold
    // them.
    const auto text = [&](std::size_t k) { return FormatFixed(shown[k], decimals); };

    switch (drawing.tool) {
        case DrawingTool::kGoldenSection: {
            // The later anchor is where the move ended.
            const bool firstIsLater = DateBefore(drawing.anchors[1].date, drawing.anchors[0].date);
            const std::size_t later = firstIsLater ? 0 : 1;
            const std::size_t earlier = 1 - later;
            // Example: earlier 118.30, later 234.52. Then endedHigh is true, high is the later
            // anchor, and 高点下跌 runs with legend "234.52 → 118.30". Equal prices count as not ended
            // high, so they run 低点上涨.
            const bool endedHigh = shown[later] > shown[earlier];
            const std::size_t high = endedHigh ? later : earlier;
            const std::size_t low = endedHigh ? earlier : later;
            const PriceCommand command = endedHigh ? PriceCommand::kHighDown : PriceCommand::kLowUp;
            TakePriceDrawing(figure, command, {text(high), text(low), decimals});
            figure.legend =
                std::string(PriceCommandTitle(command)) + " " +
                (endedHigh ? text(high) + " → " + text(low) : text(low) + " → " + text(high));
            break;
        }
        case DrawingTool::kResistance:
        case DrawingTool::kSupport: {
            const PriceCommand command = drawing.tool == DrawingTool::kResistance
                                             ? PriceCommand::kResistance
                                             : PriceCommand::kSupport;
            // One price in both boxes: 阻力线 reads the low, 支撑线 the high.
            TakePriceDrawing(figure, command, {text(0), text(0), decimals});
            figure.legend = std::string(PriceCommandTitle(command)) + " " + text(0);
            break;
        }
        case DrawingTool::kTimeWindow:
        case DrawingTool::kWave: {
            std::vector<DateTime> dates;
            for (const Anchor& anchor : drawing.anchors)
                dates.push_back(DateOf(anchor));
            // A 波浪 drawing always uses the wave command, while a 时间窗口 uses the command name it
            // stored.
            const std::string key = drawing.tool == DrawingTool::kWave
                                        ? std::string(kWaveCommandKey)
                                        : drawing.dateCommand;
            if (std::optional<DrawingFigure> dated = DateFigure(key, dates, figure.colour)) {
                // The date figure carries no handles of its own, so the placed anchors' handles
                // move across before it replaces the figure.
                dated->handles = std::move(figure.handles);
                figure = std::move(*dated);
            } else {
                // When the name is unknown or the date count does not match, the figure stays with
                // an error outcome that names the key.
                figure.legend = key;
                figure.outcome = PriceOutcome::Kind::kError;
                figure.message = "未知的时间命令 " + key;
            }
            break;
        }
    }
    return figure;
}

std::vector<DrawingFigure> PlaceDrawings(std::span<const ChartDrawing> drawings,
                                         const AnchorFrame& frame) {
    std::vector<DrawingFigure> figures;
    figures.reserve(drawings.size());
    for (const ChartDrawing& drawing : drawings)
        figures.push_back(PlaceDrawing(drawing, frame));
    return figures;
}

std::optional<DrawingFigure> DateFigure(std::string_view command, std::span<const DateTime> dates,
                                        Rgb colour) {
    DrawingFigure figure;
    figure.colour = colour;
    figure.run = DateRunOf(command, dates);
    // Nothing else is built when DateRunOf rejects the name or the number of dates.
    if (!figure.run) return std::nullopt;
    figure.legend = DateCommandTitle(command);
    for (std::size_t k = 0; k < dates.size(); ++k)
        figure.legend += (k == 0 ? " " : " → ") + IsoDate(DecodeDate(dates[k].day));
    figure.windows = WindowsOfRun(*figure.run);
    figure.logLines = LinesOfRun(*figure.run);
    return figure;
}

DrawingFigure PriceFigure(PriceCommand command, const PriceInputs& inputs, Rgb colour) {
    DrawingFigure figure;
    figure.colour = colour;
    TakePriceDrawing(figure, command, inputs);
    figure.legend = std::string(PriceCommandTitle(command)) + " ";
    // The legend shows the inputs as typed, in the order each command reads them: high first for a
    // fall, low first for a rise, the low alone for resistance, the high alone for support.
    switch (command) {
        case PriceCommand::kHighDown:
            figure.legend += inputs.high + " → " + inputs.low;
            break;
        case PriceCommand::kLowUp:
            figure.legend += inputs.low + " → " + inputs.high;
            break;
        case PriceCommand::kResistance:
            figure.legend += inputs.low;
            break;
        case PriceCommand::kSupport:
            figure.legend += inputs.high;
            break;
    }
    return figure;
}

}  // namespace tarnvik
