// The whole-market scan against merely reading its bytes: 5,000 day files of 4,000 bars each
// (640 MB), generated once into the build tree and reused, read from a warm page cache.
//
// BM_ReadLikeCat/T reads every file as cat does (open, large reads, discard) on T threads;
// BM_Scan lists and scans the folder as `tarnvik-cli scan` does and pairs each run with reads of
// the same files on one and on two threads, reporting scan/read1 and scan/read2 (pairing keeps
// the ratios fair on a machine whose load drifts); BM_ScanPeakMemory runs one scan in a child
// process and reports the child's peak resident memory.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/date_value.h"
#include "scan/market_scan.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnvik;

constexpr int kFiles = 5000;
constexpr int kBars = 4000;
constexpr std::size_t kRecordBytes = 32;
constexpr std::uintmax_t kMarketBytes = std::uintmax_t{kFiles} * kBars * kRecordBytes;
// Written last: a folder without it (an interrupted generation) is generated afresh.
constexpr const char* kStampName = "complete";
constexpr const char* kStamp = "5000 files of 4000 bars, version 1\n";

const fs::path kMarket = TARNVIK_SCAN_BENCH_DIR;

void PutLittleEndian(char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A random walk of ±3 % a day over the weekdays from 2008, in whole units, fixed by its seed.
std::string DayFileBytes(unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(kBars * kRecordBytes, '\0');
    int day = *TryEncodeDate(2008, 1, 2);
    double close = 500 + random() % 5000;
    for (int i = 0; i < kBars; ++i, day += 1) {
        while (DaysSinceMonday(DayOfTheWeek(day)) >= 5)
            day += 1;
        const CivilDate civil = DecodeDate(day);
        const auto date =
            static_cast<std::uint32_t>(civil.year * 10000 + civil.month * 100 + civil.day);
        const double open = close;
        close = std::max(100.0, open * (1 + (static_cast<int>(random() % 601) - 300) / 10000.0));
        const auto units = [](double price) {
            return static_cast<std::uint32_t>(std::lround(price));
        };
        char* record = bytes.data() + i * kRecordBytes;
        PutLittleEndian(record, date);
        PutLittleEndian(record + 4, units(open));
        PutLittleEndian(record + 8, units(std::max(open, close) * (1 + random() % 100 / 10000.0)));
        PutLittleEndian(record + 12, units(std::min(open, close) * (1 - random() % 100 / 10000.0)));
        PutLittleEndian(record + 16, units(close));
        PutLittleEndian(record + 20, 0x4B000000u);  // amount 8388608.0f
        PutLittleEndian(record + 24, 100000 + random() % 100000);
    }
    return bytes;
}

// Shanghai and Shenzhen stocks with a few funds (prices in li) among them, two folders deep as
// the terminals keep them.
fs::path FileOf(int i) {
    const bool shanghai = i % 2 == 0;
    const int n = i / 2;
    char name[32];
    if (n % 50 == 0)
        std::snprintf(name, sizeof name, shanghai ? "sh%06d.day" : "sz%06d.day",
                      (shanghai ? 510000 : 159000) + n);
    else
        std::snprintf(name, sizeof name, shanghai ? "sh%06d.day" : "sz%06d.day",
                      (shanghai ? 600000 : 1) + n);
    return kMarket / (shanghai ? "sh" : "sz") / "lday" / name;
}

// The market folder, generated when missing; empty with the reason when it cannot be.
std::string PrepareMarket() {
    std::error_code error;
    if (fs::exists(kMarket / kStampName, error)) return {};
    fs::remove_all(kMarket, error);
    fs::create_directories(kMarket / "sh" / "lday", error);
    fs::create_directories(kMarket / "sz" / "lday", error);
    if (error) return "cannot make " + kMarket.string() + ": " + error.message();
    const fs::space_info space = fs::space(kMarket, error);
    if (error || space.available < kMarketBytes + (512u << 20))
        return "not enough disk space for the 640 MB market under " + kMarket.string();
    for (int i = 0; i < kFiles; ++i) {
        const std::string bytes = DayFileBytes(static_cast<unsigned>(i));
        std::ofstream out(FileOf(i), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove_all(kMarket, error);
            return "cannot write the market under " + kMarket.string();
        }
    }
    std::ofstream(kMarket / kStampName) << kStamp;
    return {};
}

std::vector<std::string> MarketFiles() {
    std::vector<std::string> files;
    for (int i = 0; i < kFiles; ++i)
        files.push_back(FileOf(i).string());
    return files;
}

// What cat does with each file: open, read in large blocks into one buffer, discard.
std::uintmax_t ReadLikeCat(const std::vector<std::string>& files, int threads) {
    std::atomic<std::size_t> next{0};
    std::atomic<std::uintmax_t> total{0};
    const auto reader = [&] {
        constexpr std::size_t kBlock = 1 << 20;
        const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(kBlock);
        std::uintmax_t bytes = 0;
        for (std::size_t i = next++; i < files.size(); i = next++) {
            const int fd = ::open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            for (ssize_t got; (got = ::read(fd, block.get(), kBlock)) > 0;)
                bytes += static_cast<std::uintmax_t>(got);
            ::close(fd);
        }
        total += bytes;
    };
    std::vector<std::jthread> others;
    for (int t = 1; t < threads; ++t)
        others.emplace_back(reader);
    reader();
    others.clear();
    return total;
}

ScanSettings EightPercent() {
    ScanSettings settings;
    settings.reversal = 0.08;
    return settings;
}

// As the companion: list the folder, scan every file, keep the listed ones.
ScanCounts ScanMarket() {
    const DayFileListingResult listed = ListDayFiles(kMarket.string());
    return ScanDayFiles(listed.listing, EightPercent(),
                        [](const FileScan& scan) { benchmark::DoNotOptimize(scan.signal); });
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

bool Ready(benchmark::State& state) {
    if (const std::string problem = PrepareMarket(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return false;
    }
    ReadLikeCat(MarketFiles(), 2);  // a warm page cache
    return true;
}

void BM_ReadLikeCat(benchmark::State& state) {
    if (!Ready(state)) return;
    const std::vector<std::string> files = MarketFiles();
    std::uintmax_t bytes = 0;
    for (auto _ : state)
        bytes = ReadLikeCat(files, static_cast<int>(state.range(0)));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    if (bytes != kMarketBytes) state.SkipWithError("read fewer bytes than the market holds");
}
BENCHMARK(BM_ReadLikeCat)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_Scan(benchmark::State& state) {
    if (!Ready(state)) return;
    const std::vector<std::string> files = MarketFiles();
    double scanSeconds = 0, readSeconds[2] = {0, 0};
    ScanCounts counts;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        counts = ScanMarket();
        const double scan = Seconds(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(scan);
        scanSeconds += scan;
        for (const int threads : {1, 2}) {
            start = std::chrono::steady_clock::now();
            ReadLikeCat(files, threads);
            readSeconds[threads - 1] += Seconds(std::chrono::steady_clock::now() - start);
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(kMarketBytes) * state.iterations());
    state.counters["files"] = counts.files;
    state.counters["listed"] = counts.listed;
    state.counters["skipped"] = counts.skipped;
    state.counters["read1_ms"] = readSeconds[0] * 1000 / iterations;
    state.counters["read2_ms"] = readSeconds[1] * 1000 / iterations;
    state.counters["scan/read1"] = scanSeconds / readSeconds[0];
    state.counters["scan/read2"] = scanSeconds / readSeconds[1];
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Peak resident memory of a child that only scans: the benchmark's own buffers are not in it.
void BM_ScanPeakMemory(benchmark::State& state) {
    if (!Ready(state)) return;
    long peakKb = 0, startKb = 0;
    for (auto _ : state) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            const long before = usage.ru_maxrss;
            const bool written = ::write(pipeEnds[1], &before, sizeof before) == sizeof before;
            ScanMarket();
            ::_exit(written ? 0 : 1);
        }
        ::close(pipeEnds[1]);
        long before = 0;
        const bool got = ::read(pipeEnds[0], &before, sizeof before) == sizeof before;
        ::close(pipeEnds[0]);
        int status = 0;
        rusage usage{};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !got ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the scanning child failed");
            return;
        }
        peakKb = usage.ru_maxrss;
        startKb = before;
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
    state.counters["at_fork_MB"] = static_cast<double>(startKb) / 1024;
}
BENCHMARK(BM_ScanPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
