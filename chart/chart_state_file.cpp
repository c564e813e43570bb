/*
 * Reads and writes one security's chart state as line-based text. The text starts with a
 * "tarnvik-chart <version>" header, followed by keyword lines for the security key, period,
 * adjustment, events file and each drawing; paths are percent-escaped so each value stays on one
 * line. ChartStateText writes that text, and ParseChartState reads it back into a ChartStateParse
 * that keeps every line it understood and the number of the first line it did not. LoadChartState
 * and SaveChartState apply both to the file named by ChartStatePath: loading sets damaged files
 * aside and flags files it must not overwrite, and saving refuses those same files before writing
 * through a temporary file and a rename.
 */
#include "chart/chart_state_file.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "platform/text_hash.h"
#include "quotes/regular_file.h"

namespace tarnvik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "tarnvik-chart";
// 4 << 20 is 4,194,304 bytes, the limit handed to ReadRegularFile on both load and save.
constexpr std::size_t kMaxFileSize = 4 << 20;  // thousands of drawings; anything larger is no state

// Goes through std::u8string so the bytes are taken as UTF-8 whatever the platform's narrow
// encoding is; Utf8Of below is its inverse.
fs::path PathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Lowers ASCII letters only, independent of locale; every other byte, including those of UTF-8
// sequences, passes through unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A path may hold any byte but a line break: those and '%' are written as %0A, %0D, %25.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '%' || c == '\n' || c == '\r') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // A '%' needs two characters after it. In "a%4" the '%' is at 1, and 1 + 2 is not below 3,
        // so the text is rejected rather than read past its end.
        if (i + 2 >= text.size()) return std::nullopt;
        const auto [end, error] =
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // Both characters must be hex digits in either case, so "%G1" fails and so does any stray
        // '%', which makes the whole value invalid.
        if (error != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        // Skips the two digits; the loop's own ++i then moves past the last one.
        i += 2;
    }
    return out;
}

// Splits on the space character only: runs of spaces yield no empty words, and tabs stay inside
// words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" and "" fail, and from_chars accepts no leading '+'
    // or spaces.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParsePrice(std::string_view text) {
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // !(value >= 0) also catches NaN; together with isfinite this rejects negatives, "nan" and
    // "inf".
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<CivilDate> ParseDate(std::string_view text) {
    // Accepts exactly "YYYY-MM-DD" with zero-padded fields; TryEncodeDate must also accept the
    // triple, which is what turns away impossible days.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = ParseInt(text.substr(0, 4));
    const auto month = ParseInt(text.substr(5, 2));
    const auto day = ParseInt(text.substr(8, 2));
    if (!year || !month || !day || !TryEncodeDate(*year, *month, *day)) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

// "drawing golden colour 0 at 2024-01-05 234.52 at 2024-03-08 118.3",
// "drawing window colour 1 command fibonacci at 2024-01-05 10.5".
std::optional<ChartDrawing> ParseDrawing(const std::vector<std::string_view>& words) {
    // words[0] is "drawing" and the tool key comes next.
    if (words.size() < 2) return std::nullopt;
    const auto tool = DrawingToolFromKey(words[1]);
    if (!tool) return std::nullopt;
    // Colour defaults to 0 and the command to empty when their keys are absent.
    ChartDrawing drawing{*tool, {}, {}, 0};
    // Keys may come in any order; a repeated colour or command replaces the earlier one, while
    // each "at" adds another anchor.
    for (std::size_t i = 2; i < words.size();) {
        if (words[i] == "colour" && i + 1 < words.size()) {
            const auto colour = ParseInt(words[i + 1]);
            if (!colour) return std::nullopt;
            drawing.colour = *colour;
            i += 2;
        } else if (words[i] == "command" && i + 1 < words.size()) {
            drawing.dateCommand = std::string(words[i + 1]);
            i += 2;
        } else if (words[i] == "at" && i + 2 < words.size()) {
            const auto date = ParseDate(words[i + 1]);
            const auto price = ParsePrice(words[i + 2]);
            if (!date || !price) return std::nullopt;
            drawing.anchors.push_back({*date, *price});
            i += 3;
        } else {
            // An unknown key, or a key missing its values at the end of the line, fails the whole
            // drawing.
            return std::nullopt;
        }
    }
    // The anchor count must match the tool exactly, so a missing or extra anchor makes the line
    // fail rather than being trimmed.
    if (drawing.anchors.size() != AnchorCount(drawing.tool)) return std::nullopt;
    // A command is required for the time-window tool and forbidden for every other tool; this
    // comparison is true in exactly the two wrong cases.
    if ((drawing.tool == DrawingTool::kTimeWindow) == drawing.dateCommand.empty())
        return std::nullopt;
    return drawing;
}

// Whether a known line was read into the state.
bool ReadLine(std::string_view line, ChartStateParse& parse) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return false;
    // The rest is the text after the keyword and one separator: for "events /a b.csv" it is "/a
    // b.csv", so escaped values may hold spaces. std::min keeps a keyword at the end of the line
    // from reaching past it.
    const std::string_view rest =
        line.substr(std::min(line.size(), line.find(words[0]) + words[0].size() + 1));
    if (words[0] == "security" && words.size() >= 2) {
        const auto key = Unescape(rest);
        if (!key) return false;
        // A later security line replaces an earlier one, as do period, adjust and events lines,
        // while drawings accumulate.
        parse.key = *key;
        return true;
    }
    if (words[0] == "period" && words.size() == 2) {
        // An unknown key leaves the field empty and reports the line as not read.
        parse.state.period = PeriodFromKey(words[1]);
        return parse.state.period.has_value();
    }
    if (words[0] == "adjust" && words.size() == 2) {
        parse.state.adjustment = AdjustmentFromKey(words[1]);
        return parse.state.adjustment.has_value();
    }
    if (words[0] == "events" && words.size() >= 2) {
        const auto path = Unescape(rest);
        if (!path) return false;
        parse.state.eventsFile = *path;
        return true;
    }
    if (words[0] == "drawing") {
        const auto drawing = ParseDrawing(words);
        if (!drawing) return false;
        parse.state.drawings.push_back(*drawing);
        return true;
    }
    return false;
}

// "20240605-143005", UTC.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    // Flooring to days gives the UTC date; the remainder, cut to whole seconds, gives the time of
    // day.
    const auto days = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(now - days)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Renames a damaged file to a free name beside it; the new name, or empty when it stayed.
std::string SetAside(const fs::path& file) {
    // One stamp is used for every try, so the names run ".damaged-<stamp>", then the same with
    // "-2" up to "-99" appended.
    const std::string stamp = Timestamp();
    for (int n = 1; n < 100; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        std::error_code error;
        // Taken names are skipped; only the first free name is tried, and a failed rename gives up
        // instead of trying the next.
        if (fs::exists(aside, error)) continue;
        fs::rename(file, aside, error);
        return error ? std::string() : Utf8Of(aside);
    }
    // When all 99 names are taken, the file stays where it is.
    return {};
}

}  // namespace

// For example, "/d/SH#600000.day" gives the stem "SH#600000" (nine characters), market "sh" and
// code "#600000" less its '#', so "sh600000"; a stem like "sh600000" is the eight-character form.
// Anything else returns the whole path unchanged.
std::string SecurityKey(std::string_view absolutePath) {
    std::string_view stem = absolutePath;
    if (const std::size_t slash = stem.find_last_of("/\\"); slash != std::string_view::npos)
        stem.remove_prefix(slash + 1);
    if (const std::size_t dot = stem.rfind('.'); dot != std::string_view::npos)
        stem = stem.substr(0, dot);
    // A stem shorter than two characters gets a market of two spaces, which matches no market.
    const std::string market{stem.size() >= 2 ? Lower(stem[0]) : ' ',
                             stem.size() >= 2 ? Lower(stem[1]) : ' '};
    if ((stem.size() == 8 || stem.size() == 9) &&
        (market == "sh" || market == "sz" || market == "bj")) {
        std::string_view code = stem.substr(2);
        // The '#' is allowed only in the nine-character form, straight after the market.
        if (code.size() == 7 && code.front() == '#') code.remove_prefix(1);
        if (code.size() == 6 && code.find_first_not_of("0123456789") == std::string_view::npos)
            return market + std::string(code);
    }
    return std::string(absolutePath);
}

std::string ChartStatePath(const std::string& folder, const std::string& key) {
    // An eight-character key with no slash is used as the file name itself, which covers every
    // market-and-code key from SecurityKey; any other key is hashed.
    const bool code = key.size() == 8 && key.find_first_of("/\\") == std::string::npos;
    std::string name;
    if (code) {
        name = key;
    } else {
        char hash[24];
        // Gives at least 16 lowercase hex digits of the key's Fnv1a value; two keys can share a
        // name, which is why the file also records its key.
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(key)));
        name = std::string("file-") + hash;
    }
    // The name is joined as a path so the folder's separator rules apply, then converted back to
    // UTF-8.
    return Utf8Of(PathOf(folder) / PathOf(name + ".chart"));
}

std::string ChartStateText(const std::string& key, const ChartState& state) {
    std::ostringstream out;
    // The header must be the first line that is neither blank nor a '#' comment; the line after it
    // is such a comment and is skipped on reading.
    out << kMagic << ' ' << kChartStateVersion << '\n';
    out << "# Tarnvik 图表：画线（日期与不复权价格）、周期、复权、除权数据文件\n";
    out << "security " << Escape(key) << '\n';
    if (state.period) out << "period " << PeriodKey(*state.period) << '\n';
    if (state.adjustment) out << "adjust " << AdjustmentKey(*state.adjustment) << '\n';
    if (!state.eventsFile.empty()) out << "events " << Escape(state.eventsFile) << '\n';
    for (const ChartDrawing& drawing : state.drawings) {
        // Colour is always written, the command only when it is set, and anchors in stored order,
        // matching what ParseDrawing accepts.
        out << "drawing " << DrawingToolKey(drawing.tool) << " colour " << drawing.colour;
        if (!drawing.dateCommand.empty()) out << " command " << drawing.dateCommand;
        for (const Anchor& anchor : drawing.anchors)
            out << " at " << IsoDate(anchor.date) << ' ' << ShortestDecimal(anchor.price);
        out << '\n';
    }
    return out.str();
}

ChartStateParse ParseChartState(std::string_view text) {
    ChartStateParse parse;
    // A leading UTF-8 byte-order mark is dropped so files from editors that add one still parse.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Lines end at '\n', and a trailing '\r' is cut next, so CRLF files read the same.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        // Until a header is seen, the first meaningful line must be that header; anything else
        // ends parsing with badLine set and an empty state.
        if (parse.version == 0) {
            const auto words = Words(line);
            const auto version =
                words.size() == 2 && words[0] == kMagic ? ParseInt(words[1]) : std::nullopt;
            if (!version || *version < 1) {
                parse.badLine = number;
                return parse;
            }
            // ReadLine runs on every later line, even after a bad one, so the state keeps every
            // line that did read; only the first bad line's number is recorded.
            parse.version = *version;
            continue;
        }
        // A later version's lines that this one does not know are passed over.
        if (!ReadLine(line, parse) && parse.version <= kChartStateVersion && parse.badLine == 0)
            parse.badLine = number;
    }
    // With no header at all, as in empty text or text of only comments, badLine becomes one past
    // the last line, for example 1 for empty text.
    if (parse.version == 0 && parse.badLine == 0) parse.badLine = number + 1;
    return parse;
}

ChartStateLoad LoadChartState(const std::string& folder, const std::string& key) {
    ChartStateLoad load;
    const std::string path = ChartStatePath(folder, key);
    const fs::path file = PathOf(path);
    std::error_code error;
    // symlink_status does not follow links, so a link, even a dangling one, counts as a file being
    // there; when nothing is there, found stays false and the state stays default.
    if (!fs::exists(fs::symlink_status(file, error))) return load;
    load.found = true;
    // ReadRegularFile is given the size cap, and its error text goes into the message.
    const FileBytes bytes = ReadRegularFile(path, kMaxFileSize);
    if (!bytes.error.empty()) {
        // Not ours to move: a folder or device of that name, or a file we may not read.
        load.readOnly = true;
        load.message = "无法读取画线文件 " + path + ": " + bytes.error;
        return load;
    }
    ChartStateParse parse = ParseChartState(bytes.bytes);
    // The key check applies only to a clean file that names a key; a damaged file, or one without
    // a security line, is taken as this security's.
    if (parse.badLine == 0 && parse.version > 0 && parse.key != key && !parse.key.empty()) {
        // Another path with the same hash: not this security's file; leave it alone.
        load.found = false;
        load.readOnly = true;
        return load;
    }
    // The state is taken before the version and damage checks, so both of those cases still return
    // what was read.
    load.state = std::move(parse.state);
    if (parse.version > kChartStateVersion) {
        load.readOnly = true;
        load.message = "画线文件 " + path + " 由较新版本的程序写入（第 " +
                       std::to_string(parse.version) + " 版），只读取了能读懂的部分，不会覆盖它";
        return load;
    }
    // The damaged file is renamed away; if the rename fails, it stays and is marked read-only.
    if (parse.badLine != 0) {
        const std::string aside = SetAside(file);
        load.message = "画线文件 " + path + " 第 " + std::to_string(parse.badLine) + " 行已损坏";
        if (aside.empty()) {
            load.readOnly = true;
            load.message += "，也无法移开，不会覆盖它";
        } else {
            load.message += "，已移到 " + aside;
        }
    }
    return load;
}

std::string SaveChartState(const std::string& folder, const std::string& key,
                           const ChartState& state) {
    const std::string path = ChartStatePath(folder, key);
    const fs::path file = PathOf(path);
    std::error_code error;
    // create_directories reports no error when the folder already exists.
    fs::create_directories(PathOf(folder), error);
    if (error) return "无法创建文件夹 " + folder + ": " + error.message();
    // An existing file is re-read first: an unreadable one, a later version's, or one naming
    // another key is left as it is and the refusal is returned. A damaged file with this key, or
    // with no key, is written over.
    if (fs::exists(fs::symlink_status(file, error))) {
        const FileBytes old = ReadRegularFile(path, kMaxFileSize);
        if (!old.error.empty()) return "无法保存画线文件 " + path + ": " + old.error;
        const ChartStateParse parse = ParseChartState(old.bytes);
        if (parse.version > kChartStateVersion)
            return "画线文件 " + path + " 由较新版本的程序写入，不会覆盖它";
        // Two paths of one hash: the file is the other's.
        if (!parse.key.empty() && parse.key != key)
            return "画线文件 " + path + " 属于 " + parse.key + "，不会覆盖它";
    }
    fs::path temporary = file;
    temporary += ".tmp";
    const std::string text = ChartStateText(key, state);
    std::FILE* out = nullptr;
#ifdef _WIN32
    // On Windows the native path is wide, hence _wfopen.
    out = _wfopen(temporary.c_str(), L"wb");
#else
    out = std::fopen(temporary.c_str(), "wb");
#endif
    if (!out) return "无法保存画线文件 " + path + ": 无法创建临时文件";
    // Each call comes before its &&, so fwrite, fflush and fclose all run whatever the earlier
    // results were: the file is always closed, and any failure leaves written false.
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    written = std::fflush(out) == 0 && written;
    written = std::fclose(out) == 0 && written;
    // Only a fully written temporary replaces the file, so a failed save leaves the old file as it
    // was.
    if (written) fs::rename(temporary, file, error);
    if (!written || error) {
        fs::remove(temporary, error);
        return "无法保存画线文件 " + path + ": 写入失败";
    }
    return {};
}

}  // namespace tarnvik
