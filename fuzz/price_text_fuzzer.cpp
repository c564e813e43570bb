// The price boxes: whatever is typed or pasted, the input filter settles on a text the
// conversion can read, and the conversion agrees with strtod wherever both accept a text.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "price/price_input.h"

namespace {

bool IsBoxCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

void CheckFilter(std::u16string_view typed, int caret) {
    const tarnvik::FilteredText settled = tarnvik::SettlePriceText(typed, caret);
    FUZZ_CHECK(settled.caret >= 0 && settled.caret <= static_cast<int>(settled.text.size()));
    FUZZ_CHECK(!settled.text.empty());
    for (std::size_t i = 0; i < settled.text.size(); ++i) {
        FUZZ_CHECK(IsBoxCharacter(settled.text[i]));
        FUZZ_CHECK(settled.text[i] != u'-' || i == 0);
    }
    // Settled means settled: filtering again changes neither text nor caret (the selection of a
    // supplied 0 is for the next keystroke only).
    FUZZ_CHECK(settled.anchor >= 0 && settled.anchor <= static_cast<int>(settled.text.size()));
    const tarnvik::FilteredText again = tarnvik::SettlePriceText(settled.text, settled.caret);
    FUZZ_CHECK(again.text == settled.text && again.caret == settled.caret);
}

// strtod's reading of the whole text, when it reads all of it and the value is in range.
std::optional<double> StrtodReads(const std::string& text) {
    if (text.empty() || std::strlen(text.c_str()) != text.size()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
    return value;
}

void CheckConversion(const std::string& text) {
    const auto parsed = tarnvik::ParsePrice(text);
    if (!parsed) return;
    FUZZ_CHECK(std::isfinite(*parsed));
    const auto reference = StrtodReads(text);
    if (!reference) return;  // beyond strtod's range: nothing to compare
    FUZZ_CHECK(std::memcmp(&*parsed, &*reference, sizeof(double)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes once as the 8-bit text the conversion reads, once as UTF-16 box content with a
    // caret taken from the first byte.
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckConversion(text);

    if (size < 1) return 0;
    const int caret = data[0] % 64;
    std::u16string typed;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        typed.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    CheckFilter(typed, caret);
    // The same bytes widened one by one: the common case of ASCII typing.
    std::u16string ascii;
    for (std::size_t i = 1; i < size; ++i)
        ascii.push_back(static_cast<char16_t>(data[i]));
    CheckFilter(ascii, caret);
    // The filter's own output must always convert.
    const tarnvik::FilteredText settled = tarnvik::SettlePriceText(ascii, caret);
    std::string narrow(settled.text.begin(), settled.text.end());
    const bool oneNumber = narrow.find_first_of("0123456789") != std::string::npos &&
                           narrow.find('.') == narrow.rfind('.');
    if (oneNumber && StrtodReads(narrow)) FUZZ_CHECK(tarnvik::ParsePrice(narrow).has_value());
    return 0;
}
