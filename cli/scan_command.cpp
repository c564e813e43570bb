/*
 * Runs the scan command: it parses --zigzag, --within, --near and --command into ScanSettings and
 * lists the .day files under the folder. ScanDayFiles then walks them, and its callback collects
 * one line per listed signal. A summary of files scanned, listed and skipped ends the run. When
 * standard error is a terminal, a progress line is rewritten in place during the scan and erased
 * before the summary.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/date_command_names.h"
#include "cli/output.h"
#include "cli/zigzag_input.h"
#include "quotes/quotes_reader.h"
#include "scan/market_scan.h"
#include "scan/signal_texts.h"

namespace tarnvik::cli {

namespace {

constexpr std::string_view kUsageHead =
    "tarnvik-cli scan FOLDER --zigzag PCT [--within N] [--near PCT] [--command NAME]\n"
    "  The stocks of a whole market folder whose last close sits near a golden-section level of\n"
    "  their last swing with a time window due: every .day file under FOLDER, at any depth, in\n"
    "  the byte order of its path. A and B are the last two turning points (as turns finds\n"
    "  them); the levels are those of price down (high B, low A) after a high, price up (high A,\n"
    "  low B) after a low; the windows are the projected dates of the command from B's date.\n"
    "  One line per listed stock, separated by tabs: code, last date, close, H or L, B's date,\n"
    "  ratio, level, distance % from the close, first window date, weekdays to it. A summary line\n"
    "  on standard error counts the files scanned, listed and skipped (those that cannot be "
    "read).\n"
    "  --zigzag   the reversal in percent, above 0 and below 100\n"
    "  --within   weekdays after the last bar within which a window is due (default 5)\n"
    "  --near     the largest distance of the close from its nearest level, in percent of the\n"
    "             close (default 1.0)\n";

constexpr int kDefaultWithin = 5;
constexpr double kDefaultNear = 1.0;

// A whole number of weekdays, 0 or more; any number of digits (beyond a few thousand it is all
// one).
int TakeWithin(std::vector<std::string>& rest) {
    std::string text;
    if (!TakeOption(rest, "--within", text)) return kDefaultWithin;
    // Only ASCII digits are accepted, so a sign or a blank is refused.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        throw UsageError("--within must be a whole number of weekdays, 0 or more, not '" + text +
                         "'");
    int within = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), within);
    // Digits that overflow int give int's maximum rather than an error: "99999999999" becomes
    // 2147483647 where int is 32 bits.
    return error == std::errc() ? within : std::numeric_limits<int>::max();
}

// A percentage of 0 or more in plain decimals.
double TakeNear(std::vector<std::string>& rest) {
    std::string text;
    if (!TakeOption(rest, "--near", text)) return kDefaultNear;
    double near = 0;
    const char* end = text.data() + text.size();
    // The fixed format refuses exponents, and `stop != end` below refuses trailing characters.
    const auto [stop, error] = std::from_chars(text.data(), end, near, std::chars_format::fixed);
    // The first character must be a digit or '.', which rejects a sign, "inf" and "nan"; ".5" is
    // still accepted as 0.5.
    const bool plain =
        !text.empty() && (text.front() == '.' || (text.front() >= '0' && text.front() <= '9'));
    if (!plain || error != std::errc() || stop != end || !std::isfinite(near))
        throw UsageError("--near must be a percentage, 0 or more, not '" + text + "'");
    return near;
}

// "scanning 120 of 5000 files" on a terminal, rewritten in place at each whole percent.
class TerminalProgress {
  public:
    // The product is taken in long long so 100 * done cannot overflow int. A total of 0 counts as
    // 100. Example: 120 of 5000 gives 2. A line is written only when the percent changes, so at
    // most 101 lines are written.
    void Show(int done, int total) {
        const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 100;
        if (percent == shownPercent_) return;
        shownPercent_ = percent;
        // The leading \r returns to the start of the line. `width_` keeps the longest line so the
        // destructor can blank all of it.
        const std::string line =
            "\rscanning " + std::to_string(done) + " of " + std::to_string(total) + " files";
        width_ = std::max(width_, line.size());
        WriteAndFlush(stderr, line);
    }
    // Erases only when something was shown, then returns the cursor to the start of the line.
    ~TerminalProgress() {
        if (width_ > 0) WriteAndFlush(stderr, "\r" + std::string(width_, ' ') + "\r");
    }

  private:
    int shownPercent_ = -1;
    std::size_t width_ = 0;
};

}  // namespace

// Built once, on the first call. The default named is the one ScanSettings{} carries.
const std::string& ScanUsage() {
    static const std::string kUsage = std::string(kUsageHead) + "  --command  " +
                                      DateCommandNames(true, ", ", " or ") + " (default " +
                                      std::string(ScanSettings{}.command->name) + ")\n";
    return kUsage;
}

CommandResult RunScan(Arguments arguments) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    ScanSettings settings;
    std::string text;
    // --zigzag is required; ParseReversal validates its text.
    if (!TakeOption(rest, "--zigzag", text)) throw UsageError("missing --zigzag PCT");
    settings.reversal = ParseReversal(text);
    settings.withinWeekdays = TakeWithin(rest);
    settings.nearPercent = TakeNear(rest);
    if (TakeOption(rest, "--command", text)) settings.command = FocalCommandNamed(text);
    if (rest.empty()) throw UsageError("missing FOLDER");
    if (rest.size() > 1) throw UsageError("unexpected argument '" + rest[1] + "'");
    const std::string& folder = rest.front();

    CommandResult result;
    // A folder that cannot be listed ends the run with exit code 1 and no scan.
    const DayFileListingResult listed = ListDayFiles(folder);
    if (!listed.ok()) {
        result.exitCode = 1;
        result.message = QuotesFileMessage(folder, listed.error);
        return result;
    }
    ScanControl control;
    // The progress object exists only on a terminal. The lambda refers to the optional, which
    // outlives the ScanDayFiles call.
    std::optional<TerminalProgress> progress;
    if (IsTerminal(stderr)) {
        progress.emplace();
        control.progress = [&progress](int done, int total) { progress->Show(done, total); };
    }
    const ScanCounts counts = ScanDayFiles(
        listed.listing, settings,
        [&result](const FileScan& scan) {
            if (scan.signal && scan.signal->listed)
                result.lines.push_back(SignalLine(SignalTextsOf(scan.entry->path, *scan.signal)));
        },
        control);
    // The reset runs the destructor now, so the progress line is erased before the summary is
    // written.
    progress.reset();

    result.message = "scanned " + std::to_string(counts.files) + " files, listed " +
                     std::to_string(counts.listed) + ", skipped " + std::to_string(counts.skipped);
    // Only the first skipped file's path and reason are named; the rest show only in the count.
    if (counts.skipped > 0)
        result.message +=
            ": " + PathInFolder(folder, counts.firstSkippedPath) + ": " + counts.firstSkippedReason;
    return result;
}

}  // namespace tarnvik::cli
