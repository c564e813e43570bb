#include "price/price_input.h"

#include <algorithm>
#include <charconv>

namespace tarnvik {
namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool HasNumberCharacter(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return IsDigit(c) || c == u'.'; });
}

// One pass of the filter over the box text.
std::u16string FilterOnce(std::u16string_view text) {
    if (!HasNumberCharacter(text)) return std::u16string(text) + u"0";
    std::u16string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsDigit(c) || c == u'.' || (c == u'-' && i == 0)) kept.push_back(c);
    }
    return kept;
}

}  // namespace

FilteredText SettlePriceText(std::u16string_view text, int caret) {
    std::u16string current(text);
    // Each pass that changes the text raises another change; the second pass always finds a
    // digit, so this ends after at most three passes.
    for (std::u16string next = FilterOnce(current); next != current; next = FilterOnce(current))
        current = std::move(next);
    const int length = static_cast<int>(current.size());
    // Without a digit or "." the text settles to "0" or "-0", and that last 0 is the supplied one.
    if (!HasNumberCharacter(text)) return {current, length - 1, length};
    const int settledCaret = std::clamp(caret, 0, length);
    return {current, settledCaret, settledCaret};
}

std::optional<double> ParsePrice(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digits = 0, points = 0;
    for (std::size_t j = i; j < text.size(); ++j) {
        if (text[j] >= '0' && text[j] <= '9')
            ++digits;
        else if (text[j] == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string NotANumberMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.ends_with('.')) text += '.';
    return text;
}

}  // namespace tarnvik
