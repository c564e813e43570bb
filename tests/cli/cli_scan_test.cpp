/*
 * Runs the scan command over a planted market that the scan tests' helper writes into the scratch
 * folder, and checks the listed lines, the summary on stderr and the failures. Each listed line is
 * a file's code followed by tab-separated fields; stocks built from the same prices share
 * kSwingUpLine. The summary counts scanned, listed and skipped files and names the first skipped
 * file with the reader's own message. Bad usage exits 2 with one line; a folder that cannot be
 * scanned exits 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../scan/planted_market.h"
#include "../support/scratch_dir.h"
#include "cli/cli.h"
#include "quotes/quotes_reader.h"

namespace tarnvik::cli {
namespace {

namespace fs = std::filesystem;

// Each test plants into a folder named for it, so no test reads files another wrote.
std::string PlantedFolder(const std::string& name) {
    const fs::path folder = fs::path(tarnvik::test::ScratchDir()) / ("cli_scan_" + name);
    test::WritePlantedMarket(folder);
    return folder.string();
}

Invocation RunWith(std::vector<std::string> arguments) {
    return Run(arguments);
}

// The tail shared by the planted stocks with identical swings; the stock code goes in front.
const std::string kSwingUpLine =
    "\t2024-03-08\t16.2\tH\t2024-03-01\t0.382\t16.180\t0.12\t2024-03-14\t4\n";

TEST(CliScan, ListsThePlantedStocksInPathOrder) {
    const std::string folder = PlantedFolder("planted");
    const Invocation r = RunWith({"scan", folder, "--zigzag", "10"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(
        r.out,
        "sh600009" + kSwingUpLine + "SH600000" + kSwingUpLine +
            "sh510300\t2024-03-08\t1.62\tH\t2024-03-01\t0.382\t1.618\t0.12\t2024-03-14\t4\n"
            "sh600001" +
            kSwingUpLine +
            "sz000002\t2024-03-08\t11.95\tL\t2024-03-01\t0.191\t11.910\t0.33\t2024-03-14\t4\n");
    // The expected error is taken from ReadQuotes on the same bytes, so a change to the reader's
    // wording does not break this test.
    EXPECT_EQ(r.err, "scanned 11 files, listed 5, skipped 3: " + folder +
                         "/notes.day: " + ReadQuotes(test::kNotQuotes, "notes.day").error + "\n");

    // Six weekdays take in the window of Friday 03-22 after Thursday 03-14.
    const Invocation six = RunWith({"scan", folder + "/sh/", "--zigzag", "10", "--within", "6",
                                    "--near", "0.5", "--command", "fibonacci"});
    // Only the sh subfolder, given with a trailing slash, is scanned: 4 files, all listed,
    // sh600006 only with the longer window.
    EXPECT_EQ(
        six.out,
        "SH600000" + kSwingUpLine +
            "sh510300\t2024-03-08\t1.62\tH\t2024-03-01\t0.382\t1.618\t0.12\t2024-03-14\t4\n"
            "sh600001" +
            kSwingUpLine +
            "sh600006\t2024-03-14\t16.2\tH\t2024-03-01\t0.382\t16.180\t0.12\t2024-03-22\t6\n");
    EXPECT_EQ(six.err, "scanned 4 files, listed 4, skipped 0\n");
    // Nearer than the 0.12 % of the close: none.
    EXPECT_EQ(RunWith({"scan", folder, "--zigzag", "10", "--near", "0.1"}).out, "");
    // --crlf applies to the listed lines.
    EXPECT_EQ(RunWith({"--crlf", "scan", folder + "/sz", "--zigzag", "10"}).out,
              "sz000002\t2024-03-08\t11.95\tL\t2024-03-01\t0.191\t11.910\t0.33\t2024-03-14\t4\r\n");
}

TEST(CliScan, FolderThatCannotBeScanned) {
    const std::string folder = PlantedFolder("missing");
    struct Case {
        std::string folder;
        std::string err;
    };
    // A path that does not exist and a path to a file both exit 1 with nothing listed.
    const Case cases[] = {
        {folder + "/nowhere", "无法读取 " + folder + "/nowhere: 文件夹不存在\n"},
        {folder + "/notes.day", "无法读取 " + folder + "/notes.day: 这是一个文件, 不是文件夹\n"},
    };
    for (const Case& c : cases) {
        const Invocation r = RunWith({"scan", c.folder, "--zigzag", "10"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // An empty folder is no error: exit 0 and a summary of zeros.
    fs::create_directories(folder + "/empty");
    const Invocation empty = RunWith({"scan", folder + "/empty", "--zigzag", "10"});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "scanned 0 files, listed 0, skipped 0\n");
}

TEST(CliScan, BadUsage) {
    const std::string folder = PlantedFolder("usage");
    // Scan needs --zigzag and exactly one folder; --zigzag must lie above 0 and below 100,
    // --within be a whole number of 0 or more, --near a finite plain number of 0 or more, and
    // --command a single focal name; --unit is refused.
    const std::vector<std::vector<std::string>> cases = {
        {"scan", folder},
        {"scan", "--zigzag", "10"},
        {"scan", folder, folder, "--zigzag", "10"},
        {"scan", folder, "--zigzag", "0"},
        {"scan", folder, "--zigzag", "100"},
        {"scan", folder, "--zigzag", "ten"},
        {"scan", folder, "--zigzag", "10", "--within", "-1"},
        {"scan", folder, "--zigzag", "10", "--within", "1.5"},
        {"scan", folder, "--zigzag", "10", "--within", ""},
        {"scan", folder, "--zigzag", "10", "--near", "-1"},
        {"scan", folder, "--zigzag", "10", "--near", "inf"},
        {"scan", folder, "--zigzag", "10", "--near", "nan"},
        {"scan", folder, "--zigzag", "10", "--near", "1%"},
        {"scan", folder, "--zigzag", "10", "--near"},
        {"scan", folder, "--zigzag", "10", "--command", "wave"},
        {"scan", folder, "--zigzag", "10", "--command", "fibonacci", "lucas"},
        {"scan", folder, "--zigzag", "10", "--unit", "0.01"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const Invocation r = RunWith(arguments);
        std::string shown;
        for (const std::string& a : arguments)
            shown += a + " ";
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_TRUE(r.err.starts_with("tarnvik-cli scan: ")) << shown << r.err;
        // The only newline is the last character, so the message is one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << r.err;
    }
}

}  // namespace
}  // namespace tarnvik::cli
