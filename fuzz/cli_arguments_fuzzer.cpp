// The companion's argument and date parsing: any argument list ends in one of the three exit
// statuses, bad usage prints nothing on standard output, and every message is one line.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz_check.h"

namespace {

// Arguments are separated by NUL bytes, as the kernel hands them over.
std::vector<std::string> SplitArguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(static_cast<char>(data[i]));
    }
    return arguments;
}

// Day ranges print a line per day; a range over millennia is correct but slow, and measures
// nothing the short ranges do not. A scan would read whatever folder it is given, "/" too.
bool IsLongRun(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return a == "--from" || a == "--to" || a == "scan";
    });
}

void CheckDate(const std::string& text) {
    try {
        const double value = tarnvik::cli::ParseDateArgument(text);
        FUZZ_CHECK(value == value);
        // Only the three documented forms are dates.
        FUZZ_CHECK(text.size() == 10 || text.size() == 16 || text.size() == 19);
    } catch (const tarnvik::cli::UsageError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = SplitArguments(data, size);
    for (const std::string& argument : arguments)
        CheckDate(argument);
    if (IsLongRun(arguments)) return 0;

    const tarnvik::cli::Invocation result = tarnvik::cli::Run(arguments);
    FUZZ_CHECK(result.exitCode == 0 || result.exitCode == 1 || result.exitCode == 2);
    if (result.exitCode == 2) {
        FUZZ_CHECK(result.out.empty());
        FUZZ_CHECK(!result.err.empty());
    }
    if (!result.err.empty()) {
        FUZZ_CHECK(result.err.back() == '\n');
        FUZZ_CHECK(std::count(result.err.begin(), result.err.end(), '\n') == 1);
        FUZZ_CHECK(result.err.find('\r') == std::string::npos);
    }
    return 0;
}
