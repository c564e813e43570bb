/*
 * Drives the lunar and terms subcommands through cli::Run and compares each invocation's exit
 * code, stdout and stderr with exact text. Lunar is checked on single dates with time parts, and
 * on ranges that include the 1582 gap and a two-century run written with --crlf. Terms is checked
 * on a year's 24 lines and on years whose first term falls in the previous December. A table of
 * bad invocations must each exit 2 with one error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

// Lets a braced list of string literals become the vector that Run receives.
Invocation RunWith(std::vector<std::string> arguments) {
    return Run(arguments);
}

TEST(CliLunar, OneLinePerDate) {
    // Time parts after T are accepted, and the line shows only the date; a date the conversion
    // does not cover, 2101-01-01 here, prints a dash in place of the fields and the run still
    // exits 0.
    const Invocation r = RunWith({"lunar", "2024-02-10", "2023-03-22T23:59", "1582-10-04",
                                  "2101-01-01", "0001-01-01T12:00:00"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "2024-02-10\t2024\t1\t0\t1\n"
              "2023-03-22\t2023\t2\t1\t1\n"
              "1582-10-04\t1582\t9\t0\t18\n"
              "2101-01-01\t-\n"
              "0001-01-01\t0\t11\t0\t19\n");
}

TEST(CliLunar, Range) {
    // --to may come before --from; each day of the range, both ends included, gets one line in
    // date order.
    Invocation r = RunWith({"lunar", "--to", "2025-04-28", "--from", "2025-04-26"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "2025-04-26\t2025\t3\t0\t29\n"
              "2025-04-27\t2025\t3\t0\t30\n"
              "2025-04-28\t2025\t4\t0\t1\n");

    // The calendar went from 1582-10-04 straight to 1582-10-15.
    r = RunWith({"lunar", "--from", "1582-10-03", "--to", "1582-10-16"});
    EXPECT_EQ(r.out,
              "1582-10-03\t1582\t9\t0\t17\n"
              "1582-10-04\t1582\t9\t0\t18\n"
              "1582-10-15\t1582\t9\t0\t19\n"
              "1582-10-16\t1582\t9\t0\t20\n");

    r = RunWith({"--crlf", "lunar", "--from", "1901-01-01", "--to", "2100-12-31"});
    EXPECT_EQ(r.exitCode, 0);
    // One line per day: 200 years of 365 days plus 49 leap days (1904 to 2096, where 2000 is one
    // and 2100 is not) gives 73049, each ending in CRLF because --crlf precedes the subcommand.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 73049);
    EXPECT_TRUE(r.out.starts_with("1901-01-01\t1900\t11\t0\t11\r\n"));
    EXPECT_TRUE(r.out.ends_with("2100-12-31\t2100\t12\t0\t1\r\n"));
}

TEST(CliTerms, TwentyFourLines) {
    Invocation r = RunWith({"terms", "2024"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 24);
    EXPECT_TRUE(r.out.starts_with("1\t小寒\t01-06\t6.19938\n2\t大寒\t01-20\t"));
    EXPECT_NE(r.out.find("\n3\t立春\t02-04\t35.68431\n"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("\n24\t冬至\t12-21\t356.72085\n"));

    // The official day, though the moment lies a few minutes into the next.
    r = RunWith({"terms", "2083"});
    EXPECT_NE(r.out.find("\n3\t立春\t02-03\t35.00358\n"), std::string::npos);

    // A term before 1 January falls on a day of the previous December.
    r = RunWith({"--gbk", "terms", "1582"});
    // --gbk before the subcommand changes the encoding of the term names, so the expected bytes
    // here differ from the UTF-8 text of the other cases.
    EXPECT_TRUE(r.out.starts_with("1\t\xD0\xA1\xBA\xAE\t12-26\t-4.11296\n")) << "GBK 小寒";
    r = RunWith({"terms", "837"});
    EXPECT_TRUE(r.out.starts_with("1\t小寒\t12-31\t0.98972\n")) << r.out;
}

TEST(CliCalendar, BadUsageExitsTwoWithNothingOnStdout) {
    const std::vector<std::vector<std::string>> cases = {
        {"lunar"},
        {"lunar", "2024-13-01"},
        {"lunar", "2024-01-01", "soon"},
        {"lunar", "--from", "2024-01-01"},
        {"lunar", "--from", "2024-01-02", "--to", "2024-01-01"},
        {"lunar", "--from", "2024-01-01", "--to", "2024-01-02", "2024-01-03"},
        {"lunar", "--to"},
        {"lunar", "1582-10-05"},  // the ten days the reform skipped
        {"lunar", "1582-10-14T12:00"},
        {"lunar", "--from", "1582-10-10", "--to", "1582-10-20"},
        {"day", "1582-10-10"},
        {"terms"},
        {"terms", "20x4"},
        {"terms", "2024", "2025"},
        {"terms", "10000"},
    };
    // The argument count identifies the failing case; each case must leave stdout empty and write
    // exactly one error line that begins with the program name and the first argument.
    for (const auto& arguments : cases) {
        const Invocation r = RunWith(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.size();
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("tarnvik-cli " + arguments[0] + ": ")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(CliCalendar, Help) {
    EXPECT_TRUE(RunWith({"lunar", "--help"}).out.starts_with("tarnvik-cli lunar DATE"));
    EXPECT_TRUE(RunWith({"terms", "-h"}).out.starts_with("tarnvik-cli terms YEAR\n"));
    const std::string usage = RunWith({"--help"}).out;
    EXPECT_NE(usage.find("tarnvik-cli lunar"), std::string::npos);
    EXPECT_NE(usage.find("tarnvik-cli terms"), std::string::npos);
}

}  // namespace
}  // namespace tarnvik::cli
