/*
 * Checks the price command through cli::Run: its text output, the --gbk and --crlf forms, its own
 * messages with exit 1, usage errors with exit 2, and --help at the top level and on the command.
 * RunWith takes its arguments by value, so braced lists can be passed straight in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

Invocation RunWith(std::vector<std::string> arguments) {
    return Run(arguments);
}

TEST(CliPrice, PrintsTheLogLines) {
    const Invocation r = RunWith({"price", "down", "--high", "20", "--low", "10"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.starts_with(
        "〓〓〓〓〓〓〓〓〓〓高点下跌〓〓〓〓〓〓〓〓〓〓〓〓\n\n从当前高点   20   开始下跌:\n\n"));
    EXPECT_TRUE(r.out.ends_with("第  13  下跌阻力位  1.764 → 2.36\n\n"));
}

TEST(CliPrice, GbkAndCrlf) {
    const Invocation r =
        RunWith({"--gbk", "price", "support", "--crlf", "--high", "20", "--low", "1"});
    EXPECT_EQ(r.exitCode, 0);
    // In GBK, 〓 is the two bytes A1 FE, so the first byte pair shows the output was re-encoded.
    EXPECT_TRUE(r.out.starts_with("\xA1\xFE")) << "GBK 〓";
    EXPECT_TRUE(r.out.ends_with("\r\n\r\n"));
    // With --crlf no bare "\n\n" may remain, so every line break is CRLF.
    EXPECT_EQ(r.out.find("\n\n"), std::string::npos);
}

TEST(CliPrice, MessagesAndErrorsExitOne) {
    // Without --low the command prints its own message and exits 1, which is not a usage error.
    Invocation r = RunWith({"price", "up"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "低点不能为空！\n");

    r = RunWith({"price", "resistance", "--low", "1.2.3", "--decimals", "4"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "'1.2.3' is not a valid floating point value.\n");

    // An equal high and low ends silently: exit 0 and nothing on either stream.
    r = RunWith({"price", "down", "--high", "10", "--low", "10"});  // silent end
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST(CliPrice, BadUsageExitsTwoWithNothingOnStdout) {
    // Each case must count as bad usage: no command, an unknown command or direction, a flag
    // without a value, a missing --high, or a stray positional argument.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"price"},
        {"price", "sideways"},
        {"price", "down", "--high"},
        {"price", "down", "--decimals", "3"},
        {"price", "down", "extra", "--high", "1"},
    };
    for (const auto& arguments : cases) {
        const Invocation r = RunWith(arguments);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(r.out, "") << testing::PrintToString(arguments);
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(CliPrice, HelpOnEveryLevel) {
    // Help is printed on stdout with exit 0 both before and after the command name.
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"--help"}, {"price", "--help"}}) {
        const Invocation r = RunWith(arguments);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(r.out.find("tarnvik-cli price"), std::string::npos);
    }
}

}  // namespace
}  // namespace tarnvik::cli
