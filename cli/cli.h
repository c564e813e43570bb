#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "platform/date_value.h"

namespace tarnvik::cli {

// Bad usage: the message goes to standard error and the program exits with 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What one command produced: the log lines for standard output, or the message the window
// would have shown (exit status 1).
struct CommandResult {
    int exitCode = 0;
    std::vector<std::string> lines;
    std::string message;
    // A file format with its own encoding and line ends, written as it is instead of lines.
    std::optional<std::string> document;
};

using Arguments = std::span<const std::string>;

// Takes a command's log lines one at a time, as it computes them (UTF-8, without line ends).
class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual void Add(std::string_view line) = 0;
};

struct Command {
    std::string_view name;
    std::string_view usage;  // the usage text, first line "tarnvik-cli NAME ..."
    CommandResult (*run)(Arguments arguments);
    // Instead of `run`, for a command whose output can be long (a line per bar or per day): it
    // hands each line to the sink as it goes, so its output is never held whole, and leaves
    // CommandResult::lines empty. It checks every argument before its first line: bad usage
    // prints nothing.
    CommandResult (*stream)(Arguments arguments, LineSink& lines) = nullptr;
};

// Every command of the companion, in the order the usage lists them.
std::span<const Command> Commands();

// Output settings shared by all commands.
struct OutputOptions {
    bool gbk = false;
    bool crlf = false;
};

struct Invocation {
    int exitCode = 0;
    std::string out;  // bytes for standard output
    std::string err;  // bytes for standard error
};

// Runs the companion on its arguments (without the program name) and returns what it prints.
Invocation Run(std::span<const std::string> arguments);

// How a run ended: its exit status and what it prints on standard error.
struct Ending {
    int exitCode = 0;
    std::string err;
};

// Runs the companion as Run does, but hands standard output's bytes to `out` as they are
// produced. Output that cannot be written ends the run: exit status 1 and one line saying why.
Ending RunWritingTo(std::span<const std::string> arguments, ByteSink& out);

// True when the arguments ask for help ("--help" or "-h").
bool WantsHelp(Arguments arguments);

// Reads the value of an option "--name VALUE"; throws UsageError when the value is missing.
// Returns false when the option does not occur.
bool TakeOption(std::vector<std::string>& arguments, std::string_view name, std::string& value);

// Reads a DATE argument (YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, years 1 to 9999)
// as a day with its time of day; throws UsageError for anything else.
DateTime ParseDateArgument(const std::string& text);

// A DATE argument as the calendar reads it: Julian before 1582-10-15, so the ten days the
// reform skipped (1582-10-05..14) never existed and are bad usage as well.
DateTime ParseCalendarDateArgument(const std::string& text);

}  // namespace tarnvik::cli
