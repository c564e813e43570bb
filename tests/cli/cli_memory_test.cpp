// The real companion under an address-space limit: whatever file it is given (up to the 256 MB
// the readers accept), it needs less than three times the file's size, and output it prints
// line by line is never held whole.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../quotes/quotes_fixtures.h"
#include "platform/date_value.h"

namespace tarnvik::cli {
namespace {

constexpr std::uint64_t kMiB = 1 << 20;
constexpr std::uint64_t kFileBytes = 200 * kMiB;

struct Outcome {
    int exitCode = -1;
    std::string err;
};

// Runs the companion with at most `addressSpace` bytes of memory, standard output discarded.
Outcome RunLimited(const std::vector<std::string>& arguments, std::uint64_t addressSpace) {
    int errPipe[2];
    if (pipe(errPipe) != 0) return {};
    std::vector<std::string> argv{TARNVIK_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit limit{addressSpace, addressSpace};
        const int null = open("/dev/null", O_WRONLY);
        if (setrlimit(RLIMIT_AS, &limit) != 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0 ||
            dup2(errPipe[1], STDERR_FILENO) < 0)
            _exit(127);
        close(errPipe[0]);
        execv(TARNVIK_CLI, pointers.data());
        _exit(127);
    }
    close(errPipe[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
        outcome.err.append(buffer, static_cast<std::size_t>(n));
    close(errPipe[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

// Each day of the calendar in turn, from 0001-01-01, starting over after 9999-12-31.
class EveryDay {
  public:
    CivilDate Next() {
        const CivilDate date = date_;
        if (++date_.day > DaysInMonth(date_.year, date_.month)) {
            date_.day = 1;
            if (++date_.month > 12) {
                date_.month = 1;
                if (++date_.year > kMaxYear) date_.year = kMinYear;
            }
        }
        return date;
    }

  private:
    CivilDate date_{kMinYear, 1, 1};
};

// Writes at least `bytes` bytes to `path`, made of whole pieces made by `piece`.
void WriteFile(const std::string& path, std::uint64_t bytes,
               const std::function<void(std::string&)>& piece) {
    std::ofstream file(path, std::ios::binary);
    std::string chunk;
    for (std::uint64_t written = 0; written < bytes; written += chunk.size()) {
        chunk.clear();
        while (chunk.size() < kMiB)
            piece(chunk);
        file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
}

struct Case {
    const char* name;
    std::string file;  // in the scratch folder; empty for none
    std::function<void(std::string&)> piece;
    std::vector<std::string> arguments;  // FILE stands for the file's path
    std::uint64_t addressSpace;
    int exitCode;
    std::string err;  // FILE stands for the file's path
};

std::string Replaced(std::string text, const std::string& path) {
    if (const auto at = text.find("FILE"); at != std::string::npos) text.replace(at, 4, path);
    return text;
}

TEST(CliMemory, StaysBelowThreeTimesTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space";
#endif
    EveryDay days, rows;
    const Case cases[] = {
        // Split into fields it would take 8.6 GB.
        {"a line of commas",
         "commas.csv",
         [](std::string& s) { s.append(4096, ','); },
         {"quotes", "FILE"},
         3 * kFileBytes,
         1,
         "无法读取 FILE: 第 1 行: 行太长(超过 65536 字节), 不像是行情数据\n"},
        // More records than the calendar has days: the bars stay one per day.
        {"day records going round the calendar",
         "sh600000.day",
         [&](std::string& s) {
             const CivilDate d = days.Next();
             s += test::DayFileBytes(
                 {{static_cast<std::uint32_t>(d.year * 10000 + d.month * 100 + d.day), 1000, 1010,
                   990, 1005, 1e6f, 100000}});
         },
         {"quotes", "FILE"},
         3 * kFileBytes,
         0,
         ""},
        // The shortest rows there are, going round the calendar too.
        {"short text rows going round the calendar",
         "rows.csv",
         [&, header = true](std::string& s) mutable {
             if (std::exchange(header, false)) s += "Date,Open,High,Low,Close\n";
             char row[32];
             const CivilDate d = rows.Next();
             std::snprintf(row, sizeof row, "%04d%02d%02d,1,1,1,1\n", d.year, d.month, d.day);
             s += row;
         },
         {"quotes", "FILE"},
         3 * kFileBytes,
         0,
         ""},
        // Reading a file larger than the memory allowed fails with a message, not an abort.
        {"a file larger than the memory allowed",
         "commas.csv",
         [](std::string& s) { s.append(4096, ','); },
         {"quotes", "FILE"},
         150 * kMiB,
         1,
         "无法读取 FILE: 内存不足, 无法读取这个文件\n"},
        // Every day of the calendar printed, 3.65 million lines (250 MB held whole).
        {"lunar over the whole calendar",
         "",
         nullptr,
         {"lunar", "--from", "0001-01-01", "--to", "9999-12-31"},
         160 * kMiB,
         0,
         ""},
    };
    const std::filesystem::path scratch = TARNVIK_SCRATCH_DIR;
    std::filesystem::create_directories(scratch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (scratch / c.file).string();
        if (c.piece) WriteFile(path, kFileBytes, c.piece);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(Replaced(a, path));
        const Outcome outcome = RunLimited(arguments, c.addressSpace);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.err, Replaced(c.err, path));
        if (c.piece) std::filesystem::remove(path);
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace tarnvik::cli
