/*
 * Tests ScanDayFiles on listings made by ListDayFiles. The scan hands back one FileScan per listed
 * file through a callback, with either a skip reason or an optional signal, and returns ScanCounts
 * totals. Scan turns each callback into a Seen, so whole runs with different worker counts or stop
 * requests can be compared field by field. Fixtures are the hand-worked planted market or seeded
 * random walks with junk files, each written into a fresh scratch folder. The POSIX-only tests
 * cover pipes, symbolic links and a subfolder without read permission.
 */
#include "scan/market_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "../support/scratch_dir.h"
#include "planted_market.h"
#include "quotes/quotes_reader.h"

namespace tarnvik {
namespace {

namespace fs = std::filesystem;

// Deletes whatever a previous run left, so every test starts from an empty folder of its own under
// the scratch directory.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::path(tarnvik::test::ScratchDir()) / ("market_scan_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The 10 % reversal the planted market was worked out for; every other setting keeps its default.
ScanSettings TenPercent() {
    ScanSettings settings;
    settings.reversal = 0.10;
    return settings;
}

// What the caller saw of one file, in the order it saw them.
struct Seen {
    std::string path;
    // Empty unless the file was skipped, then the reason the scan reported.
    std::string skipped;
    bool signal = false;
    // Set only from a signal, so a file with no signal stays unlisted, with row 0 and distance 0.
    bool listed = false;
    std::size_t levelRow = 0;
    double distance = 0;
    // Defaulted equality lets two whole scans be compared with a single EXPECT_EQ.
    friend bool operator==(const Seen&, const Seen&) = default;
};

struct Scanned {
    std::vector<Seen> files;
    ScanCounts counts;
};

Scanned Scan(const DayFileListing& listing, const ScanControl& control = {},
             const ScanSettings& settings = TenPercent()) {
    Scanned scanned;
    // Entries are appended in callback order, so files records the order the caller was handed
    // results, which the tests compare with path order.
    scanned.counts = ScanDayFiles(
        listing, settings,
        [&](const FileScan& f) {
            // Aggregate initialisation fills path, reason and whether a signal exists; the
            // signal's details are copied only when one is present.
            Seen seen{f.entry->path, f.skipped, f.signal.has_value()};
            if (f.signal) {
                seen.listed = f.signal->listed;
                seen.levelRow = f.signal->level.row;
                seen.distance = f.signal->distancePercent;
            }
            scanned.files.push_back(seen);
        },
        control);
    return scanned;
}

DayFileListing ListOf(const fs::path& folder) {
    // A failed listing is reported but does not stop the test; the scan then runs on whatever
    // listing came back.
    DayFileListingResult listed = ListDayFiles(folder.string());
    EXPECT_TRUE(listed.ok()) << listed.error;
    return std::move(listed.listing);
}

ScanControl Workers(unsigned workers) {
    ScanControl control;
    control.workers = workers;
    return control;
}

std::vector<std::string> PathsOf(const std::vector<Seen>& files) {
    std::vector<std::string> paths;
    for (const Seen& f : files)
        paths.push_back(f.path);
    return paths;
}

TEST(MarketScan, PlantedStocksListedInPathOrder) {
    const fs::path folder = FreshFolder("planted");
    test::WritePlantedMarket(folder);
    const Scanned s = Scan(ListOf(folder));

    EXPECT_EQ(PathsOf(s.files), test::kPlantedOrder);
    std::vector<std::string> listed, skipped, unlisted;
    for (const Seen& f : s.files)
        (f.listed ? listed : !f.skipped.empty() ? skipped : unlisted).push_back(f.path);
    EXPECT_EQ(listed, (std::vector<std::string>{"sh-old/sh600009.day", "sh/lday/SH600000.DAY",
                                                "sh/lday/sh510300.day", "sh/lday/sh600001.day",
                                                "sz/lday/sz000002.day"}));
    EXPECT_EQ(skipped, (std::vector<std::string>{"notes.day", "sz/lday/sz000003.day",
                                                 "sz/lday/sz000004.day"}));
    EXPECT_EQ(unlisted, (std::vector<std::string>{"sh/lday/sh600006.day", "sz/lday/sz000005.day",
                                                  "sz/lday/sz000007.day"}));
    // Index 1 is sh-old/sh600009.day in kPlantedOrder, a file that was read, so it has no reason.
    EXPECT_EQ(s.files[1].skipped, "");
    // Index 7 is sz000003.day, written with no bytes.
    EXPECT_EQ(s.files[7].skipped, "文件是空的");
    // The reasons are the readers' own.
    EXPECT_EQ(s.files[0].skipped, ReadQuotes(test::kNotQuotes, "notes.day").error);
    // The last entry, sz000007.day, holds kOnePivot: one turn gives no signal at all.
    EXPECT_FALSE(s.files.back().signal);  // one turn only

    // The 11 files are 5 listed, 3 skipped and 3 unlisted; readme.txt, the .bak file and the .txt
    // file are not counted.
    EXPECT_EQ(s.counts.files, 11);
    EXPECT_EQ(s.counts.listed, 5);
    EXPECT_EQ(s.counts.skipped, 3);
    // notes.day sorts first, so it is also the first file skipped.
    EXPECT_EQ(s.counts.firstSkippedPath, "notes.day");
    EXPECT_EQ(s.counts.firstSkippedReason, s.files[0].skipped);
    EXPECT_FALSE(s.counts.stopped);
}

// Random walks of any length from none to 1,500 bars, with junk among them: plenty of files
// that finish out of turn.
fs::path WriteRandomMarket(const std::string& name, int files) {
    const fs::path folder = FreshFolder(name);
    // A fixed seed makes every call with the same count write the same market.
    std::mt19937 random(2024);
    for (int i = 0; i < files; ++i) {
        const std::string market = i % 3 == 0 ? "sz" : "sh";
        const std::string code = market + std::to_string(600000 + (i * 7919) % 100000);
        // Four subfolders per market give nested paths whose sorted order differs from the order
        // they were written in.
        const fs::path path = folder / market / ("g" + std::to_string(i % 4)) / (code + ".day");
        // Every seventeenth file, starting at index 5, is up to 499 random bytes instead of
        // quotes.
        if (i % 17 == 5) {
            test::WriteBytes(path, test::RandomBytes(static_cast<std::size_t>(random() % 500)));
            continue;
        }
        std::vector<test::DayRecord> records;
        // From 0 to 1,499 bars, so some files hold no records at all.
        const int bars = static_cast<int>(random() % 1500);
        int day = *TryEncodeDate(2015, 1, 5);
        double close = 1000 + random() % 3000;
        for (int b = 0; b < bars; ++b, day += 1) {
            // random() % 81 gives 0 to 80, and minus 40 gives −40 to +40 thousandths, so each
            // close moves by −4 % to +4 %; for example 80 turns 1000 into 1040.
            const double next = close * (1 + (static_cast<int>(random() % 81) - 40) / 1000.0);
            const CivilDate date = DecodeDate(day);
            const auto units = [](double price) {
                return static_cast<std::int32_t>(std::lround(price));
            };
            // The date is written as year·10000 + month·100 + day. Open is the previous close,
            // high sits 1 % above the larger of old and new close, and low 1 % below the smaller,
            // so open and close always lie within high and low.
            records.push_back(
                {static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day),
                 units(close), units(std::max(close, next) * 1.01),
                 units(std::min(close, next) * 0.99), units(next), 0, 100, 0});
            close = next;
        }
        test::WriteBytes(path, test::DayFileBytes(records));
    }
    return folder;
}

TEST(MarketScan, OrderAndResultsIndependentOfWorkers) {
    const DayFileListing listing = ListOf(WriteRandomMarket("workers", 160));
    // 160 entries shows that no two indices wrote the same path and that the random-byte files are
    // listed as well.
    ASSERT_EQ(listing.entries.size(), 160u);
    ScanSettings settings = TenPercent();
    settings.nearPercent = 3;  // list a good share
    settings.withinWeekdays = 20;
    const Scanned one = Scan(listing, Workers(1), settings);
    // Even with one worker, the callback order must already be path order.
    EXPECT_TRUE(std::is_sorted(one.files.begin(), one.files.end(),
                               [](const Seen& a, const Seen& b) { return a.path < b.path; }));
    EXPECT_GT(one.counts.listed, 0);
    EXPECT_GT(one.counts.skipped, 0);
    // Counts 2, 3, 8 and 0 must all reproduce the single-worker run exactly.
    for (const unsigned workers : {2u, 3u, 8u, 0u}) {
        const Scanned many = Scan(listing, Workers(workers), settings);
        // Seen carries path, reason and signal details, so every file's outcome must match, not
        // just the totals.
        EXPECT_EQ(many.files, one.files) << workers << " workers";
        EXPECT_EQ(many.counts.listed, one.counts.listed);
        EXPECT_EQ(many.counts.firstSkippedPath, one.counts.firstSkippedPath);
    }
}

TEST(MarketScan, StopEndsTheScanEarly) {
    const DayFileListing listing = ListOf(WriteRandomMarket("stop", 60));
    std::stop_source stop;
    std::vector<int> progress;
    const Scanned s = Scan(listing, {.progress =
                                         [&](int done, int total) {
                                             progress.push_back(done);
                                             EXPECT_EQ(total, 60);
                                             // Stop is requested from inside the progress callback
                                             // once the seventh file is reported.
                                             if (done == 7) stop.request_stop();
                                         },
                                     .stop = stop.get_token(),
                                     .workers = 2});
    EXPECT_TRUE(s.counts.stopped);
    // Even with two workers, no file after the seventh is counted or reported, and progress runs
    // from 1 to 7 in order.
    EXPECT_EQ(s.counts.files, 7);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // What was handed out is the start of the listing.
    for (std::size_t i = 0; i < s.files.size(); ++i)
        EXPECT_EQ(s.files[i].path, listing.entries[i].path);

    // A token stopped before the scan starts gives zero files, with stopped set.
    std::stop_source before;
    before.request_stop();
    ScanControl stopped;
    stopped.stop = before.get_token();
    const Scanned none = Scan(listing, stopped);
    EXPECT_TRUE(none.counts.stopped);
    EXPECT_EQ(none.counts.files, 0);
}

// Listing and reading are apart: a file gone in between is skipped and counted, not fatal.
TEST(MarketScan, FileRemovedAfterListingIsSkipped) {
    const fs::path folder = FreshFolder("removed");
    test::WritePlantedMarket(folder);
    const DayFileListing listing = ListOf(folder);
    // sh600001.day was a listed file and notes.day was already skipped, so listed drops from 5 to
    // 4 and skipped grows from 3 to 4.
    fs::remove(folder / "sh" / "lday" / "sh600001.day");
    fs::remove(folder / "notes.day");
    const Scanned s = Scan(listing);
    EXPECT_EQ(PathsOf(s.files), test::kPlantedOrder);
    EXPECT_EQ(s.files[0].skipped, "文件不存在");
    EXPECT_EQ(s.files[4].skipped, "文件不存在");
    EXPECT_EQ(s.counts.files, 11);
    EXPECT_EQ(s.counts.listed, 4);
    EXPECT_EQ(s.counts.skipped, 4);
    EXPECT_EQ(s.counts.firstSkippedPath, "notes.day");
    EXPECT_EQ(s.counts.firstSkippedReason, "文件不存在");
}

TEST(MarketScan, FolderThatCannotBeScanned) {
    const fs::path folder = FreshFolder("not_a_folder");
    // A missing path and a path that is a file each make the listing itself fail, with an error
    // and no scan.
    EXPECT_EQ(ListDayFiles((folder / "missing").string()).error, "文件夹不存在");
    test::WriteBytes(folder / "sh600001.day", test::PlantedBytes(test::kSwingUp));
    EXPECT_EQ(ListDayFiles((folder / "sh600001.day").string()).error, "这是一个文件, 不是文件夹");
    // An empty folder is a scan of nothing.
    const DayFileListingResult empty = ListDayFiles(FreshFolder("empty").string());
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.listing.entries.empty());
    EXPECT_EQ(Scan(empty.listing).counts.files, 0);
}

#ifndef _WIN32
// A pipe named .day is refused, not waited on; a link to a folder is not followed, so a link
// back up does not lead in a circle; a link to a day file is read.
TEST(MarketScan, PipesAndLinks) {
    const fs::path folder = FreshFolder("links");
    test::WriteBytes(folder / "sh" / "sh600001.day", test::PlantedBytes(test::kSwingUp));
    // With no writer, opening the FIFO for reading would block, so the scan has to refuse it by
    // its type.
    ASSERT_EQ(::mkfifo((folder / "sh" / "sh600002.day").c_str(), 0600), 0);
    // up points back at the test folder; if it were followed, the listing would walk in a circle.
    fs::create_directory_symlink("..", folder / "sh" / "up");
    fs::create_directory_symlink(folder / "sh", folder / "sh.day");
    fs::create_symlink(folder / "sh" / "sh600001.day", folder / "sh" / "sh600003.day");
    const Scanned s = Scan(ListOf(folder));
    // The link sh.day is listed by its name but refused as a folder, and nothing beneath it or
    // beneath sh/up appears; the link sh600003.day is read like the file it points to.
    EXPECT_EQ(PathsOf(s.files), (std::vector<std::string>{"sh.day", "sh/sh600001.day",
                                                          "sh/sh600002.day", "sh/sh600003.day"}));
    EXPECT_EQ(s.files[0].skipped, "这是一个文件夹, 不是文件");
    EXPECT_TRUE(s.files[1].listed);
    EXPECT_EQ(s.files[2].skipped, "这是一个管道, 不是普通文件");
    EXPECT_TRUE(s.files[3].listed);
}

// A subfolder that cannot be read is skipped and counted in its place.
TEST(MarketScan, UnreadableSubfolderIsSkipped) {
    const fs::path folder = FreshFolder("unreadable");
    test::WriteBytes(folder / "sh" / "sh600001.day", test::PlantedBytes(test::kSwingUp));
    test::WriteBytes(folder / "sz" / "sz000001.day", test::PlantedBytes(test::kSwingUp));
    fs::permissions(folder / "sh", fs::perms::none);
    // When the user can still read the folder after all permissions are removed, as a superuser
    // can, the test cannot make its point and is skipped.
    if (::access((folder / "sh").c_str(), R_OK) == 0) {
        fs::permissions(folder / "sh", fs::perms::owner_all);
        GTEST_SKIP() << "permissions do not bind this user";
    }
    const Scanned s = Scan(ListOf(folder));
    // Permissions are restored before any check, so a later run's remove_all can clear the folder.
    fs::permissions(folder / "sh", fs::perms::owner_all);
    // The unreadable folder becomes an entry of its own, in its sorted place before sz.
    EXPECT_EQ(PathsOf(s.files), (std::vector<std::string>{"sh", "sz/sz000001.day"}));
    EXPECT_EQ(s.files[0].skipped, "无法打开文件夹");
    EXPECT_EQ(s.counts.skipped, 1);
}
#endif

}  // namespace
}  // namespace tarnvik
