// Faults around the companion's output: lost output must fail loudly, and every message on
// standard error stays one line whatever the arguments hold.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli.h"

// Declared so the spawned companion inherits the test's environment.
extern char** environ;

namespace tarnvik::cli {
namespace {

struct MessageCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    // The argument as the message must quote it, with control characters written as backslash
    // escapes.
    std::string escaped;  // must appear in the message
};

TEST(CliMessages, StayOnOneLine) {
    // Each argument holds a newline, carriage return, tab, ESC, DEL or the C1 next-line character
    // (bytes C2 85). The message must show these as escapes inside single quotes. The price cases
    // fail on their own checks and exit 1 rather than 2, and the escaping holds under --gbk as
    // well.
    const MessageCase cases[] = {
        {"unknown command", {"term\ns"}, 2, "'term\\ns'"},
        {"terminal escape", {"\x1B[2Jterms"}, 2, "'\\x1B[2Jterms'"},
        {"year", {"terms", "20\r\n24"}, 2, "'20\\r\\n24'"},
        {"date", {"day", "2024-01-01\t\x7F"}, 2, "'2024-01-01\\t\\x7F'"},
        {"next line (C1)", {"month", "2024-\xC2\x85"}, 2, "'2024-\\u0085'"},
        {"price box text", {"price", "down", "--high", "1\n2", "--low", "1"}, 1, "'1\\n2'"},
        {"price box text, GBK",
         {"--gbk", "price", "down", "--high", "a\nb", "--low", "1"},
         1,
         "'a\\nb'"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Invocation r = cli::Run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.err.ends_with('\n')) << r.err;
        EXPECT_NE(r.err.find(c.escaped), std::string::npos) << r.err;
        // Apart from the final newline, no byte below 0x20 may reach standard error.
        EXPECT_EQ(std::count_if(r.err.begin(), r.err.end() - 1,
                                [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }),
                  0);
    }
}

struct Outcome {
    // Stays -1 when the pipe or the spawn fails. A child killed by a signal is reported as 128
    // plus the signal number.
    int exitCode = -1;
    std::string err;
};

// Runs the real companion with its standard output set up by `stdoutSetup` and collects its
// standard error.
template <typename Setup>
Outcome RunProgram(const std::vector<std::string>& arguments, Setup stdoutSetup) {
    int errPipe[2];
    if (pipe(errPipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The caller's stdout actions are queued before the stderr ones, and the child applies the
    // actions in order.
    stdoutSetup(actions);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    // The child drops the read end, so only the parent reads the pipe.
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    // argv[0] is the program path. argv stays alive until posix_spawn returns, so the data()
    // pointers remain valid.
    std::vector<std::string> argv{TARNVIK_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TARNVIK_CLI, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading. Otherwise read never sees end of file
    // once the child exits.
    close(errPipe[1]);
    Outcome outcome;
    char buffer[4096];
    // Standard error is drained before waitpid, so a child writing more than the pipe holds cannot
    // stall.
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
        outcome.err.append(buffer, static_cast<std::size_t>(n));
    close(errPipe[0]);
    // When spawning fails there is no child to wait for, and exitCode stays -1.
    if (spawned != 0) return outcome;
    int status = 0;
    waitpid(pid, &status, 0);
    // For example, a child killed by SIGPIPE (13) reports 141.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

// Three ways standard output is lost: /dev/full fails every write, a pipe has no reader, or the
// descriptor is closed.
enum class Sink { kFullDisk, kClosedPipe, kClosedDescriptor };

TEST(CliLostOutput, FailsWithOneLineAndExitOne) {
    const std::vector<std::vector<std::string>> commands = {
        {"terms", "2024"},
        {"--help"},
        {"lunar", "--from", "1901-01-01", "--to", "2100-12-31"},  // far more than a pipe holds
        {"price", "down", "--high", "x", "--low",
         "1"},  // a command's own failure, output lost as well
    };
    for (const Sink sink : {Sink::kFullDisk, Sink::kClosedPipe, Sink::kClosedDescriptor}) {
        for (const auto& command : commands) {
            SCOPED_TRACE(static_cast<int>(sink));
            SCOPED_TRACE(command.front());
            // -1 marks that no pipe exists, so outPipe[1] is closed later only for kClosedPipe.
            int outPipe[2] = {-1, -1};
            if (sink == Sink::kClosedPipe) {
                ASSERT_EQ(pipe(outPipe), 0);
                close(outPipe[0]);  // nobody reads
            }
            const Outcome outcome = RunProgram(command, [&](posix_spawn_file_actions_t& a) {
                if (sink == Sink::kFullDisk)
                    posix_spawn_file_actions_addopen(&a, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
                else if (sink == Sink::kClosedPipe)
                    posix_spawn_file_actions_adddup2(&a, outPipe[1], STDOUT_FILENO);
                else
                    posix_spawn_file_actions_addclose(&a, STDOUT_FILENO);
            });
            // After the spawn the child is the only writer left on the pipe.
            if (outPipe[1] >= 0) close(outPipe[1]);
            // The price case fails on its bad --high before writing. It must therefore report its
            // own error with exit 1, not a lost-output message.
            const bool printsNothing = command.front() == "price";
            if (printsNothing) {
                EXPECT_EQ(outcome.exitCode, 1);  // its own message, nothing was lost
                EXPECT_NE(outcome.err.find("not a valid floating point value"), std::string::npos);
                continue;
            }
            EXPECT_EQ(outcome.exitCode, 1);
            // Every other command, --help included, must exit 1 with exactly one prefixed line
            // when its output cannot be written.
            EXPECT_TRUE(outcome.err.starts_with("tarnvik-cli: cannot write the output: "))
                << outcome.err;
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        }
    }
}

TEST(CliLostOutput, WrittenOutputSucceeds) {
    // /dev/null takes every write, so the same command succeeds. This shows the failures above
    // come from the sink.
    const Outcome outcome = RunProgram({"terms", "2024"}, [](posix_spawn_file_actions_t& a) {
        posix_spawn_file_actions_addopen(&a, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    });
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
}

}  // namespace
}  // namespace tarnvik::cli
