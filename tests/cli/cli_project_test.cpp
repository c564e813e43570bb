/*
 * Drives the command-line companion in process through cli::Run and checks the project command and
 * the general help. Each case builds an argument vector, runs it and inspects the Invocation's
 * out, err and exitCode. The help tests tie the usage text to the kDateCommands table and to the
 * help of score, scan and chart, so a row added to the table fails until both usages show it and
 * it runs. Projection output is pinned by line counts and by a few exact lines. Bad usage must
 * give exit code 2, nothing on stdout and exactly one line on stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "projections/date_commands.h"

namespace tarnvik::cli {
namespace {

// Counts newline characters, so a last line without one is not counted; the expected counts below
// are counts of terminated lines.
std::size_t CountLines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The general help lists every form of every command in full, as the companion's manual does.
TEST(CliHelp, ListsEveryCommandInFull) {
    const std::string help = cli::Run(std::vector<std::string>{"--help"}).out;
    // Each synopsis must stand on a line of its own, indented by two spaces and ended by a
    // newline, so a form wrapped over two lines or with a changed option fails.
    for (const char* synopsis : {
             "tarnvik-cli price down|up|resistance|support [--high TEXT] [--low TEXT] "
             "[--decimals 2|4]",
             "tarnvik-cli project index",
             "tarnvik-cli project stock DATE",
             "tarnvik-cli project wave START END",
             "tarnvik-cli project fibonacci|lucas|spiral|carolan|solar-month FOCAL",
             "tarnvik-cli project COMMAND ARGS... --ics [--remind]",
             "tarnvik-cli project COMMAND ARGS... --csv",
             "tarnvik-cli lunar DATE [DATE ...]",
             "tarnvik-cli lunar --from DATE --to DATE",
             "tarnvik-cli terms YEAR",
             "tarnvik-cli day DATE",
             "tarnvik-cli month YYYY-MM",
         })
        EXPECT_NE(help.find("\n  " + std::string(synopsis) + "\n"), std::string::npos) << synopsis;
    // A form wrapped after one of its alternatives would leave a line ending in a bar and a space.
    EXPECT_EQ(help.find("| \n"), std::string::npos) << help;  // no form cut off
}

// The usages name the commands of the table: each one by its name in the general help, with its
// caption in project's, and the focal ones wherever a command takes one. Each name runs.
TEST(CliHelp, NamesTheDateCommandsOfTheTable) {
    const std::string help = cli::Run(std::vector<std::string>{"--help"}).out;
    const std::string project = cli::Run(std::vector<std::string>{"project", "--help"}).out;
    for (const DateCommandRow& row : kDateCommands) {
        const std::string name(row.name);
        EXPECT_NE(help.find(name), std::string::npos) << name;
        EXPECT_NE(project.find("  " + name + ": " + std::string(row.caption)), std::string::npos)
            << name;
        std::vector<std::string> arguments = {"project", name};
        // Gives the command as many copies of one date as its row says it takes; index must take
        // none and wave two, since the bad-usage cases refuse index with a date and wave with one.
        arguments.insert(arguments.end(), static_cast<std::size_t>(row.dateCount), "2013-05-17");
        EXPECT_EQ(cli::Run(arguments).exitCode, 0) << name;
        // Only focal commands must also be named in the help of score, scan and chart.
        if (row.kind != DateCommandKind::kFocal) continue;
        for (const char* command : {"score", "scan", "chart"}) {
            // A companion built without Qt has no chart command.
            if (std::ranges::none_of(cli::Commands(),
                                     [&](const cli::Command& c) { return c.name == command; }))
                continue;
            EXPECT_NE(cli::Run(std::vector<std::string>{command, "--help"}).out.find(name),
                      std::string::npos)
                << command << " " << name;
        }
    }
}

TEST(CliProject, EveryProjectionPrintsItsLines) {
    // Golden line counts: any change to a projection's heading, spacing or number of dates changes
    // its count.
    const std::pair<std::vector<std::string>, std::size_t> cases[] = {
        {{"project", "index"}, 758},
        {{"project", "stock", "2013-05-17"}, 56},
        {{"project", "wave", "2013-05-17T18:44", "2013-08-25T18:44"}, 51},
        {{"project", "fibonacci", "2013-05-17T18:44"}, 76},
        {{"project", "lucas", "2013-05-17"}, 107},
        {{"project", "spiral", "2013-05-17"}, 86},
        {{"project", "carolan", "2013-05-17"}, 45},
        {{"project", "solar-month", "2013-05-17"}, 129},
    };
    for (const auto& [arguments, lines] : cases) {
        const Invocation r = cli::Run(arguments);
        EXPECT_EQ(r.exitCode, 0) << arguments[1] << r.err;
        EXPECT_EQ(CountLines(r.out), lines) << arguments[1];
    }
}

TEST(CliProject, TheTimeOfDayCarriesIntoTheDates) {
    const Invocation r =
        cli::Run(std::vector<std::string>{"project", "fibonacci", "2013-05-17T18:44"});
    EXPECT_NE(r.out.find("\nF 2 距焦点 1.00 天的时间为 2013年05月16日  星期四\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("\nF 2 距焦点 .00 天的时间为 2013年05月17日  星期五\n"),
              std::string::npos);
    const Invocation wave = cli::Run(
        std::vector<std::string>{"project", "wave", "2013-05-17T18:44", "2013-08-25T18:44"});
    // The span from 05-17 18:44 to 08-25 18:44 is 100 days, so the 0.191 level lies 19.10 days on:
    // 19 days after May 17 is June 5, and the extra 0.1 day (2.4 hours) added to 18:44 stays
    // within June 5.
    EXPECT_NE(wave.out.find("第 1 时间位为 2013年06月05日  距起点  19.10天 （0.191黄金位）\n"),
              std::string::npos);
}

// Before 1899-12-30 a time of day moves no date: whole days on from an early noon or a minute
// past midnight land on the days they land on from that midnight.
TEST(CliProject, TheTimeOfDayMovesNoEarlyDate) {
    // The noon start must give byte for byte the output of the bare date; 1900-01-03 lies 14 days
    // after 1899-12-20.
    const Invocation noon =
        cli::Run(std::vector<std::string>{"project", "stock", "1899-12-20T12:00"});
    EXPECT_EQ(noon.out, cli::Run(std::vector<std::string>{"project", "stock", "1899-12-20"}).out);
    EXPECT_NE(noon.out.find("\n1900 年 01月 03日 (农历 1899年 腊月 初三  星期三 )\n"),
              std::string::npos)
        << noon.out;
    const Invocation fibonacci =
        cli::Run(std::vector<std::string>{"project", "fibonacci", "1899-06-01T00:01"});
    // F18 is 2,584 days, and 2,584 days from 1899-06-01 is 1906-06-29, the date from midnight, so
    // the minute past midnight moved nothing.
    EXPECT_NE(fibonacci.out.find("\nF18 距焦点 2,584.00 天的时间为 1906年06月29日  星期五\n"),
              std::string::npos)
        << fibonacci.out;
}

// The export options go anywhere after the command and give the file instead of the lines.
TEST(CliProject, ExportsInsteadOfLines) {
    // The ics cases check only the opening lines. The csv case pins the UTF-8 byte-order mark, the
    // header row and the first event, which is the wave's 0.191 level on 2013-06-05, as in the
    // line output.
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {{"project", "carolan", "2013-05-17", "--ics"}, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"},
        {{"project", "--ics", "carolan", "2013-05-17", "--remind"}, "BEGIN:VCALENDAR\r\n"},
        {{"project", "wave", "--csv", "2013-05-17", "2013-08-25"},
         "\xEF\xBB\xBF日期,农历,星期,命令,标签\r\n2013-06-05,2013年 四月 "
         "廿七,星期三,波浪,0.191\r\n"},
    };
    for (const auto& [arguments, start] : cases) {
        const Invocation r = cli::Run(arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.out.starts_with(start)) << r.out.substr(0, 200);
        EXPECT_EQ(r.out.find("为焦点推算"), std::string::npos);  // the heading is no event
    }
    const std::string reminded =
        cli::Run(std::vector<std::string>{"project", "carolan", "2013-05-17", "--ics", "--remind"})
            .out;
    // --remind must add an alarm trigger one day before each event, written as an iCalendar
    // duration.
    EXPECT_NE(reminded.find("\r\nTRIGGER:-P1D\r\n"), std::string::npos);
}

// The days either side of the 1582 gap are projected as usual.
TEST(CliProject, TheDaysAroundTheCalendarReformExist) {
    // 1582-10-04 and 1582-10-15 are consecutive days across the Gregorian reform; both must run
    // and print the projection heading.
    for (const char* date : {"1582-10-04", "1582-10-15"}) {
        const Invocation r = cli::Run(std::vector<std::string>{"project", "fibonacci", date});
        EXPECT_EQ(r.exitCode, 0) << date << r.err;
        EXPECT_NE(r.out.find("为焦点推算"), std::string::npos);
    }
}

TEST(CliProject, BadUsage) {
    // Missing or unknown command, missing, extra or malformed dates, ics with csv, remind without
    // ics, a repeated option, an export with no command, and --gbk or --crlf combined with an
    // export are all refused.
    const std::vector<std::vector<std::string>> cases = {
        {"project"},
        {"project", "tomorrow"},
        {"project", "stock"},
        {"project", "stock", "2013-13-01"},
        {"project", "stock", "2013-05-17", "2013-05-18"},
        {"project", "wave", "2013-05-17"},
        {"project", "index", "2013-05-17"},
        {"project", "lucas", "17.5.2013"},
        {"project", "fibonacci", "2013-05-17", "--ics", "--csv"},
        {"project", "fibonacci", "2013-05-17", "--csv", "--remind"},
        {"project", "fibonacci", "2013-05-17", "--remind"},
        {"project", "fibonacci", "2013-05-17", "--ics", "--ics"},
        {"project", "--ics"},
        {"--gbk", "project", "index", "--ics"},
        {"--crlf", "project", "stock", "2013-05-17", "--csv"},
        // The ten days the calendar skipped in 1582, as lunar and day refuse them.
        {"project", "fibonacci", "1582-10-05"},
        {"project", "stock", "1582-10-14T09:30"},
        {"project", "wave", "1582-10-01", "1582-10-10"},
        {"project", "solar-month", "1582-10-08", "--ics"},
    };
    for (const auto& arguments : cases) {
        const Invocation r = cli::Run(arguments);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace tarnvik::cli
