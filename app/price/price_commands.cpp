/*
 * Four golden-section commands turn the typed high and low into lines for the log, or into a
 * message, an error or a silent end. Each checks its boxes in a fixed order and parses the prices.
 * It then computes one target per row of kPriceRatios in Wide, rounds it to float and prints only
 * targets above zero, at the requested number of decimals. The finished lines go back through
 * Output, which appends a closing empty line.
 */
#include "app/price/price_commands.h"

#include <optional>

#include "app/price/price_input.h"
#include "app/price/price_ratios.h"
#include "platform/number_format.h"
#include "platform/wide.h"

namespace tarnvik {
namespace {

constexpr const char* kHighEmpty = "高点不能为空！";
constexpr const char* kLowEmpty = "低点不能为空！";
constexpr const char* kHighBelowLow = "高点必须大于低点！";

// A message outcome carries only the text; its line list stays empty.
PriceOutcome Message(const char* text) {
    return {PriceOutcome::Kind::kMessage, text, {}};
}
// A value-initialised outcome, used for the inputs that end a command without output or message.
PriceOutcome Silent() {
    return {};
}

// An error outcome: the unparsable text wrapped by NotANumberMessage and then ErrorBoxText.
PriceOutcome NotANumber(const std::string& text) {
    return {PriceOutcome::Kind::kError, ErrorBoxText(NotANumberMessage(text)), {}};
}

// Targets are held as 32-bit floats: computed wide, rounded to float, then tested and printed.
float Target(Wide value) {
    return static_cast<float>(value);
}

// Rows are numbered from 1, so index 0 prints as row 1, formatted by FormatInt with 2 as its
// second argument.
std::string RowNumber(std::size_t index) {
    return FormatInt(static_cast<long long>(index) + 1, 2);
}

// Both golden-section commands share the checks: non-empty boxes in the command's order, both
// converted (low first), high not below low, then silent ends for equal prices or a low <= 0.
struct PricePair {
    double high = 0;
    double low = 0;
};

// Returns nullopt and fills pair only when every check passes; otherwise returns the outcome to
// hand back. Because the low is parsed first, a form with two bad numbers reports the low's text.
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

// Every printed block ends with one extra empty line after its own lines.
PriceOutcome Output(std::vector<std::string> lines) {
    lines.emplace_back();
    return {PriceOutcome::Kind::kOutput, {}, std::move(lines)};
}

}  // namespace

PriceOutcome HighDown(const PriceInputs& inputs) {
    PricePair p;
    if (auto early = CheckPair(inputs, /*highFirst=*/true, p)) return *early;
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓高点下跌〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前高点   " + inputs.high + "   开始下跌:",
        "",
    };
    // Unlike the other commands, rows are not separated by empty lines here.
    for (std::size_t k = 0; k < kPriceRatios.size(); ++k) {
        const auto& row = kPriceRatios[k];
        // The high minus a share of the range: high 10, low 6, ratio 0.5 gives 10 − 4 × 0.5 = 8.
        const float v =
            Target(static_cast<Wide>(p.high) - (static_cast<Wide>(p.high) - p.low) * row.ratio);
        if (v > 0)
            lines.push_back("第  " + RowNumber(k) + "  下跌阻力位  " + FormatGeneral(row.ratio) +
                            " → " + FormatFixed(v, inputs.decimals) + std::string(row.remark));
    }
    return Output(std::move(lines));
}

PriceOutcome LowUp(const PriceInputs& inputs) {
    PricePair p;
    if (auto early = CheckPair(inputs, /*highFirst=*/false, p)) return *early;
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓〓低点上涨〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前低点 " + inputs.low + " 开始上涨:",
        "",
    };
    for (std::size_t k = 0; k < kPriceRatios.size(); ++k) {
        const auto& row = kPriceRatios[k];
        // The low plus a share of the range: high 10, low 6, ratio 0.5 gives 6 + 4 × 0.5 = 8.
        const float v =
            Target(static_cast<Wide>(p.low) + (static_cast<Wide>(p.high) - p.low) * row.ratio);
        if (v > 0)
            lines.push_back("第  " + RowNumber(k) + "  上涨目标位  " + FormatGeneral(row.ratio) +
                            " → " + FormatFixed(v, inputs.decimals) + std::string(row.remark));
        // An empty line follows every row, including a row whose target was not printed.
        lines.emplace_back();
    }
    return Output(std::move(lines));
}

// Needs only the low; the high box is neither checked nor read.
PriceOutcome Resistance(const PriceInputs& inputs) {
    if (inputs.low.empty()) return Message(kLowEmpty);
    const auto low = ParsePrice(inputs.low);
    if (!low) return NotANumber(inputs.low);
    if (*low <= 0) return Silent();
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓〓阻力线〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前低点 " + inputs.low + " 开始上涨:",
        "",
    };
    for (std::size_t k = 0; k < kPriceRatios.size(); ++k) {
        const auto& row = kPriceRatios[k];
        // The low scaled up by the ratio: low 6, ratio 0.5 gives 1.5 × 6 = 9.
        const float v = Target((1.0_w + row.ratio) * static_cast<Wide>(*low));
        // This command's arrow has no space after it.
        if (v > 0)
            lines.push_back("第  " + RowNumber(k) + "  超级阻力线  " + FormatGeneral(row.ratio) +
                            " →" + FormatFixed(v, inputs.decimals) + std::string(row.remark));
        lines.emplace_back();
    }
    return Output(std::move(lines));
}

PriceOutcome Support(const PriceInputs& inputs) {
    // The low box must hold text although its value is not used.
    if (inputs.low.empty()) return Message(kLowEmpty);
    // The high is checked only after the low, so a form with both boxes empty gets the low's
    // message.
    if (inputs.high.empty()) return Message(kHighEmpty);
    const auto high = ParsePrice(inputs.high);
    if (!high) return NotANumber(inputs.high);
    if (*high <= 0) return Silent();
    std::vector<std::string> lines = {
        "〓〓〓〓〓〓〓〓〓〓〓支撑线〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前高点   " + inputs.high + "   开始下跌:",
        "",
    };
    for (std::size_t k = 0; k < kPriceRatios.size(); ++k) {
        // The line shows this factor rather than the ratio, and no remark: with ratio 0.25 and
        // high 10 it prints 0.75 and 7.5.
        const Wide factor = 1.0_w - kPriceRatios[k].ratio;
        const float v = Target(factor * static_cast<Wide>(*high));
        if (v > 0) {
            lines.push_back("第  " + RowNumber(k) + "  超级支撑位  " +
                            FormatGeneral(static_cast<double>(factor)) + " → " +
                            FormatFixed(v, inputs.decimals));
            // Here the empty line follows only printed rows.
            lines.emplace_back();
        }
    }
    return Output(std::move(lines));
}

}  // namespace tarnvik
