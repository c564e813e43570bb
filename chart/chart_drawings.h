#pragma once

#include <string>
#include <vector>

#include "platform/date_value.h"
#include "price/price_commands.h"
#include "projections/focal_commands.h"

namespace tarnvik {

// A horizontal line at a price: "0.382  12.34", the level's remark as its tooltip.
struct LevelLine {
    double price = 0;
    std::string label;
    std::string tooltip;
};

// A vertical line on a day, labelled as the log line names the date ("F13", "第05 0.5").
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

// The projected dates of a focal date command around the focal date.
Drawing DrawFocalCommand(FocalCommand command, DateValue focal);

// 个股推演 from a start date: the marks of eleven sixty-day cycles, labelled with their day
// offset from the start ("+74").
Drawing DrawStockCycles(DateValue start);

// 波浪推演 between two dates.
Drawing DrawWave(DateValue start, DateValue end);

// The text a price box would hold for a bar's price: the shortest decimal form, at most four
// decimals, with "." whatever the locale.
std::string PriceText(double price);

}  // namespace tarnvik
