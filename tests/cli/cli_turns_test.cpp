/*
 * Checks the turns and score commands on a CSV of swings and a small day file. turns prints each
 * confirmed zigzag pivot as its date, L or H, price and the date of the bar that confirmed it;
 * score prints one line per projection command with figures from how its projected windows meet
 * those pivots. Both accept the bar options --period, --adjust and --unit, and exit 1 for an
 * unreadable file and 2, with one stderr line, for bad usage.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../quotes/quotes_fixtures.h"
#include "../support/scratch_dir.h"
#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

// The path is passed as a narrow string; the names written here are all ASCII.
std::string WriteFixture(const std::string& name, const std::string& bytes) {
    const std::string path = tarnvik::test::ScratchDir() + "cli_turns_" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

Invocation RunWith(std::vector<std::string> arguments) {
    return Run(arguments);
}

// A 10 % zigzag turns at bar 0 (low 10, confirmed by the 11.00 of Jan 3), bar 5 (high 12,
// confirmed by the 10.80 of Jan 11) and bar 12 (low 9.5, confirmed by the 10.50 of Jan 19);
// no bar on Jan 10.
const std::string kSwings =
    "Date,Open,High,Low,Close,Volume\n"
    "2024-01-01,10.0,10.2,10.0,10.2,100\n"
    "2024-01-02,10.1,10.5,10.1,10.5,100\n"
    "2024-01-03,10.4,11.0,10.4,11.0,100\n"
    "2024-01-04,11.0,11.5,11.0,11.5,100\n"
    "2024-01-05,11.3,11.8,11.3,11.8,100\n"
    "2024-01-08,11.6,12.0,11.6,12.0,100\n"
    "2024-01-09,11.2,11.9,11.2,11.9,100\n"
    "2024-01-11,10.8,11.3,10.8,11.3,100\n"
    "2024-01-12,10.5,10.9,10.5,10.9,100\n"
    "2024-01-15,10.2,10.6,10.2,10.6,100\n"
    "2024-01-16,10.0,10.3,10.0,10.3,100\n"
    "2024-01-17,9.8,10.1,9.8,10.1,100\n"
    "2024-01-18,9.5,10.0,9.5,10.0,100\n"
    "2024-01-19,9.9,10.5,9.9,10.5,100\n";

TEST(CliTurns, ConfirmedPivotsInDateOrder) {
    const std::string path = WriteFixture("swings.csv", kSwings);
    const Invocation r = RunWith({"turns", path, "--zigzag", "10"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // At 10 % the thresholds are 10 × 1.1 = 11.0, 12 × 0.9 = 10.8 and 9.5 × 1.1 = 10.45, first met
    // on Jan 3, 11 and 19. At 15 % they are 11.5, met Jan 4, and 10.2, met Jan 15; 9.5 × 1.15 =
    // 10.925 is never reached, as no later price exceeds 10.5.
    EXPECT_EQ(r.out,
              "2024-01-01\tL\t10\t2024-01-03\n"
              "2024-01-08\tH\t12\t2024-01-11\n"
              "2024-01-18\tL\t9.5\t2024-01-19\n");
    // A wider threshold confirms later, and the last low not at all.
    EXPECT_EQ(RunWith({"--crlf", "turns", "--zigzag", "15", path}).out,
              "2024-01-01\tL\t10\t2024-01-04\r\n2024-01-08\tH\t12\t2024-01-15\r\n");
}

TEST(CliTurns, WeeklyBarsFromTheSharedBarOptions) {
    // Weeks of Jan 5, 12 and 19: the week's high 12.0 stands between lows 10.0 and 9.5.
    const std::string path = WriteFixture("swings_weekly.csv", kSwings);
    // Weekly bars are dated by the week's last bar: Jan 5, 12 and 19.
    const Invocation r = RunWith({"turns", path, "--zigzag", "10", "--period", "week"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2024-01-05\tL\t10\t2024-01-12\n2024-01-12\tH\t12\t2024-01-19\n");
    // score refuses a period other than day, week or month, and turns refuses --adjust forward
    // without --events, as quotes does.
    EXPECT_EQ(RunWith({"score", path, "--zigzag", "10", "--period", "year"}).exitCode, 2);
    EXPECT_EQ(RunWith({"turns", path, "--zigzag", "10", "--adjust", "forward"}).exitCode, 2);
}

TEST(CliTurns, PricesInTheFilesUnit) {
    // Prices in hundredths: 500 and 550 are 5 and 5.5, a 10 % move a 5 % zigzag turns on; --unit
    // 0.001 reads the same records as 0.5 and 0.55.
    const std::string path =
        WriteFixture("sh600000.day", test::DayFileBytes({{20240102, 500, 500, 500, 500, 0, 100},
                                                         {20240103, 550, 550, 550, 550, 0, 100},
                                                         {20240104, 500, 500, 500, 500, 0, 100}}));
    EXPECT_EQ(RunWith({"turns", path, "--zigzag", "5"}).out,
              "2024-01-02\tL\t5\t2024-01-03\n2024-01-03\tH\t5.5\t2024-01-04\n");
    EXPECT_EQ(RunWith({"turns", path, "--zigzag", "5", "--unit", "0.001"}).out,
              "2024-01-02\tL\t0.5\t2024-01-03\n2024-01-03\tH\t0.55\t2024-01-04\n");
}

TEST(CliScore, OneLinePerCommand) {
    const std::string path = WriteFixture("swings.csv", kSwings);
    // Worked by hand in the score's own tests: the windows cover 9 of the 11 bars after the
    // first confirmation, and one of the two turns there.
    Invocation r =
        RunWith({"score", path, "--zigzag", "10", "--tolerance", "1", "--command", "fibonacci"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // 50.0 is one hit of two turns and 81.8 is 9 of 11 bars covered; the next column matches their
    // ratio, 50.0 / 81.8 ≈ 0.61.
    EXPECT_EQ(r.out, "fibonacci\t3\t2\t1\t50.0\t81.8\t0.61\t0.9669\n");
    r = RunWith({"score", path, "--zigzag", "10", "--tolerance", "0", "--command", "fibonacci"});
    // With no tolerance the windows cover 6 of the 11 bars, 54.5, and hit neither turn.
    EXPECT_EQ(r.out, "fibonacci\t3\t2\t0\t0.0\t54.5\t0.00\t1.0000\n");

    // All five by default, in the page's order; named ones in the order named.
    r = RunWith({"score", path, "--zigzag", "10"});
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::string> names;
    // Takes the text before the first tab of each line; the newline ending the last line moves at
    // to out.size() and ends the loop.
    for (std::size_t at = 0; at < r.out.size(); at = r.out.find('\n', at) + 1)
        names.push_back(r.out.substr(at, r.out.find('\t', at) - at));
    EXPECT_EQ(names,
              (std::vector<std::string>{"fibonacci", "lucas", "spiral", "carolan", "solar-month"}));
    // Solar-month and lucas project nothing inside these three weeks.
    r = RunWith({"score", "--command", "solar-month", "lucas", "--zigzag", "10", path, "--command",
                 "fibonacci", "--tolerance", "99999999999999999999"});
    // --command may repeat and take several names, and lines follow the naming order. A tolerance
    // beyond any 64-bit integer is accepted; fibonacci then covers every bar and hits both turns,
    // while solar-month and lucas cover nothing and show a dash for the ratio.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "solar-month\t3\t2\t0\t0.0\t0.0\t-\t1.0000\n"
              "lucas\t3\t2\t0\t0.0\t0.0\t-\t1.0000\n"
              "fibonacci\t3\t2\t2\t100.0\t100.0\t1.00\t1.0000\n");
}

TEST(CliScore, WithoutTurnsFiguresAreDashes) {
    const std::string path = WriteFixture("flat.csv",
                                          "Date,Open,High,Low,Close,Volume\n"
                                          "2024-01-02,10,10,10,10,100\n"
                                          "2024-01-03,10,10,10,10,100\n");
    // Flat prices give no turn at 8 %, so every figure after the counts prints as a dash.
    const Invocation r = RunWith({"score", path, "--zigzag", "8", "--command", "carolan"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "carolan\t0\t0\t0\t-\t-\t-\t-\n");
}

// Pairs an argument list with the exact stderr line it must produce.
struct BadUsage {
    std::vector<std::string> arguments;
    std::string message;
};

TEST(CliTurnsAndScore, BadUsageIsOneLineAndExit2) {
    const std::string path = WriteFixture("swings.csv", kSwings);
    // Each message names the command and the faulty option or argument and quotes any refused
    // value; a newline inside a value is shown escaped, so the message stays one line.
    const std::vector<BadUsage> cases = {
        {{"turns", path}, "tarnvik-cli turns: missing --zigzag PCT\n"},
        {{"turns", "--zigzag", "8"}, "tarnvik-cli turns: missing FILE\n"},
        {{"turns", path, "other", "--zigzag", "8"},
         "tarnvik-cli turns: unexpected argument 'other'\n"},
        {{"turns", path, "--zigzag"}, "tarnvik-cli turns: option --zigzag needs a value\n"},
        {{"turns", path, "--zigzag", "8", "--unit", "0.1"},
         "tarnvik-cli turns: --unit must be 0.01 or 0.001, not '0.1'\n"},
        {{"score", path, "--zigzag", "8", "--tolerance", "-1"},
         "tarnvik-cli score: --tolerance must be a whole number of bars, 0 or more, not '-1'\n"},
        {{"score", path, "--zigzag", "8", "--command", "wave"},
         "tarnvik-cli score: --command names fibonacci, lucas, spiral, carolan or solar-month, "
         "not 'wave'\n"},
        {{"score", path, "--zigzag", "8", "--command", "--tolerance", "1"},
         "tarnvik-cli score: option --command needs a name\n"},
        {{"score", path, "--zigzag", "8", "--command", "lucas", "--command", "lucas"},
         "tarnvik-cli score: command 'lucas' named twice\n"},
        {{"score", path, "--zigzag", "8\n"},
         "tarnvik-cli score: --zigzag must be a percentage above 0 and below 100, not '8\\n'\n"},
    };
    for (const BadUsage& c : cases) {
        const Invocation r = RunWith(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
    // Percentages and tolerances that are not one.
    for (const std::string percent : {"0", "100", "-5", "nan", "inf", "abc", "", "8%", "1e1"}) {
        const Invocation r = RunWith({"turns", path, "--zigzag", percent});
        EXPECT_EQ(r.exitCode, 2) << percent;
        EXPECT_EQ(r.err,
                  "tarnvik-cli turns: --zigzag must be a percentage above 0 and below 100, "
                  "not '" +
                      percent + "'\n");
    }
    // Tolerances must be plain digits: no fraction, sign, letters, empty value or trailing space.
    for (const std::string tolerance : {"1.5", "+1", "x", "", "2 "}) {
        const Invocation r = RunWith({"score", path, "--zigzag", "8", "--tolerance", tolerance});
        EXPECT_EQ(r.exitCode, 2) << tolerance;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliTurnsAndScore, UnreadableFileExit1) {
    const std::string path = tarnvik::test::ScratchDir() + "cli_turns_missing.csv";
    // A missing file exits 1 for both commands; rfind at position 0 checks that err begins with
    // the reading error's prefix.
    for (const std::string command : {"turns", "score"}) {
        const Invocation r = RunWith({command, path, "--zigzag", "8"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("无法读取 " + path + ": ", 0), 0u) << r.err;
    }
}

}  // namespace
}  // namespace tarnvik::cli
