/*
 * Builds five synthetic quote inputs of 10,000 bars each from one deterministic price walk (a
 * binary day file and four CSV variants) and times ReadQuotes on each. Every input is built once
 * before timing starts. A run that fails to read, or yields a bar count other than kBars, is
 * marked as an error.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "quotes/quotes_reader.h"

namespace {

constexpr int kBars = 10000;

// A plausible walk of prices in fen over consecutive calendar days from 1990.
struct Walk {
    int year = 1990, month = 1, day = 1;
    std::int32_t close = 1000;

    void Next(std::int32_t& open, std::int32_t& high, std::int32_t& low) {
        open = close;
        // The step is deterministic and ranges from -20 to +20 fen: on 1 January, (37 + 11) % 41 =
        // 7, so close falls by 13.
        close = open + static_cast<std::int32_t>((day * 37 + month * 11) % 41) - 20;
        if (close < 100) close = 100 + day;
        high = std::max(open, close) + day % 7;
        low = std::min(open, close) - month % 5;
        // Months end at day 28, so every generated date is valid without calendar rules.
        if (++day > 28) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
};

void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Each bar is eight little-endian 32-bit words, 32 bytes: date as yyyymmdd, then open, high, low
// and close in fen, amount, volume, and a zero word.
std::string DayFile() {
    std::string bytes;
    Walk walk;
    for (int i = 0; i < kBars; ++i) {
        // The date is taken before Next, which advances the walk to the following day.
        const auto date =
            static_cast<std::uint32_t>(walk.year * 10000 + walk.month * 100 + walk.day);
        std::int32_t open, high, low;
        walk.Next(open, high, low);
        AppendLittleEndian(bytes, date);
        for (const std::int32_t price : {open, high, low, walk.close})
            AppendLittleEndian(bytes, static_cast<std::uint32_t>(price));
        AppendLittleEndian(bytes, 0x4B000000u);  // amount 8388608.0f
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(100000 + i));
        AppendLittleEndian(bytes, 0);
    }
    return bytes;
}

// The rows of a CSV export, one per bar, in date order.
std::vector<std::string> CsvRows() {
    std::vector<std::string> rows;
    Walk walk;
    char line[160];
    for (int i = 0; i < kBars; ++i) {
        const int year = walk.year, month = walk.month, day = walk.day;
        std::int32_t open, high, low;
        walk.Next(open, high, low);
        // Prices go from fen to yuan with two decimals, and the date is slash-separated with CRLF
        // line ends.
        std::snprintf(line, sizeof line, "%04d/%02d/%02d,%.2f,%.2f,%.2f,%.2f,%d,%.2f\r\n", year,
                      month, day, open / 100.0, high / 100.0, low / 100.0, walk.close / 100.0,
                      100000 + i, 1234567.0 + i);
        rows.push_back(line);
    }
    return rows;
}

// A terminal's CSV export: a title line, the header, the rows and the source line.
std::string CsvExport(const std::vector<std::string>& rows) {
    std::string text = "600000 浦发银行 日线 前复权\r\n日期,开盘,最高,最低,收盘,成交量,成交额\r\n";
    for (const std::string& row : rows)
        text += row;
    return text + "数据来源:通达信\r\n";
}

std::string CsvExport() {
    return CsvExport(CsvRows());
}

// Newest first, as some brokers' sites export.
std::string CsvNewestFirst() {
    std::vector<std::string> rows = CsvRows();
    std::reverse(rows.begin(), rows.end());
    return CsvExport(rows);
}

// An intraday export: each bar's day in four hourly rows, which make the day's bar again.
std::string CsvIntraday() {
    // Each of a day's four rows repeats the whole day's prices with volume 25000 + i, so the four
    // together hold 100000 + i, the day file's volume for that bar.
    std::string text = "日期,时间,开盘,最高,最低,收盘,成交量\n";
    Walk walk;
    char line[160];
    for (int i = 0; i < kBars; ++i) {
        const int year = walk.year, month = walk.month, day = walk.day;
        std::int32_t open, high, low;
        walk.Next(open, high, low);
        for (const char* hour : {"10:30", "11:30", "14:00", "15:00"}) {
            std::snprintf(line, sizeof line, "%04d-%02d-%02d,%s,%.2f,%.2f,%.2f,%.2f,%d\n", year,
                          month, day, hour, open / 100.0, high / 100.0, low / 100.0,
                          walk.close / 100.0, 25000 + i);
            text += line;
        }
    }
    return text;
}

void ReadBench(benchmark::State& state, const std::string& bytes, const char* name) {
    for (auto _ : state) {
        const tarnvik::QuotesReadResult result = tarnvik::ReadQuotes(bytes, name);
        // For the intraday export, this check requires the reader to merge the four rows of each
        // day back into one bar.
        if (!result.ok() || result.series.bars.size() != kBars) state.SkipWithError("misread");
        benchmark::DoNotOptimize(result);
    }
    // Bytes processed is input size times iterations, so the reported rate is bytes of input read
    // per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_DayFile10k(benchmark::State& state) {
    ReadBench(state, DayFile(), "sh600000.day");
}
void BM_CsvUtf8_10k(benchmark::State& state) {
    ReadBench(state, CsvExport(), "600000.csv");
}
void BM_CsvGbk_10k(benchmark::State& state) {
    // The same text is converted to GBK once, outside the timed loop, so only the reading is
    // measured.
    ReadBench(state, tarnvik::Utf8ToGbk(CsvExport()), "600000.csv");
}

void BM_CsvNewestFirst_10k(benchmark::State& state) {
    ReadBench(state, CsvNewestFirst(), "600000.csv");
}
void BM_CsvIntraday_10k(benchmark::State& state) {
    ReadBench(state, CsvIntraday(), "600000.csv");
}

BENCHMARK(BM_DayFile10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvUtf8_10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvGbk_10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvNewestFirst_10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvIntraday_10k)->Unit(benchmark::kMillisecond);

}  // namespace
