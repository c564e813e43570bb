#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

std::size_t CountLines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The general help lists every form of every command in full, as the companion's manual does.
TEST(CliHelp, ListsEveryCommandInFull) {
    const std::string help = cli::Run(std::vector<std::string>{"--help"}).out;
    for (const char* synopsis : {
             "tarnvik-cli price down|up|resistance|support [--high TEXT] [--low TEXT] "
             "[--decimals 2|4]",
             "tarnvik-cli project index",
             "tarnvik-cli project stock DATE",
             "tarnvik-cli project wave START END",
             "tarnvik-cli project fibonacci|lucas|spiral|carolan|solar-month FOCAL",
             "tarnvik-cli lunar DATE [DATE ...]",
             "tarnvik-cli lunar --from DATE --to DATE",
             "tarnvik-cli terms YEAR",
             "tarnvik-cli day DATE",
             "tarnvik-cli month YYYY-MM",
         })
        EXPECT_NE(help.find("\n  " + std::string(synopsis) + "\n"), std::string::npos) << synopsis;
    EXPECT_EQ(help.find("| \n"), std::string::npos) << help;  // no form cut off
}

TEST(CliProject, EveryProjectionPrintsItsLines) {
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
    EXPECT_NE(wave.out.find("第 1 时间位为 2013年06月05日  距起点  19.10天 （0.191黄金位）\n"),
              std::string::npos);
}

TEST(CliProject, BadUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"project"},
        {"project", "tomorrow"},
        {"project", "stock"},
        {"project", "stock", "2013-13-01"},
        {"project", "stock", "2013-05-17", "2013-05-18"},
        {"project", "wave", "2013-05-17"},
        {"project", "index", "2013-05-17"},
        {"project", "lucas", "17.5.2013"},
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
