#include "cli/cli.h"

#include <algorithm>

#include "calendar/day_arithmetic.h"
#include "cli/one_line.h"
#include "platform/date_value.h"
#include "platform/gbk.h"

namespace tarnvik::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: tarnvik-cli [--gbk] [--crlf] COMMAND [ARGUMENTS]\n"
    "Prints what the Tarnvik window computes, one log line per line.\n"
    "  --gbk   write GBK bytes instead of UTF-8\n"
    "  --crlf  end lines with CR LF\n"
    "Commands:\n";

std::string Encode(const std::vector<std::string>& lines, const OutputOptions& options) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += options.crlf ? "\r\n" : "\n";
    }
    return options.gbk ? Utf8ToGbk(text) : text;
}

// A command's usage opens with its synopsis, one "tarnvik-cli ..." line per form; the indented
// explanation follows.
std::string Synopsis(std::string_view usage) {
    std::string lines;
    while (usage.starts_with("tarnvik-cli ")) {
        const std::size_t end = std::min(usage.find('\n'), usage.size());
        lines += "  " + std::string(usage.substr(0, end)) + "\n";
        usage.remove_prefix(std::min(end + 1, usage.size()));
    }
    return lines;
}

}  // namespace

bool WantsHelp(Arguments arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

bool TakeOption(std::vector<std::string>& arguments, std::string_view name, std::string& value) {
    const auto it = std::find(arguments.begin(), arguments.end(), name);
    if (it == arguments.end()) return false;
    if (std::next(it) == arguments.end())
        throw UsageError("option " + std::string(name) + " needs a value");
    value = *std::next(it);
    arguments.erase(it, std::next(it, 2));
    return true;
}

double ParseDateArgument(const std::string& text) {
    const auto value = ParseIsoDateTime(text);
    if (!value)
        throw UsageError("'" + text +
                         "' is not a date (YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS)");
    return *value;
}

double ParseCalendarDateArgument(const std::string& text) {
    const double value = ParseDateArgument(text);
    const CivilDate date = DecodeDate(value);
    if (CalendarKindOf(date.year, date.month, date.day) == CalendarKind::Skipped)
        throw UsageError("'" + text +
                         "' did not exist: the calendar went from 1582-10-04 to 1582-10-15");
    return value;
}

Invocation Run(std::span<const std::string> arguments) {
    OutputOptions options;
    std::vector<std::string> rest;
    for (const std::string& argument : arguments) {
        if (argument == "--gbk")
            options.gbk = true;
        else if (argument == "--crlf")
            options.crlf = true;
        else
            rest.push_back(argument);
    }

    Invocation result;
    if (rest.empty()) {
        result.exitCode = 2;
        result.err = "tarnvik-cli: missing command (try --help)\n";
        return result;
    }
    if (rest.front() == "--help" || rest.front() == "-h") {
        result.out = kUsage;
        for (const Command& command : Commands())
            result.out += Synopsis(command.usage);
        return result;
    }

    const auto command = std::find_if(Commands().begin(), Commands().end(),
                                      [&](const Command& c) { return c.name == rest.front(); });
    if (command == Commands().end()) {
        result.exitCode = 2;
        result.err =
            "tarnvik-cli: unknown command '" + EscapeControls(rest.front()) + "' (try --help)\n";
        return result;
    }

    const Arguments commandArguments(rest.data() + 1, rest.size() - 1);
    if (WantsHelp(commandArguments)) {
        result.out = std::string(command->usage);
        return result;
    }
    try {
        const CommandResult outcome = command->run(commandArguments);
        if (outcome.document && (options.gbk || options.crlf))
            throw UsageError("--gbk and --crlf do not apply to a file format (--ics, --csv)");
        result.exitCode = outcome.exitCode;
        result.out = outcome.document ? *outcome.document : Encode(outcome.lines, options);
        if (!outcome.message.empty()) {
            const std::string line = EscapeControls(outcome.message) + "\n";
            result.err = options.gbk ? Utf8ToGbk(line) : line;
        }
    } catch (const UsageError& error) {
        result.exitCode = 2;
        result.out.clear();
        result.err = "tarnvik-cli " + std::string(command->name) + ": " +
                     EscapeControls(error.what()) + "\n";
    }
    return result;
}

}  // namespace tarnvik::cli
