/*
 * Tests ReadExRightsEvents on byte strings and ReadExRightsEventsFile on files written to this
 * process's scratch folder. EventText flattens each event to its date, four amounts and source
 * line, so a whole result compares as one vector of strings. Table-driven cases cover separators,
 * header spellings in English and Chinese, date forms, GBK input, and one error for each kind of
 * bad file or row. Every error case also expects an empty event list, so a failed read never
 * returns the rows parsed before the bad one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "platform/gbk.h"
#include "series/events_reader.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarnvik {
namespace {

// An event as the tests compare it: "2024-06-05 cash bonus rights price @line".
std::string EventText(const ExRightsEvent& e) {
    // %g prints 1.5 as "1.5" and 0 as "0", so expected texts carry no trailing zeros; snprintf
    // truncates rather than overruns if a number prints long.
    char text[128];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %g %g %g %g @%d", e.date.year, e.date.month,
                  e.date.day, e.cash, e.bonus, e.rights, e.rightsPrice, e.line);
    return text;
}

std::vector<std::string> EventTexts(const EventsReadResult& result) {
    std::vector<std::string> texts;
    for (const ExRightsEvent& event : result.events)
        texts.push_back(EventText(event));
    return texts;
}

TEST(ReadExRightsEvents, FormatsHeadersAndDateForms) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> expected;
    } cases[] = {
        {"CSV, English header, every date form",
         "date,cash,bonus,rights,rights_price\n2024-01-02,1.5,,,\n2024/01/03,,10,,\n"
         "2024/1/4,,,3,8.5\n20240105,0,0,0,0\n",
         {"2024-01-02 1.5 0 0 0 @2", "2024-01-03 0 10 0 0 @3", "2024-01-04 0 0 3 8.5 @4",
          "2024-01-05 0 0 0 0 @5"}},
        {"tab, Chinese header, CR LF, blank lines keep their numbers",
         "日期\t派息\t送股\t配股\t配股价\r\n\r\n2024-06-05\t2.5\t3\t\t\r\n",
         {"2024-06-05 2.5 3 0 0 @3"}},
        {"semicolon, columns in another order, extra columns ignored",
         "说明;配股价;配股;送股;派息;日期\nx;12;2;0;0;2023-07-10\n",
         {"2023-07-10 0 0 2 12 @2"}},
        {"variants: case, spaces, units in brackets, another date name",
         "\xEF\xBB\xBF Ex Date ,Cash Dividend,BONUS,Rights Shares,RIGHTS "
         "PRICE\n2024-01-02,1,2,3,4\n",
         {"2024-01-02 1 2 3 4 @2"}},
        {"Chinese with units, a time of day after the date, quoted fields",
         "除权除息日,派息(元),送股（股）,配股(股),配股价(元)\n\"2024-01-02 "
         "00:00:00\",\"1,000\",,,\n",
         {"2024-01-02 1000 0 0 0 @2"}},
        {"a transfer column adds to the bonus",
         "日期,派息,送股,转增,配股,配股价\n2024-01-02,1,2,3,,\n2024-01-03,,,5,,\n",
         {"2024-01-02 1 5 0 0 @2", "2024-01-03 0 5 0 0 @3"}},
        {"space-separated when no cell is empty",
         "日期 派息 送股 配股 配股价\n2024-01-02 1 0 0 0\n",
         {"2024-01-02 1 0 0 0 @2"}},
        {"a header and no events", "date,cash,bonus,rights,rights_price\n\n", {}},
    };
    for (const auto& c : cases) {
        const EventsReadResult result = ReadExRightsEvents(c.bytes);
        EXPECT_EQ(result.error, "") << c.name;
        EXPECT_EQ(EventTexts(result), c.expected) << c.name;
    }
}

// The header must still match after Utf8ToGbk turns it into GBK bytes, so the reader has to accept
// either encoding before it matches column names.
TEST(ReadExRightsEvents, Gbk) {
    const EventsReadResult result =
        ReadExRightsEvents(Utf8ToGbk("除权日;派息;送股;配股;配股价\n2024-06-05;2.5;;;\n"));
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(EventTexts(result), std::vector<std::string>{"2024-06-05 2.5 0 0 0 @2"});
}

// File-level faults (empty input, whitespace only, a UTF-16 byte order mark) get a message with no
// line number. Row faults start with their 1-based line. A trailing note row is reported as a bad
// date and fails the whole file. The control byte \x01 appears as "?" inside the quoted cell.
TEST(ReadExRightsEvents, BadFilesAndRowsNameTheLine) {
    const std::string header = "日期,派息,送股,配股,配股价\n";
    const struct {
        std::string bytes;
        std::string error;
    } cases[] = {
        {"", "文件是空的"},
        {" \n\t\n", "文件是空的"},
        {"\xFF\xFE"
         "d\0a\0",
         "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK"},
        {"2024-01-02,1,0,0,0\n", "第 1 行: 没有找到表头(需要 日期、派息、送股、配股、配股价 列)"},
        {"\n日期,派息,送股\n2024-01-02,1,0\n", "第 2 行: 表头缺少“配股”、“配股价”列"},
        {header + "2024-01-02,1,0,0,0\nabc,1,0,0,0\n", "第 3 行: 日期“abc”无法识别"},
        {header + ",1,0,0,0\n", "第 2 行: 日期“”无法识别"},
        {header + "2024-02-30,1,0,0,0\n", "第 2 行: 日期 2024-02-30 不存在"},
        {header + "2024-01-02,1.5元,0,0,0\n", "第 2 行: 派息“1.5元”不是数字"},
        {header + "2024-01-02,1,-1,0,0\n", "第 2 行: 送股“-1”是负数"},
        {header + "2024-01-02,1,0,0,nan\n", "第 2 行: 配股价“nan”不是数字"},
        {header + "2024-01-02,1\n", "第 2 行: 字段不足(需要 5 个, 只有 2 个)"},
        {header + "数据来源:通达信\n", "第 2 行: 日期“数据来源:通达信”无法识别"},
        {header + "2024-01-02,\x01"
                  "2,0,0,0\n",
         "第 2 行: 派息“?2”不是数字"},
    };
    for (const auto& c : cases) {
        const EventsReadResult result = ReadExRightsEvents(c.bytes);
        EXPECT_EQ(result.error, c.error) << c.bytes;
        // Holds even when row 2 is good and only row 3 is bad: the result is the error alone, with
        // no partial list.
        EXPECT_TRUE(result.events.empty()) << c.bytes;
    }
}

class EventsFile : public ::testing::Test {
  protected:
    // Writes a file into the test's temporary folder; the name may be Chinese (UTF-8).
    static std::string Write(const std::string& name, const std::string& bytes) {
        // ScratchDir is unique to the process and ends in a separator, so fixed names under it
        // don't collide with tests running at the same time.
        const std::string path = tarnvik::test::ScratchDir() + "series_events_" + name;
        // std::u8string makes std::filesystem::path read the bytes as UTF-8. A plain std::string
        // would be taken in the narrow native encoding, which on Windows is the ANSI code page, so
        // the Chinese name would be garbled.
        std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end())),
                      std::ios::binary)
            << bytes;
        return path;
    }
};

TEST_F(EventsFile, ReadsAFileWithAChineseName) {
    const std::string path =
        Write("浦发银行除权.csv", "日期,派息,送股,配股,配股价\n2024-06-05,2.5,,,\n");
    const EventsReadResult result = ReadExRightsEventsFile(path);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(EventTexts(result), std::vector<std::string>{"2024-06-05 2.5 0 0 0 @2"});
}

TEST_F(EventsFile, RefusesWhatIsNoEventsFile) {
    const std::string missing = tarnvik::test::ScratchDir() + "series_events_missing.csv";
    // 16 MiB plus one byte of spaces. If the content were read, spaces would give the empty-file
    // error instead, so the size error shows that size is checked before any content is parsed.
    const std::string huge = Write("huge.csv", std::string((16u << 20) + 1, ' '));
    EXPECT_EQ(ReadExRightsEventsFile(missing).error, "无法打开文件");
    EXPECT_EQ(ReadExRightsEventsFile(tarnvik::test::ScratchDir()).error,
              "这是一个文件夹, 不是文件");
    EXPECT_EQ(ReadExRightsEventsFile(huge).error, "文件太大, 不像是除权数据");
    std::filesystem::remove(huge);
#ifndef _WIN32
    // A pipe nobody writes to would block a reader for ever.
    const std::string pipe = tarnvik::test::ScratchDir() + "series_events_pipe";
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadExRightsEventsFile(pipe).error, "这不是普通文件");
    std::filesystem::remove(pipe);
#endif
    // EventsFileMessage puts the file name in front of a reader error for display.
    EXPECT_EQ(EventsFileMessage("x.csv", "第 3 行: 日期“abc”无法识别"),
              "除权数据 x.csv: 第 3 行: 日期“abc”无法识别");
}

}  // namespace
}  // namespace tarnvik
