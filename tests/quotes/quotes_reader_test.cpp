/*
 * Runs whole files through ReadQuotes and compares the outcome with the table. A read gives either
 * the bars as text, the count of skipped bars and the first skip's reason, or one error when no
 * bar can be drawn. The cases cover binary day files, text exports across languages, separators
 * and encodings, rows that must be skipped, and files refused outright. Further tests pin day-file
 * amounts and volumes, the price unit taken from a file name or given by the caller, and the
 * wording of file messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gbk.h"
#include "quotes/quotes_reader.h"
#include "quotes_fixtures.h"

namespace tarnvik {
namespace {

using test::BarTexts;
using test::DayFileBytes;
using test::DayRecord;

// One file and what reading it must give. When error is set, TableOfFiles checks nothing else.
struct ReaderCase {
    std::string name;
    // Raw file content; the GBK and UTF-16 inputs are built into it by the helpers.
    std::string bytes;
    // Empty in most text cases. For day files the name is what lets bytes with no zero byte be
    // read as records, and it also sets the price unit.
    std::string fileName{};
    std::string error{};  // expected error; empty when the file reads
    std::vector<std::string> bars{};
    // Zero and empty for a file with no bad bars.
    int skipped = 0;
    std::string firstSkipped{};
};

// A terminal export: a title line, a tab-separated header padded with spaces, two rows and a
// source line after them, each ending in CRLF. It is read both as GBK and as UTF-8.
const std::string kTdxExport =
    "600000 浦发银行 日线 前复权\r\n"
    "      日期\t    开盘\t    最高\t    最低\t    收盘\t    成交量\t    成交额\r\n"
    "2024/01/02\t   6.60\t   6.64\t   6.56\t   6.58\t33366300\t220103040.00\r\n"
    "2024/01/03\t   6.57\t   6.62\t   6.55\t   6.60\t25104500\t165542688.00\r\n"
    "数据来源:通达信\r\n";

// Prices print without trailing zeros, so 6.60 appears as 6.6.
const std::vector<std::string> kTdxBars = {"2024-01-02 6.6 6.64 6.56 6.58 33366300",
                                           "2024-01-03 6.57 6.62 6.55 6.6 25104500"};

// A header and one row, which Utf16 spreads out for the UTF-16 cases that have no byte-order mark.
const std::string kYahooLines =
    "Date,Open,High,Low,Close,Volume\n2024-01-02,187.15,188.44,183.89,185.64,82488700\n";

// ASCII text as UTF-16 without a byte-order mark.
std::string Utf16(std::string_view ascii, bool bigEndian) {
    // Each ASCII byte is paired with a zero byte, placed after it for little-endian and before it
    // for big-endian: 'D' gives D,0 or 0,D.
    std::string bytes;
    for (const char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

// A record without a single zero byte: only the name tells it from text.
const DayRecord kNulFreeRecord{20240102,   0x01010101, 0x01010101,
                               0x01010101, 0x01010101, std::bit_cast<float>(0x41414141u),
                               0x01010101, 0x01010101};

// Day files are read in 32-byte records; a short tail is skipped as an incomplete record, and bad
// records are skipped with only the first reason kept. A date written twice keeps its last record,
// and the bars come out sorted. In the lots case the volume becomes volume × 100 plus the word's
// low byte when the word's upper three bytes are C3 64 00. So 50,000,000 with 0xC3640037 gives
// 5,000,000,055, 0xFFFFFFFF gives 429,496,729,755 (past 32 bits), and 0xC3650037 or 0x00640037
// leave 1234. kNulFreeRecord's 0x01010101 fen reads as 168,430.09.
std::vector<ReaderCase> Cases() {
    // Text headers match across letter case, column order and Chinese variants with units. Extra
    // columns are ignored, and the volume is 0 when its column is absent. Rows of one date merge
    // in file order: first open, highest high, lowest low, last close, summed volume. In the
    // intraday case that gives 3e9 + 3e9 + 3,000,000,001 = 9,000,000,001; the row with volume -1
    // is skipped before merging, so its high of 12 is lost. An undated line counts as skipped only
    // when a bar follows it, so a closing source line costs nothing. Reported lines are counted as
    // in the file, blank ones included.
    return {
        // Day files.
        {"day file",
         DayFileBytes({{20240102, 704, 710, 698, 705, 1.5e6f, 213000},
                       {20240103, 705, 720, 700, 719, 2.5e6f, 350000}}),
         "sh600000.day",
         "",
         {"2024-01-02 7.04 7.1 6.98 7.05 213000", "2024-01-03 7.05 7.2 7 7.19 350000"}},
        {"day file still being written: its complete records, the partial one skipped",
         DayFileBytes({{20240102, 704, 710, 698, 705}, {20240103, 705, 720, 700, 719}}) +
             std::string(6, '\0'),
         "sz000001.day",
         "",
         {"2024-01-02 7.04 7.1 6.98 7.05 0", "2024-01-03 7.05 7.2 7 7.19 0"},
         1,
         "第 3 条记录: 不完整(文件末尾只有 6 字节, 一条记录是 32 字节)"},
        {"day file shorter than one record",
         DayFileBytes({{20240102, 704, 710, 698, 705}}).substr(0, 20), "sz000001.day",
         "没有可以画出的K线: 跳过 1 根无效的K线, 第一根 第 1 条记录: 不完整(文件末尾只有 20 "
         "字节, 一条记录是 32 字节)"},
        {"day file volumes counted in lots of 100 where the next word says so",
         DayFileBytes({{20240102, 704, 710, 698, 705, 0, 50000000, 0xC3640037},
                       {20240103, 705, 720, 700, 719, 0, 0xFFFFFFFF, 0xC36400FF},
                       {20240104, 705, 720, 700, 719, 0, 1234, 0xC3650037},
                       {20240105, 705, 720, 700, 719, 0, 1234, 0x00640037}}),
         "sh601398.day",
         "",
         {"2024-01-02 7.04 7.1 6.98 7.05 5000000055", "2024-01-03 7.05 7.2 7 7.19 429496729755",
          "2024-01-04 7.05 7.2 7 7.19 1234", "2024-01-05 7.05 7.2 7 7.19 1234"}},
        {"day file bad records skipped and counted",
         DayFileBytes({{20240102, 704, 710, 698, 705, 0, 100},
                       {20240103, 705, 690, 700, 700, 0, 100},  // high < low
                       {20240230, 705, 720, 700, 719, 0, 100},  // no such day
                       {20240104, 0, 720, 700, 719, 0, 100},    // zero open
                       {20240105, -5, 720, 700, 719, 0, 100},   // negative on disk
                       {20240108, 730, 720, 700, 719, 0, 100},  // open above high
                       {20240109, 705, 720, 700, 699, 0, 100},  // close below low
                       {0, 0, 0, 0, 0, 0, 0},                   // an empty record
                       {20240110, 705, 720, 700, 719, 0, 100}}),
         "sh600000.day",
         "",
         {"2024-01-02 7.04 7.1 6.98 7.05 100", "2024-01-10 7.05 7.2 7 7.19 100"},
         7,
         "第 2 条记录: 最高价低于最低价"},
        {"day file rewriting a day's record: the last one wins",
         DayFileBytes({{20240102, 700, 700, 700, 700, 0, 1},
                       {20240103, 700, 700, 700, 700, 0, 1},
                       {20240103, 750, 760, 740, 750, 0, 5}}),
         "sh600000.day",
         "",
         {"2024-01-02 7 7 7 7 1", "2024-01-03 7.5 7.6 7.4 7.5 5"}},
        {"day file unsorted with a duplicate date, the last one winning",
         DayFileBytes({{20240104, 800, 800, 800, 800, 0, 1},
                       {20240102, 700, 700, 700, 700, 0, 1},
                       {20240104, 900, 900, 900, 900, 0, 2},
                       {20240103, 750, 750, 750, 750, 0, 1}}),
         "sh600000.day",
         "",
         {"2024-01-02 7 7 7 7 1", "2024-01-03 7.5 7.5 7.5 7.5 1", "2024-01-04 9 9 9 9 2"}},
        {"day file without a zero byte, named .day",
         DayFileBytes({kNulFreeRecord}),
         "SH600000.DAY",
         "",
         {"2024-01-02 168430.09 168430.09 168430.09 168430.09 16843009"}},
        {"the same bytes under another name are no text export", DayFileBytes({kNulFreeRecord}),
         "quotes.txt", "没有找到表头(需要 日期、开盘、最高、最低、收盘 列)"},
        {"day file of bad records only",
         DayFileBytes({{20240102, 704, 690, 698, 705}, {20240231, 704, 710, 698, 705}}),
         "sh600000.day",
         "没有可以画出的K线: 跳过 2 根无效的K线, 第一根 第 1 条记录: 最高价低于最低价"},

        // Text exports: formats and encodings.
        {"terminal export in GBK with title and source lines", Utf8ToGbk(kTdxExport), "", "",
         kTdxBars},
        {"terminal export in UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + kTdxExport, "", "",
         kTdxBars},
        {"English CSV, Adj Close ignored",
         "Date,Open,High,Low,Close,Adj Close,Volume\n"
         "2024-01-02,187.15,188.44,183.89,185.64,185.40,82488700\n"
         "2024-01-03,184.22,185.88,183.43,184.25,184.01,58414500\n",
         "AAPL.csv",
         "",
         {"2024-01-02 187.15 188.44 183.89 185.64 82488700",
          "2024-01-03 184.22 185.88 183.43 184.25 58414500"}},
        {"header in other cases, CRLF, columns in another order",
         "DATE,VOLUME,CLOSE,low,High,open\r\n20240102,1000,10.5,10,11,10.2\r\n",
         "",
         "",
         {"2024-01-02 10.2 11 10 10.5 1000"}},
        {"Chinese variants with units, semicolons",
         "交易日期;开盘价;最高价;最低价;收盘价;成交量(手);成交额(元)\n"
         "2024/1/2;10;11;9;10.5;12;126000\n",
         "",
         "",
         {"2024-01-02 10 11 9 10.5 12"}},
        {"space-separated",
         "日期 开盘 最高 最低 收盘 成交量\n2024-01-02   10  11   9  10.5   7\n",
         "",
         "",
         {"2024-01-02 10 11 9 10.5 7"}},
        {"quoted CSV fields with grouped digits",
         "\"Date\",\"Open\",\"High\",\"Low\",\"Close\",\"Volume\"\n"
         "\"2024-01-02\",\"1,234.50\",\"1,240.00\",\"1,200.25\",\"1,238.00\",\"12,345,678\"\n",
         "",
         "",
         {"2024-01-02 1234.5 1240 1200.25 1238 12345678"}},
        {"dates with a time of day; no volume column",
         "date,open,high,low,close\n2024-01-02 00:00:00,10,11,9,10\n2024.01.03,10,11,9,10\n",
         "",
         "",
         {"2024-01-02 10 11 9 10 0", "2024-01-03 10 11 9 10 0"}},
        {"fractional volume rounded to a whole number",
         "日期,开盘,最高,最低,收盘,成交量\n2024-01-02,10,11,9,10,1234.6\n",
         "",
         "",
         {"2024-01-02 10 11 9 10 1235"}},
        {"intraday rows make the day's bar: first open, extremes, last close, summed volume",
         "日期,时间,开盘,最高,最低,收盘,成交量\n"
         "2024-01-02,09:31,10,10.5,9.9,10.2,3000000000\n"
         "2024-01-02,09:32,10.2,11,10.1,10.8,3000000000\n"
         "2024-01-02,10:00,10.8,12,10,11,-1\n"  // a bad row is skipped, not merged
         "2024-01-02,15:00,10.8,10.9,9.5,9.8,3000000001\n"
         "2024-01-03,09:31,9.8,9.9,9.7,9.9,50\n",
         "",
         "",
         {"2024-01-02 10 11 9.5 9.8 9000000001", "2024-01-03 9.8 9.9 9.7 9.9 50"},
         1,
         "第 4 行: 成交量不是非负数"},
        {"text unsorted with rows of one date apart, merged in file order",
         "Date,Open,High,Low,Close,Volume\n2024-01-03,3,3,3,3,3\n2024-01-02,2,2,2,2,2\n"
         "2024-01-03,4,4,4,4,4\n",
         "",
         "",
         {"2024-01-02 2 2 2 2 2", "2024-01-03 3 4 3 4 7"}},

        // Text exports: bad rows.
        {"bad rows skipped and counted with their line",
         "Date,Open,High,Low,Close,Volume\n"
         "2024-01-02,10,11,9,10,100\n"
         "2024-01-03,10,9,11,10,100\n"   // line 3: high < low
         "2024-02-30,10,11,9,10,100\n"   // no such day
         "2024-01-05,0,11,9,10,100\n"    // zero price
         "2024-01-08,-1,11,9,10,100\n"   // negative price
         "2024-01-09,abc,11,9,10,100\n"  // no number
         "2024-01-10,,11,9,10,100\n"     // empty
         "2024-01-11,10,11,9\n"          // too few fields
         "2024-01-12,10,11,9,10,-5\n"    // negative volume
         "2024-01-15,12,11,9,10,100\n"   // open above high
         "2024-01-16,10,11,9,10,nan\n"   // NaN volume
         "2024-01-17,inf,11,9,10,100\n"  // infinite price
         "Total\n"                       // no date, but bars follow
         "Subtotal\n"
         "2024-01-18,10,11,9,10,100\n",
         "",
         "",
         {"2024-01-02 10 11 9 10 100", "2024-01-18 10 11 9 10 100"},
         13,
         "第 3 行: 最高价低于最低价"},
        {"first skipped reason of each kind: impossible date",
         "Date,Open,High,Low,Close,Volume\n2023-02-29,1,1,1,1,1\n2024-02-29,1,1,1,1,1\n",
         "",
         "",
         {"2024-02-29 1 1 1 1 1"},
         1,
         "第 2 行: 日期 2023-02-29 不存在"},
        {"first skipped reason of each kind: no number",
         "Date,Open,High,Low,Close,Volume\n2024-01-02,1,1,1,1,1\n2024-01-03,1,1,x1,1,1\n",
         "",
         "",
         {"2024-01-02 1 1 1 1 1"},
         1,
         "第 3 行: 最低“x1”不是数字"},
        {"first skipped reason of each kind: too few fields",
         "Date,Open,High,Low,Close,Volume\n2024-01-02,1,1\n2024-01-03,1,1,1,1,1\n",
         "",
         "",
         {"2024-01-03 1 1 1 1 1"},
         1,
         "第 2 行: 字段不足(需要 6 个, 只有 3 个)"},
        {"first skipped reason of each kind: undated row between bars",
         "Date,Open,High,Low,Close,Volume\n2024-01-02,1,1,1,1,1\n\x01garbage,1,1,1,1,1\n"
         "2024-01-03,1,1,1,1,1\n",
         "",
         "",
         {"2024-01-02 1 1 1 1 1", "2024-01-03 1 1 1 1 1"},
         1,
         "第 3 行: 日期“?garbage”无法识别"},
        {"blank lines between rows keep the line numbers of the file",
         "\n\nDate,Open,High,Low,Close,Volume\n\n2024-01-02,1,1,1,1,1\n\n2024-01-03,1,0.5,1,1,1\n",
         "",
         "",
         {"2024-01-02 1 1 1 1 1"},
         1,
         "第 7 行: 最高价低于最低价"},

        // Text exports: what a stray byte or another encoding must not spoil.
        {"CSV with a NUL byte in a row is text, the row skipped",
         "Date,Open,High,Low,Close,Volume\n2024-01-02,10,11,9,10,100\n"
         "2024-01-03,10,11,9,10,1" +
             std::string(1, '\0') + "00\n",
         "export.csv",
         "",
         {"2024-01-02 10 11 9 10 100"},
         1,
         "第 3 行: 成交量“1?00”不是数字"},
        {"UTF-8 export with one GBK line: every line read, the GBK text shown as itself",
         "日期,开盘,最高,最低,收盘,成交量\n2024-01-02,10,11,9,10,100\n" +
             Utf8ToGbk("2024-01-03,10,11,9,10,100,备注\n2024-01-04,十,11,9,10,100,备注\n") +
             "2024-01-05,10,11,9,10,100\n",
         "",
         "",
         {"2024-01-02 10 11 9 10 100", "2024-01-03 10 11 9 10 100", "2024-01-05 10 11 9 10 100"},
         1,
         "第 4 行: 开盘“十”不是数字"},
        {"header with one name in GBK among UTF-8 names",
         "日期,开盘," + Utf8ToGbk("最高") + ",最低,收盘\n2024-01-02,10,11,9,10\n",
         "",
         "",
         {"2024-01-02 10 11 9 10 0"}},
        {"a data row of many fields: only the columns read are split",
         "Date,Open,High,Low,Close\n2024-01-02,10,11,9,10" + std::string(60000, ',') + "\n",
         "",
         "",
         {"2024-01-02 10 11 9 10 0"}},
        {"a data row too long to be a row is skipped",
         "Date,Open,High,Low,Close\n2024-01-02,10,11,9,10\n2024-01-03,10,11,9,10," +
             std::string(70000, '9') + "\n",
         "",
         "",
         {"2024-01-02 10 11 9 10 0"},
         1,
         "第 3 行: 行太长(超过 65536 字节)"},

        // Files that cannot be read.
        {"a line too long before any header", std::string(200000, ','), "",
         "第 1 行: 行太长(超过 65536 字节), 不像是行情数据"},
        {"a line of too many fields before any header",
         "行情\n" + std::string(2000, ';') + "\nDate;Open;High;Low;Close\n", "",
         "第 2 行: 字段太多(超过 1024 个), 不像是行情数据"},
        {"UTF-16 without a byte-order mark, little-endian", Utf16(kYahooLines, false), "a.csv",
         "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK"},
        {"UTF-16 without a byte-order mark, big-endian", Utf16(kYahooLines, true), "a.csv",
         "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK"},
        {"UTF-16 named .day", Utf16(kYahooLines, false), "sh600000.day",
         "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK"},
        {"a .day file of zero bytes names its bad records", std::string(64, '\0'), "sh600000.day",
         "没有可以画出的K线: 跳过 2 根无效的K线, 第一根 第 1 条记录: 日期 0000-00-00 不存在"},
        {"empty file", "", "sh600000.day", "文件是空的"},
        {"no header", "2024-01-02,10,11,9,10,100\n", "",
         "没有找到表头(需要 日期、开盘、最高、最低、收盘 列)"},
        {"a header missing a column", "股票代码 600000\n日期\t开盘\t最高\t最低\t成交量\n", "",
         "第 2 行: 表头缺少“收盘”列"},
        {"an English header missing two columns", "Date,Open,Close,Volume\n2024-01-02,1,1,1\n", "",
         "第 1 行: 表头缺少“最高”、“最低”列"},
        {"a header whose columns only spaces separate fully, missing one",
         "日期\t开盘\t最高\t最低 成交量\n", "", "第 1 行: 表头缺少“收盘”列"},
        {"header without rows", "Date,Open,High,Low,Close,Volume\n", "", "表头之后没有数据"},
        {"header and source line only", "日期,开盘,最高,最低,收盘\n\n数据来源:通达信\n", "",
         "第 3 行: 日期“数据来源:通达信”无法识别, 表头之后没有一行是K线"},
        {"dates in a form not read", "Date,Open,High,Low,Close\n1/2/2024,1,1,1,1\n", "",
         "第 2 行: 日期“1/2/2024”无法识别, 表头之后没有一行是K线"},
        {"text of bad bars only", "Date,Open,High,Low,Close\n2024-01-02,1,0.5,1,1\n", "",
         "没有可以画出的K线: 跳过 1 根无效的K线, 第一根 第 2 行: 最高价低于最低价"},
        {"UTF-16 text",
         std::string("\xFF\xFE"
                     "D\0a\0t\0e\0",
                     10),
         "", "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK"},
    };
}

TEST(QuotesReader, TableOfFiles) {
    for (const ReaderCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Stray bytes in a row, such as a NUL or a control byte, show as ? in the reason, while
        // GBK text in a UTF-8 file shows as itself. Before any header, a line over 65536 bytes or
        // over 1024 fields ends the read; after the header such a row is only skipped. Only the
        // needed columns are split, so 60000 trailing commas pass. UTF-16 is refused with or
        // without a byte-order mark and under any name.
        const QuotesReadResult result = ReadQuotes(c.bytes, c.fileName);
        EXPECT_EQ(result.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(BarTexts(result.series), c.bars);
        EXPECT_EQ(result.series.skippedBars, c.skipped);
        EXPECT_EQ(result.series.firstSkippedReason, c.firstSkipped);
    }
}

TEST(QuotesReader, DayFileKeepsAmountAndFen) {
    // With no file name given, prices are taken as fen: 123456789 becomes 1,234,567.89 and 1
    // becomes 0.01. The float amount comes through as 1.25e8. A volume of 4,000,000,000 is past
    // the largest signed 32-bit value, so it reads as 4e9 only when the word is taken unsigned.
    const auto result =
        ReadQuotes(DayFileBytes({{20240102, 123456789, 123456789, 1, 1, 1.25e8f, 4000000000u}}));
    ASSERT_TRUE(result.ok()) << result.error;
    const DailyBar& bar = result.series.bars.front();
    EXPECT_EQ(bar.open, 1234567.89);
    EXPECT_EQ(bar.low, 0.01);
    EXPECT_EQ(bar.amount, 1.25e8);
    EXPECT_EQ(bar.volume, 4e9) << "volume read unsigned";
}

TEST(PriceUnit, FollowsTheCodeInTheFileName) {
    struct Case {
        const char* path;
        PriceUnit unit;
    };
    // In this table, li goes to six-digit codes beginning 5, 9, 01 or 11 after sh, and 12, 15, 16
    // or 18 after sz, with either letter case; SZ#159919 also counts. A bj prefix, a missing or
    // unknown prefix, a seventh digit, a letter in the code, other codes and an empty path give
    // fen. Folders before the name are dropped for either slash, and the extension plays no part.
    const Case cases[] = {
        {"sh510300.day", PriceUnit::kLi},
        {"/data/vipdoc/sh/lday/sh600000.day", PriceUnit::kFen},
        {"SZ#159919.DAY", PriceUnit::kLi},
        {"sz000001.day", PriceUnit::kFen},
        {"sh900901.day", PriceUnit::kLi},
        {"sz200002.day", PriceUnit::kFen},
        {"sh019547.day", PriceUnit::kLi},
        {"sh113050.day", PriceUnit::kLi},
        {"sz128001.day", PriceUnit::kLi},
        {"sz160706.day", PriceUnit::kLi},
        {"sz184801.day", PriceUnit::kLi},
        {"sh000001.day", PriceUnit::kFen},
        {"bj430047.day", PriceUnit::kFen},
        {"sh508000.day", PriceUnit::kLi},
        {"sh5103001.day", PriceUnit::kFen},
        {"xx510300.day", PriceUnit::kFen},
        {"sh51030a.day", PriceUnit::kFen},
        {"sh510300.csv", PriceUnit::kLi},
        {"510300.day", PriceUnit::kFen},
        {"sh##10300.day", PriceUnit::kFen},
        {"C:\\tdx\\sh510300.day", PriceUnit::kLi},
        {"", PriceUnit::kFen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceUnitOfFileName(c.path), c.unit) << c.path;
    // ParsePriceUnit takes the size of one unit in yuan, 0.001 for li and 0.01 for fen, and
    // accepts nothing else.
    EXPECT_EQ(ParsePriceUnit("0.001"), PriceUnit::kLi);
    EXPECT_EQ(ParsePriceUnit("0.01"), PriceUnit::kFen);
    EXPECT_EQ(ParsePriceUnit("0.1"), std::nullopt);
}

TEST(PriceUnit, DayFilePricesFollowTheUnit) {
    // 4850 read as li is 4.85 yuan and read as fen is 48.5. The third argument overrides the unit
    // the name would give, and series.unit reports the unit actually used.
    const std::string bytes = DayFileBytes({{20240102, 4850, 4870, 4830, 4860, 0, 100}});
    const auto fund = ReadQuotes(bytes, "sh510300.day");
    ASSERT_TRUE(fund.ok()) << fund.error;
    EXPECT_EQ(BarTexts(fund.series),
              std::vector<std::string>{"2024-01-02 4.85 4.87 4.83 4.86 100"});
    EXPECT_EQ(fund.series.unit, PriceUnit::kLi);
    const auto stock = ReadQuotes(bytes, "sh510300.day", PriceUnit::kFen);
    EXPECT_EQ(BarTexts(stock.series),
              std::vector<std::string>{"2024-01-02 48.5 48.7 48.3 48.6 100"});
    EXPECT_EQ(stock.series.unit, PriceUnit::kFen);
}

TEST(QuotesReader, FileMessages) {
    // ReadQuotesFile turns a missing path into the file-not-found message. QuotesFileMessage puts
    // the unreadable path before a reason. SkippedBarsNote is empty when nothing was skipped;
    // otherwise it gives the count and the first reason.
    EXPECT_EQ(ReadQuotesFile("/nonexistent/sh600000.day").error, "文件不存在");
    EXPECT_EQ(QuotesFileMessage("a/sh600000.day", "文件是空的"),
              "无法读取 a/sh600000.day: 文件是空的");
    EXPECT_EQ(SkippedBarsNote(BarSeries{}), "");
    // BarSeries here takes bars, the skipped count and the first reason, in that order.
    EXPECT_EQ(SkippedBarsNote(BarSeries{{}, 3, "第 12 行: 最高价低于最低价"}),
              "跳过 3 根无效的K线, 第一根 第 12 行: 最高价低于最低价");
}

}  // namespace
}  // namespace tarnvik
