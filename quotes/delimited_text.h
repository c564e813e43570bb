#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvik {

// Lines ended by LF, CR LF or a lone CR; the last line needs no end.
std::vector<std::string_view> SplitLines(std::string_view text);

// The same lines one at a time, as views into the text: a file of millions of lines needs no
// list of them.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // The next line, or false at the end of the text.
    bool Next(std::string_view& line);
    // The 0-based number of the line Next gave last.
    std::size_t index() const { return next_ - 1; }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t next_ = 0;
};

enum class Separator { Tab, Comma, Semicolon, Whitespace };

// In the order a header is tried: the terminals pad their tab-separated columns with spaces,
// so whitespace comes last.
inline constexpr Separator kSeparators[] = {Separator::Tab, Separator::Comma, Separator::Semicolon,
                                            Separator::Whitespace};

// The fields of one line, each trimmed of spaces. A field that starts with a double quote runs
// to its closing quote, with "" standing for one quote, so it may hold the separator.
// Whitespace separation takes any run of spaces and tabs as one separator.
std::vector<std::string> SplitFields(std::string_view line, Separator separator);

// The first `maxFields` fields of a line as SplitFields finds them, as views into the line
// (`fields` is reused, so a long file costs no allocation per field). A quoted field is given
// without its quotes where it is just that; one that holds a doubled quote or text after its
// closing quote is given as written. Returns false when the line has more fields than that.
bool SplitFieldViews(std::string_view line, Separator separator, std::size_t maxFields,
                     std::vector<std::string_view>& fields);

// The first field of a line under `separator` (as SplitFieldViews gives it).
std::string_view FirstField(std::string_view line, Separator separator);

// A UTF-8 field as a message quotes it: “…”, control characters as '?', a long one shortened
// at a character boundary after about `shownBytes` bytes.
std::string QuotedField(std::string_view field, std::size_t shownBytes = 32);

// True for a line of nothing but spaces and tabs.
bool IsBlank(std::string_view line);

}  // namespace tarnvik
