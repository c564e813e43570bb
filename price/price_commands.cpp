#include "price/price_commands.h"

#include <optional>

#include "platform/number_format.h"
#include "platform/wide.h"
#include "price/price_input.h"
#include "price/price_ratios.h"

namespace tarnvik {
namespace {

constexpr const char* kHighEmpty = "高点不能为空！";
constexpr const char* kLowEmpty = "低点不能为空！";

PriceOutcome Message(std::string_view text) {
    return {PriceOutcome::Kind::kMessage, std::string(text), {}};
}
PriceOutcome Silent() {
    return {};
}

PriceOutcome NotANumber(const std::string& text) {
    return {PriceOutcome::Kind::kError, ErrorBoxText(NotANumberMessage(text)), {}};
}

// Targets are held as 32-bit floats: computed wide, rounded to float, then tested and printed.
float Target(Wide value) {
    return static_cast<float>(value);
}

std::string RowNumber(std::size_t index) {
    return FormatInt(static_cast<long long>(index) + 1, 2);
}

// Both golden-section commands share the checks: non-empty boxes in the command's order, both
// converted (low first), high not below low, then silent ends for equal prices or a low <= 0.
struct PricePair {
    double high = 0;
    double low = 0;
};

std::optional<PriceOutcome> CheckPair(const PriceInputs& inputs, bool highFirst, PricePair& pair) {
    if (highFirst) {
        if (inputs.high.empty()) return Message(kHighEmpty);
        if (inputs.low.empty()) return Message(kLowEmpty);
    } else {
        if (inputs.low.empty()) return Message(kLowEmpty);
        if (inputs.high.empty()) return Message(kHighEmpty);
    }
    const auto low = ParsePrice(inputs.low);
    if (!low) return NotANumber(inputs.low);
    const auto high = ParsePrice(inputs.high);
    if (!high) return NotANumber(inputs.high);
    if (*high < *low) return Message(kHighBelowLowMessage);
    if (*high == *low || *low <= 0) return Silent();
    pair = {*high, *low};
    return std::nullopt;
}

PriceOutcome Output(std::vector<std::string> lines) {
    lines.emplace_back();
    return {PriceOutcome::Kind::kOutput, {}, std::move(lines)};
}

// What a price command reads: the order in which it asks for the two boxes and which it converts.
enum class Reads {
    kHighThenLow,  // both prices, the high box asked for first
    kLowThenHigh,  // both prices, the low box asked for first
    kLow,          // the low only
    kHigh,         // the high only, though the low box must hold text
};

// Where a command's blank lines go among its rows.
enum class Blanks { kNone, kAfterEveryRow, kAfterPrintedRows };

// Everything in which the four price commands differ.
struct PriceCommandRow {
    Reads reads;
    std::string_view title;
    bool fromHigh;                // the heading quotes the high box, else the low box
    std::string_view fromPrefix;  // the heading around the quoted box text
    std::string_view fromSuffix;
    std::string_view rowLabel;  // between the row number and the ratio
    std::string_view arrow;     // between the ratio and the target
    bool showsRemark;
    Blanks blanks;
    bool printsComplement;  // the ratio column shows 1 - ratio
    // The target of one row, computed wide; ratio is the printed ratio.
    Wide (*target)(Wide high, Wide low, Wide ratio);
};

constexpr PriceCommandRow kCommands[] = {
    // 高点下跌
    {.reads = Reads::kHighThenLow,
     .title = "〓〓〓〓〓〓〓〓〓〓高点下跌〓〓〓〓〓〓〓〓〓〓〓〓",
     .fromHigh = true,
     .fromPrefix = "从当前高点   ",
     .fromSuffix = "   开始下跌:",
     .rowLabel = "  下跌阻力位  ",
     .arrow = " → ",
     .showsRemark = true,
     .blanks = Blanks::kNone,
     .printsComplement = false,
     .target = [](Wide high, Wide low, Wide ratio) { return high - (high - low) * ratio; }},
    // 低点上涨
    {.reads = Reads::kLowThenHigh,
     .title = "〓〓〓〓〓〓〓〓〓〓〓低点上涨〓〓〓〓〓〓〓〓〓〓〓",
     .fromHigh = false,
     .fromPrefix = "从当前低点 ",
     .fromSuffix = " 开始上涨:",
     .rowLabel = "  上涨目标位  ",
     .arrow = " → ",
     .showsRemark = true,
     .blanks = Blanks::kAfterEveryRow,
     .printsComplement = false,
     .target = [](Wide high, Wide low, Wide ratio) { return low + (high - low) * ratio; }},
    // 阻力线: its arrow has no space after it.
    {.reads = Reads::kLow,
     .title = "〓〓〓〓〓〓〓〓〓〓〓阻力线〓〓〓〓〓〓〓〓〓〓〓〓",
     .fromHigh = false,
     .fromPrefix = "从当前低点 ",
     .fromSuffix = " 开始上涨:",
     .rowLabel = "  超级阻力线  ",
     .arrow = " →",
     .showsRemark = true,
     .blanks = Blanks::kAfterEveryRow,
     .printsComplement = false,
     .target = [](Wide, Wide low, Wide ratio) { return (1.0_w + ratio) * low; }},
    // 支撑线
    {.reads = Reads::kHigh,
     .title = "〓〓〓〓〓〓〓〓〓〓〓支撑线〓〓〓〓〓〓〓〓〓〓〓〓",
     .fromHigh = true,
     .fromPrefix = "从当前高点   ",
     .fromSuffix = "   开始下跌:",
     .rowLabel = "  超级支撑位  ",
     .arrow = " → ",
     .showsRemark = false,
     .blanks = Blanks::kAfterPrintedRows,
     .printsComplement = true,
     .target = [](Wide high, Wide, Wide complement) { return complement * high; }},
};

const PriceCommandRow& RowOf(PriceCommand command) {
    return kCommands[static_cast<int>(command)];
}

// The checks of a command, in its order: a message, an error or a silent end, or the prices.
std::optional<PriceOutcome> CheckInputs(Reads reads, const PriceInputs& inputs, PricePair& pair) {
    switch (reads) {
        case Reads::kHighThenLow:
        case Reads::kLowThenHigh:
            return CheckPair(inputs, reads == Reads::kHighThenLow, pair);
        case Reads::kLow: {
            if (inputs.low.empty()) return Message(kLowEmpty);
            const auto low = ParsePrice(inputs.low);
            if (!low) return NotANumber(inputs.low);
            if (*low <= 0) return Silent();
            pair.low = *low;
            return std::nullopt;
        }
        case Reads::kHigh: {
            if (inputs.low.empty()) return Message(kLowEmpty);
            if (inputs.high.empty()) return Message(kHighEmpty);
            const auto high = ParsePrice(inputs.high);
            if (!high) return NotANumber(inputs.high);
            if (*high <= 0) return Silent();
            pair.high = *high;
            return std::nullopt;
        }
    }
    return Silent();
}

}  // namespace

std::vector<PriceLevel> PriceCommandLevels(PriceCommand command, double high, double low) {
    const PriceCommandRow& c = RowOf(command);
    std::vector<PriceLevel> levels;
    for (std::size_t k = 0; k < kPriceRatios.size(); ++k) {
        const Wide ratio = c.printsComplement ? 1.0_w - kPriceRatios[k].ratio
                                              : static_cast<Wide>(kPriceRatios[k].ratio);
        const float price = Target(c.target(high, low, ratio));
        if (price > 0)
            levels.push_back({k, static_cast<double>(ratio), price,
                              c.showsRemark ? kPriceRatios[k].remark : std::string_view()});
    }
    return levels;
}

PriceResult RunPriceCommand(PriceCommand command, const PriceInputs& inputs) {
    const PriceCommandRow& c = RowOf(command);
    PricePair p;
    if (auto early = CheckInputs(c.reads, inputs, p)) return {*early, {}};
    const std::string& quoted = c.fromHigh ? inputs.high : inputs.low;
    std::vector<std::string> lines = {
        std::string(c.title),
        "",
        std::string(c.fromPrefix) + quoted + std::string(c.fromSuffix),
        "",
    };
    std::vector<PriceLevel> levels = PriceCommandLevels(command, p.high, p.low);
    auto next = levels.cbegin();
    for (std::size_t k = 0; k < kPriceRatios.size(); ++k) {
        const bool printed = next != levels.cend() && next->row == k;
        if (printed) {
            lines.push_back("第  " + RowNumber(k) + std::string(c.rowLabel) +
                            FormatGeneral(next->ratio) + std::string(c.arrow) +
                            FormatFixed(next->price, inputs.decimals) + std::string(next->remark));
            ++next;
        }
        if (c.blanks == Blanks::kAfterEveryRow ||
            (printed && c.blanks == Blanks::kAfterPrintedRows))
            lines.emplace_back();
    }
    return {Output(std::move(lines)), std::move(levels)};
}

PriceOutcome HighDown(const PriceInputs& inputs) {
    return RunPriceCommand(PriceCommand::kHighDown, inputs).outcome;
}
PriceOutcome LowUp(const PriceInputs& inputs) {
    return RunPriceCommand(PriceCommand::kLowUp, inputs).outcome;
}
PriceOutcome Resistance(const PriceInputs& inputs) {
    return RunPriceCommand(PriceCommand::kResistance, inputs).outcome;
}
PriceOutcome Support(const PriceInputs& inputs) {
    return RunPriceCommand(PriceCommand::kSupport, inputs).outcome;
}

}  // namespace tarnvik
