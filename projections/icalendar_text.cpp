/*
 * Escapes iCalendar TEXT values, folds content lines and quotes CSV fields, each working byte by
 * byte on UTF-8 text.
 */
#include "projections/icalendar_text.h"

namespace tarnvik {
namespace {

constexpr std::size_t kMaxOctets = 75;

// UTF-8 continuation bytes have the form 10xxxxxx; a cut placed before one would split a
// character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string EscapeICalendarText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
            case ';':
            case ',':
                escaped += '\\';
                escaped += c;
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                // Carriage returns are dropped, so a CR LF pair becomes a single escaped \n.
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string FoldICalendarLine(std::string_view line) {
    std::string folded;
    std::size_t room = kMaxOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // The cut backs up to a lead byte: with room 75 and a three-byte character at indices 73
        // to 75, the cut moves to 73 and the physical line keeps 73 octets.
        while (cut > 0 && IsContinuationByte(line[cut]))
            --cut;
        folded.append(line.substr(0, cut));
        folded += "\r\n ";  // the leading space of the next line counts among its octets
        line.remove_prefix(cut);
        room = kMaxOctets - 1;
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

std::string CsvField(std::string_view text) {
    // Most fields need no quoting and are returned as they are.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace tarnvik
