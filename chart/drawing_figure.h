#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/anchor_frame.h"
#include "chart/chart_drawings.h"
#include "chart/drawing_tools.h"
#include "price/price_commands.h"
#include "projections/projected_dates.h"

namespace tarnvik {

// An anchor where the chart shows it: its shown bar and shown price.
struct FigureHandle {
    std::size_t anchor = 0;  // index into the drawing's anchors
    double slot = 0;
    double price = 0;
};

// A drawing as the chart shows it for one period and adjustment: the lines its command draws,
// its colour and legend, and the records its command appends to its page's log.
struct DrawingFigure {
    Rgb colour;
    std::string legend;                 // "高点下跌 234.52 → 118.30"
    double levelsFrom = -1e300;         // the slot where level lines start (their anchor bar)
    std::vector<LevelLine> levels;      // labelled "0.382  190.25", the remark as tooltip
    std::vector<WindowLine> windows;    // a date drawing's lines
    std::vector<FigureHandle> handles;  // the anchors that lie on the series
    std::vector<std::string> logLines;  // what the window appends to the page's log
    std::optional<PriceCommand> priceCommand;
    std::optional<DateCommandRun> run;  // a date drawing's run: calendar marks and export
    // A command that stopped (a message, an error) draws nothing and says why.
    PriceOutcome::Kind outcome = PriceOutcome::Kind::kOutput;
    std::string message;
};

// The drawing computed afresh from its anchors' shown prices: a golden section runs 高点下跌
// when its later anchor is the higher (the move up ended, the levels of the fall) and 低点上涨
// when the later anchor is the lower (anchors of one day: in the order placed), with the prices
// as the price page would hold them, in the unit's decimals; its levels start at its earlier
// anchor's bar. 阻力线 and 支撑线 take their one anchor's price and start at its bar.
DrawingFigure PlaceDrawing(const ChartDrawing& drawing, const AnchorFrame& frame);
std::vector<DrawingFigure> PlaceDrawings(std::span<const ChartDrawing> drawings,
                                         const AnchorFrame& frame);

// Levels from two prices rather than bars (the companion's --levels): lines across the chart.
DrawingFigure PriceFigure(PriceCommand command, const PriceInputs& inputs, Rgb colour);

// The projected dates of a date command (by its companion name) from dates not pinned to bars
// (the companion's --windows); nullopt for a name that is no command of that many dates.
std::optional<DrawingFigure> DateFigure(std::string_view command, std::span<const DateTime> dates,
                                        Rgb colour);

// 高点下跌, 低点上涨, 阻力线, 支撑线.
std::string_view PriceCommandTitle(PriceCommand command);

}  // namespace tarnvik
