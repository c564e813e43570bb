// The companion's argument and date parsing: any argument list ends in one of the three exit
// statuses, bad usage prints nothing on standard output, and every message is one line.
//
// The commands read and write files named in their arguments, so the target works in a scratch
// folder of its own, made afresh and removed at the end, holding two small price files to read;
// arguments that name anything outside it (a path with a separator) are not run. Nothing there
// is a pipe or a device, and nothing the companion does makes one.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz_check.h"

namespace {

std::filesystem::path& ScratchFolder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
}

// A name outside the scratch folder, or the folder above it.
bool NamesAnotherFolder(const std::string& argument) {
    return argument.find_first_of("/\\") != std::string::npos || argument == "..";
}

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
        const tarnvik::DateTime value = tarnvik::cli::ParseDateArgument(text);
        FUZZ_CHECK(tarnvik::DecodeDate(value.day).year != 0);
        FUZZ_CHECK(value.millisecond >= 0 && value.millisecond < tarnvik::kMillisecondsPerDay);
        // Only the three documented forms are dates.
        FUZZ_CHECK(text.size() == 10 || text.size() == 16 || text.size() == 19);
    } catch (const tarnvik::cli::UsageError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "tarnvik-cli-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    ScratchFolder() = folder;
    std::atexit(RemoveScratchFolder);
    std::filesystem::current_path(folder);
    std::ofstream("q.csv") << "日期,开盘,最高,最低,收盘,成交量\n2024-01-02,10,11,9,10.5,100\n"
                              "2024-01-02,10.5,12,10,11,50\n2024-01-03,11,11,10,10,7\n";
    // One record of sh510300, a fund: 2024-01-02, prices in thousandths of a yuan (4.850 ...).
    constexpr unsigned char kRecord[32] = {
        0xE6, 0xD6, 0x34, 0x01, 0xF2, 0x12, 0, 0, 0x06, 0x13, 0, 0, 0xDE, 0x12, 0, 0,
        0xFC, 0x12, 0,    0,    0,    0,    0, 0, 0x64, 0,    0, 0, 0,    0,    0, 0};
    std::ofstream("sh510300.day", std::ios::binary)
        .write(reinterpret_cast<const char*>(kRecord), sizeof kRecord);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = SplitArguments(data, size);
    for (const std::string& argument : arguments)
        CheckDate(argument);
    if (IsLongRun(arguments)) return 0;
    if (std::any_of(arguments.begin(), arguments.end(), NamesAnotherFolder)) return 0;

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
