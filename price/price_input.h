#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvik {

// What the price boxes hold after the input filter has settled, with the caret (in UTF-16
// units, as the edit box counts them). A selection runs from the caret to the anchor; without
// one the anchor equals the caret.
struct FilteredText {
    std::u16string text;
    int caret = 0;
    int anchor = 0;
    friend bool operator==(const FilteredText&, const FilteredText&) = default;
};

// The input filter of the two price boxes. Keeps digits, "." and a "-" in first position;
// a text with neither digit nor "." becomes that text + "0", which the next pass reduces to
// "0" or "-0". The caret goes back where it stood, or to the end if the text got shorter.
// A "0" the filter supplied is selected, caret before it, so the next keystroke replaces it:
// a box emptied and retyped reads what was typed, not that text followed by the 0.
// Returns the text after every pass the change triggers.
FilteredText SettlePriceText(std::u16string_view text, int caret);

// The standard conversion: an optional leading "-", digits with at most one "." (".5" and
// "1." are numbers). Anything else is not a number.
std::optional<double> ParsePrice(std::string_view text);

// The text of the error box for a box that holds no number.
std::string NotANumberMessage(std::string_view text);

// An unhandled error is shown with "." appended unless its message already ends with one.
std::string ErrorBoxText(std::string_view message);

}  // namespace tarnvik
