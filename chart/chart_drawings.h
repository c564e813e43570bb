#pragma once

#include <string>
#include <vector>

#include "platform/date_value.h"
#include "price/price_commands.h"
#include "projections/projected_dates.h"

namespace tarnvik {

// A horizontal line at a price: "0.382  12.34", the level's remark as its tooltip.
struct LevelLine {
    double price = 0;
    std::string label;
    std::string tooltip;
};

// A vertical line on a day, labelled as the projected date it shows ("F13", "0.500").
struct WindowLine {
    int day = 0;  // whole days
    std::string label;
    bool focal = false;  // the focal date or the start of a projection itself
};

// What one of the program's commands draws on the chart, with the lines it appends to its
// page's log. Both come from one run of the command's own computation. A command that stops
// (a message, an error) draws nothing and carries its message.
struct Drawing {
    std::vector<LevelLine> levels;
    std::vector<WindowLine> windows;
    std::vector<std::string> logLines;
    PriceOutcome::Kind outcome = PriceOutcome::Kind::kOutput;
    std::string message;
};

// The levels of a price command from the price boxes' texts, labelled and logged with
// inputs.decimals decimals (3 for a security priced in li).
Drawing DrawPriceCommand(PriceCommand command, const PriceInputs& inputs);

// The projected dates of a date command's run, labelled as the calendar's marks and the export
// label them ("F 2", "0.382", "第1周期 +14天"), with the run's log lines: both from one
// computation of its dates. A focal command also marks its focal date ("焦点"), 波浪推演 its
// start ("起点"); a cycle's first mark is its start.
Drawing DrawDateCommand(const DateCommandRun& run);

// The text a price box would hold for a bar's price: the shortest decimal form, at most four
// decimals, with "." whatever the locale.
std::string PriceText(double price);

}  // namespace tarnvik
