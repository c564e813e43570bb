/*
 * Dispatches the companion's command line and turns each outcome into bytes and an exit status.
 * RunWritingTo takes out the global --gbk and --crlf flags, then either prints the combined usage
 * or hands the remaining arguments to RunCommand. RunCommand finds the command in Commands() and
 * runs its whole-result `run` or its line-by-line `stream`. Lines get their ends and the optional
 * GBK conversion all at once (Encode) or one at a time (EncodedLines), and both give the same
 * bytes. A UsageError becomes exit status 2, and an OutputLost from the sink becomes exit status
 * 1. Run captures standard output in a StringSink.
 */
#include "cli/cli.h"

#include <algorithm>

#include "calendar/day_arithmetic.h"
#include "cli/one_line.h"
#include "platform/date_value.h"
#include "platform/gbk.h"

namespace tarnvik::cli {
namespace {

// RunWritingTo appends each command's synopsis lines after the closing "Commands:".
constexpr std::string_view kUsage =
    "usage: tarnvik-cli [--gbk] [--crlf] COMMAND [ARGUMENTS]\n"
    "Prints what the Tarnvik window computes, one log line per line.\n"
    "  --gbk   write GBK bytes instead of UTF-8\n"
    "  --crlf  end lines with CR LF\n"
    "Commands:\n";

// Every line gets its end, the last one included, before the whole text is converted once. For
// example, {"a","b"} with crlf gives "a\r\nb\r\n", and an empty vector gives an empty string.
std::string Encode(const std::vector<std::string>& lines, const OutputOptions& options) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += options.crlf ? "\r\n" : "\n";
    }
    return options.gbk ? Utf8ToGbk(text) : text;
}

// A streaming command's lines, encoded one by one as the whole output would be.
class EncodedLines final : public LineSink {
  public:
    EncodedLines(ByteSink& out, const OutputOptions& options) : out_(out), options_(options) {}

    // Adding the line end before converting gives the same bytes per line as Encode gives for the
    // whole text. Each line reaches the sink at once instead of being collected.
    void Add(std::string_view line) override {
        line_.assign(line);
        line_ += options_.crlf ? "\r\n" : "\n";
        out_.Write(options_.gbk ? Utf8ToGbk(line_) : line_);
    }

  private:
    ByteSink& out_;
    // Only a reference is kept, so the options must outlive this sink; in RunCommand both live
    // within the one call.
    const OutputOptions& options_;
    std::string line_;  // reused: no allocation per line
};

// A command's usage opens with its synopsis, one "tarnvik-cli ..." line per form; the indented
// explanation follows.
std::string Synopsis(std::string_view usage) {
    // Stops at the first line that does not start with "tarnvik-cli ", so only the leading
    // synopsis lines are copied. For example, "tarnvik-cli day DATE\n  The day..." yields "
    // tarnvik-cli day DATE\n".
    std::string lines;
    while (usage.starts_with("tarnvik-cli ")) {
        // find gives npos when there is no newline, so the min keeps a last line without a line
        // end.
        const std::size_t end = std::min(usage.find('\n'), usage.size());
        lines += "  " + std::string(usage.substr(0, end)) + "\n";
        // Skips the newline too, but never past the end of the text.
        usage.remove_prefix(std::min(end + 1, usage.size()));
    }
    return lines;
}

// Runs the named command of `rest` and writes its output.
Ending RunCommand(const std::vector<std::string>& rest, const OutputOptions& options,
                  ByteSink& out) {
    Ending ending;
    // rest is non-empty here, because RunWritingTo reports a missing command itself; names must
    // match exactly.
    const auto command = std::find_if(Commands().begin(), Commands().end(),
                                      [&](const Command& c) { return c.name == rest.front(); });
    if (command == Commands().end()) {
        ending.exitCode = 2;
        ending.err =
            "tarnvik-cli: unknown command '" + EscapeControls(rest.front()) + "' (try --help)\n";
        return ending;
    }

    // A view into rest without the command name; it is valid only while rest is.
    const Arguments commandArguments(rest.data() + 1, rest.size() - 1);
    // A "--help" or "-h" anywhere among the command's arguments prints its raw usage with exit
    // status 0, and the command never runs.
    if (WantsHelp(commandArguments)) {
        out.Write(command->usage);
        return ending;
    }
    try {
        CommandResult outcome;
        if (command->stream) {
            EncodedLines lines(out, options);
            outcome = command->stream(commandArguments, lines);
        } else {
            outcome = command->run(commandArguments);
            // A document carries its own encoding and line ends, so the flags are refused as bad
            // usage before any byte is written.
            if (outcome.document && (options.gbk || options.crlf))
                throw UsageError("--gbk and --crlf do not apply to a file format (--ics, --csv)");
            out.Write(outcome.document ? *outcome.document : Encode(outcome.lines, options));
        }
        ending.exitCode = outcome.exitCode;
        if (!outcome.message.empty()) {
            const std::string line = EscapeControls(outcome.message) + "\n";
            // The message is escaped and encoded like standard output, so both streams share one
            // encoding.
            ending.err = options.gbk ? Utf8ToGbk(line) : line;
        }
    } catch (const UsageError& error) {
        ending.exitCode = 2;
        // The command's name prefixes the message, e.g. "tarnvik-cli day: missing DATE".
        ending.err = "tarnvik-cli " + std::string(command->name) + ": " +
                     EscapeControls(error.what()) + "\n";
    }
    return ending;
}

}  // namespace

bool WantsHelp(Arguments arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

// Only the first occurrence counts, and its value is whatever argument follows, even another
// option. Both are erased, so {"--from","2024-01-01","X"} leaves {"X"} with value "2024-01-01".
bool TakeOption(std::vector<std::string>& arguments, std::string_view name, std::string& value) {
    const auto it = std::find(arguments.begin(), arguments.end(), name);
    if (it == arguments.end()) return false;
    if (std::next(it) == arguments.end())
        throw UsageError("option " + std::string(name) + " needs a value");
    value = *std::next(it);
    arguments.erase(it, std::next(it, 2));
    return true;
}

DateTime ParseDateArgument(const std::string& text) {
    const auto value = ParseIsoDateTime(text);
    if (!value)
        throw UsageError("'" + text +
                         "' is not a date (YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS)");
    return *value;
}

DateTime ParseCalendarDateArgument(const std::string& text) {
    const DateTime value = ParseDateArgument(text);
    // Only the day part is checked against the 1582 gap; the time of day plays no part.
    const CivilDate date = DecodeDate(value.day);
    if (CalendarKindOf(date.year, date.month, date.day) == CalendarKind::Skipped)
        throw UsageError("'" + text +
                         "' did not exist: the calendar went from 1582-10-04 to 1582-10-15");
    return value;
}

Ending RunWritingTo(std::span<const std::string> arguments, ByteSink& out) {
    OutputOptions options;
    std::vector<std::string> rest;
    // The flags count anywhere, even after the command name, and repeating them changes nothing.
    for (const std::string& argument : arguments) {
        if (argument == "--gbk")
            options.gbk = true;
        else if (argument == "--crlf")
            options.crlf = true;
        else
            rest.push_back(argument);
    }

    Ending ending;
    try {
        if (rest.empty()) {
            ending.exitCode = 2;
            ending.err = "tarnvik-cli: missing command (try --help)\n";
        } else if (rest.front() == "--help" || rest.front() == "-h") {
            std::string usage(kUsage);
            for (const Command& command : Commands())
                usage += Synopsis(command.usage);
            out.Write(usage);
        } else {
            ending = RunCommand(rest, options, out);
        }
        // Buffered bytes only meet the disk or the pipe here, so a full disk shows up now.
        out.Finish();
    } catch (const OutputLost& lost) {
        // This replaces any earlier ending, including a command's own exit status and message.
        ending.exitCode = 1;
        ending.err = LostOutputMessage(lost.what());
    }
    return ending;
}

Invocation Run(std::span<const std::string> arguments) {
    StringSink out;
    Ending ending = RunWritingTo(arguments, out);
    return {ending.exitCode, std::move(out.text()), std::move(ending.err)};
}

}  // namespace tarnvik::cli
