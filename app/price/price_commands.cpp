#include "app/price/price_commands.h"

#include <optional>

#include "app/price/price_input.h"
#include "app/price/price_ratios.h"
#include "platform/number_format.h"

namespace tarnvik {
namespace {

constexpr const char* kHighEmpty = "高点不能为空！";
constexpr const char* kLowEmpty = "低点不能为空！";
constexpr const char* kHighBelowLow = "高点必须大于低点！";

PriceOutcome Message(const char* text) {
    return {PriceOutcome::Kind::kMessage, text, {}};
}
PriceOutcome Silent() {
    return {};
}

PriceOutcome NotANumber(const std::string& text) {
    return {PriceOutcome::Kind::kError, ErrorBoxText(NotANumberMessage(text)), {}};
}

// Targets are held as 32-bit floats: computed wide, rounded to float, then tested and printed.
float Target(long double value) {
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
    if (*high < *low) return Message(kHighBelowLow);
    if (*high == *low || *low <= 0) return Silent();
    pair = {*high, *low};
    return std::nullopt;
}

PriceResult Output(std::vector<std::string> lines, std::vector<PriceLevel> levels) {
    lines.emplace_back();
    return {{PriceOutcome::Kind::kOutput, {}, std::move(lines)}, std::move(levels)};
}

PriceResult Stop(PriceOutcome outcome) {
    return {std::move(outcome), {}};
}

// The rows whose target is positive, the only ones a command prints.
template <typename TargetOf, typename RatioOf>
std::vector<PriceLevel> Levels(TargetOf targetOf, RatioOf printedRatio, bool withRemarks) {
    std::vector<PriceLevel> levels;
    for (std::size_t k = 0; k < kPriceRatios.size(); ++k) {
        const float v = targetOf(static_cast<long double>(kPriceRatios[k].ratio));
        if (v > 0)
            levels.push_back({k, printedRatio(kPriceRatios[k].ratio), v,
                              withRemarks ? kPriceRatios[k].remark : std::string_view()});
    }
    return levels;
}

std::string LevelText(const PriceLevel& level, const char* arrow, int decimals) {
    return FormatGeneral(level.ratio) + arrow + FormatFixed(level.price, decimals) +
           std::string(level.remark);
}

PriceResult HighDownResult(const PriceInputs& inputs) {
    PricePair p;
    if (auto early = CheckPair(inputs, /*highFirst=*/true, p)) return Stop(*early);
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓高点下跌〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前高点   " + inputs.high + "   开始下跌:",
        "",
    };
    auto levels = Levels(
        [&](long double r) {
            return Target(static_cast<long double>(p.high) -
                          (static_cast<long double>(p.high) - p.low) * r);
        },
        [](double r) { return r; }, true);
    for (const PriceLevel& level : levels)
        lines.push_back("第  " + RowNumber(level.row) + "  下跌阻力位  " +
                        LevelText(level, " → ", inputs.decimals));
    return Output(std::move(lines), std::move(levels));
}

// Every target of 低点上涨 and 阻力线 is positive (the low is), so each row prints its line and
// the empty line after it.
PriceResult LowUpResult(const PriceInputs& inputs) {
    PricePair p;
    if (auto early = CheckPair(inputs, /*highFirst=*/false, p)) return Stop(*early);
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓〓低点上涨〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前低点 " + inputs.low + " 开始上涨:",
        "",
    };
    auto levels = Levels(
        [&](long double r) {
            return Target(static_cast<long double>(p.low) +
                          (static_cast<long double>(p.high) - p.low) * r);
        },
        [](double r) { return r; }, true);
    for (const PriceLevel& level : levels) {
        lines.push_back("第  " + RowNumber(level.row) + "  上涨目标位  " +
                        LevelText(level, " → ", inputs.decimals));
        lines.emplace_back();
    }
    return Output(std::move(lines), std::move(levels));
}

PriceResult ResistanceResult(const PriceInputs& inputs) {
    if (inputs.low.empty()) return Stop(Message(kLowEmpty));
    const auto low = ParsePrice(inputs.low);
    if (!low) return Stop(NotANumber(inputs.low));
    if (*low <= 0) return Stop(Silent());
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓〓阻力线〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前低点 " + inputs.low + " 开始上涨:",
        "",
    };
    auto levels =
        Levels([&](long double r) { return Target((1.0L + r) * static_cast<long double>(*low)); },
               [](double r) { return r; }, true);
    for (const PriceLevel& level : levels) {
        // This command's arrow has no space after it.
        lines.push_back("第  " + RowNumber(level.row) + "  超级阻力线  " +
                        LevelText(level, " →", inputs.decimals));
        lines.emplace_back();
    }
    return Output(std::move(lines), std::move(levels));
}

PriceResult SupportResult(const PriceInputs& inputs) {
    // The low box must hold text although its value is not used.
    if (inputs.low.empty()) return Stop(Message(kLowEmpty));
    if (inputs.high.empty()) return Stop(Message(kHighEmpty));
    const auto high = ParsePrice(inputs.high);
    if (!high) return Stop(NotANumber(inputs.high));
    if (*high <= 0) return Stop(Silent());
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓〓支撑线〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前高点   " + inputs.high + "   开始下跌:",
        "",
    };
    // Printed with the factor 1 − ratio in place of the ratio, and without remarks.
    auto levels =
        Levels([&](long double r) { return Target((1.0L - r) * static_cast<long double>(*high)); },
               [](double r) { return static_cast<double>(1.0L - r); }, false);
    for (const PriceLevel& level : levels) {
        lines.push_back("第  " + RowNumber(level.row) + "  超级支撑位  " +
                        LevelText(level, " → ", inputs.decimals));
        lines.emplace_back();
    }
    return Output(std::move(lines), std::move(levels));
}

}  // namespace

PriceResult RunPriceCommand(PriceCommand command, const PriceInputs& inputs) {
    switch (command) {
        case PriceCommand::kHighDown:
            return HighDownResult(inputs);
        case PriceCommand::kLowUp:
            return LowUpResult(inputs);
        case PriceCommand::kResistance:
            return ResistanceResult(inputs);
        case PriceCommand::kSupport:
            return SupportResult(inputs);
    }
    return {};
}

PriceOutcome HighDown(const PriceInputs& inputs) {
    return HighDownResult(inputs).outcome;
}
PriceOutcome LowUp(const PriceInputs& inputs) {
    return LowUpResult(inputs).outcome;
}
PriceOutcome Resistance(const PriceInputs& inputs) {
    return ResistanceResult(inputs).outcome;
}
PriceOutcome Support(const PriceInputs& inputs) {
    return SupportResult(inputs).outcome;
}

}  // namespace tarnvik
