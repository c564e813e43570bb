/*
 * Tests exporting projected dates as an iCalendar file and a CSV file. The text helpers come
 * first: line folding at 75 octets without splitting a UTF-8 character, iCalendar escaping and CSV
 * quoting. Then files built from several command runs are read back and compared with
 * ProjectedDates, so each projection with a named day appears once, in printed order, and dashed
 * projections are left out. Split and Unfolded undo the file layout so the checks can work on
 * content lines.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/date_value.h"
#include "projections/date_commands.h"
#include "projections/icalendar_text.h"
#include "projections/time_window_export.h"

namespace tarnvik {
namespace {

DateTime Day(int y, int m, int d, int hour = 0, int minute = 0) {
    return {*TryEncodeDate(y, m, d), *TryEncodeTime(hour, minute, 0)};
}

// n separators give n + 1 parts, so text ending in a separator leaves an empty last part, which
// the tests use to check that a file ends in CR LF.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The content lines of a calendar file, unfolded.
std::vector<std::string> Unfolded(const std::string& file) {
    std::vector<std::string> lines;
    // A physical line starting with a space continues the previous content line; the space is
    // dropped, reversing the fold.
    for (const std::string& physical : Split(file, "\r\n")) {
        if (!physical.empty() && physical[0] == ' ')
            lines.back() += physical.substr(1);
        else
            lines.push_back(physical);
    }
    return lines;
}

// The compact yyyymmdd form used by DATE values.
std::string Digits(const CivilDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

// A first physical line holds up to 75 octets and each continuation a space plus up to 74, so 76
// octets fold into 75 and 2, and 150 into 75, 75 and 2.
TEST(ICalendarText, FoldingKeepsCharactersWhole) {
    const struct {
        std::string line;
        std::vector<std::size_t> physicalSizes;  // octets of each physical line, CR LF excluded
    } cases[] = {
        {std::string(75, 'a'), {75}},
        {std::string(76, 'a'), {75, 2}},
        {std::string(75 + 74 + 1, 'a'), {75, 75, 2}},
        // 三 is three octets: 25 fill 75 exactly, the 26th moves on whole.
        {[] {
             std::string s;
             for (int i = 0; i < 26; ++i)
                 s += "三";
             return s;
         }(),
         {75, 4}},
        {"X" +
             [] {
                 std::string s;
                 for (int i = 0; i < 30; ++i)
                     s += "三";
                 return s;
             }(),
         {73, 1 + 18}},
    };
    for (const auto& c : cases) {
        const std::string folded = FoldICalendarLine(c.line);
        ASSERT_TRUE(folded.ends_with("\r\n"));
        std::vector<std::string> physical = Split(folded.substr(0, folded.size() - 2), "\r\n");
        ASSERT_EQ(physical.size(), c.physicalSizes.size()) << c.line;
        std::string joined;
        for (std::size_t i = 0; i < physical.size(); ++i) {
            EXPECT_EQ(physical[i].size(), c.physicalSizes[i]) << c.line << " part " << i;
            // Continuation lines lose their leading space, so the joined parts must give back the
            // original line exactly.
            joined += i == 0 ? physical[i] : physical[i].substr(1);
        }
        EXPECT_EQ(joined, c.line);
    }
}

TEST(ICalendarText, EscapingAndCsvFields) {
    // Backslash, comma and semicolon get a backslash and a newline becomes the two characters \n;
    // non-ASCII text passes through unchanged.
    EXPECT_EQ(EscapeICalendarText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    EXPECT_EQ(EscapeICalendarText("农历 2013年 四月 初七"), "农历 2013年 四月 初七");
    // A CSV field is quoted only when it holds a comma, a quote or a newline, with inner quotes
    // doubled; the empty field stays empty.
    const std::pair<const char*, const char*> fields[] = {
        {"F 2", "F 2"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"", ""},
    };
    for (const auto& [text, field] : fields)
        EXPECT_EQ(CsvField(text), field);
}

// Every printed date is one all-day event with the printed date, its command and label,
// reading back from the unfolded file; nothing else is an event.
TEST(TimeWindowsICalendar, OneEventPerPrintedDate) {
    // The stock run from 9999-12-31 and the carolan run from year 1 both yield dashed projections,
    // which must produce no event.
    const DateCommandRun runs[] = {
        {DateCommandNamed("fibonacci"), Day(2013, 5, 17, 18, 43)},
        {DateCommandNamed("wave"), Day(2013, 5, 17), Day(2013, 8, 25)},
        {DateCommandNamed("stock"), Day(9999, 12, 31)},  // the last day there is, and days beyond
        {DateCommandNamed("carolan"), Day(1, 2, 1)},     // earlier dates before the year 1
    };
    for (const bool remind : {false, true}) {
        const std::string file = TimeWindowsICalendar(runs, remind);
        for (const std::string& physical : Split(file, "\r\n")) {
            // Every physical line stays within 75 octets and contains no bare LF.
            EXPECT_LE(physical.size(), 75u);
            EXPECT_EQ(physical.find('\n'), std::string::npos);
        }
        const std::vector<std::string> lines = Unfolded(file);
        EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
        EXPECT_EQ(lines[lines.size() - 2], "END:VCALENDAR");
        EXPECT_EQ(lines.back(), "");  // the file ends with CR LF

        // Only projections with a named day (year not 0) are expected as events.
        std::vector<std::pair<std::string, std::string>> expected;  // DTSTART, SUMMARY
        for (const DateCommandRun& run : runs)
            for (const ProjectedDate& d : ProjectedDates(run))
                if (d.day.year != 0)
                    expected.emplace_back(
                        "DTSTART;VALUE=DATE:" + Digits(d.day),
                        "SUMMARY:" + std::string(run.command->shortName) + " " + d.label);
        std::vector<std::pair<std::string, std::string>> found;
        std::set<std::string> uids;
        int alarms = 0, ends = 0, durations = 0;
        for (const std::string& line : lines) {
            // Pairs each SUMMARY with the latest DTSTART, so this relies on each event listing
            // DTSTART before SUMMARY.
            if (line.starts_with("DTSTART")) found.emplace_back(line, "");
            if (line.starts_with("SUMMARY:")) found.back().second = line;
            if (line.starts_with("UID:")) uids.insert(line);
            if (line == "TRIGGER:-P1D") ++alarms;
            if (line.starts_with("DTEND;VALUE=DATE:")) ++ends;
            if (line == "DURATION:P1D") ++durations;
        }
        EXPECT_EQ(found, expected);
        // Distinct UIDs, one per event.
        EXPECT_EQ(uids.size(), expected.size());
        EXPECT_EQ(alarms, remind ? static_cast<int>(expected.size()) : 0);
        // Only the event on 9999-12-31 uses a one-day DURATION, since no later date can be its
        // DTEND; every other event has a DTEND instead.
        EXPECT_EQ(durations, 1);  // 9999-12-31
        EXPECT_EQ(ends + durations, static_cast<int>(expected.size()));
    }
}

TEST(TimeWindowsICalendar, DescriptionAndReproducibleBytes) {
    const DateCommandRun runs[] = {{DateCommandNamed("fibonacci"), Day(2013, 5, 17, 18, 43)}};
    const std::string file = TimeWindowsICalendar(runs, false);
    // Building the same runs twice must give identical bytes.
    EXPECT_EQ(file, TimeWindowsICalendar(runs, false));
    const std::vector<std::string> lines = Unfolded(file);
    // F13 before the focal date: 2012-09-26.
    const std::string description =
        "DESCRIPTION:农历 2012年 八月 十一  星期三\\nF13 距焦点 233.00 天的时间为 "
        "2012年09月26日  星期三";
    EXPECT_NE(std::find(lines.begin(), lines.end(), description), lines.end());
    // DTEND is the day after the event, so the F13 event on 2012-09-26 ends at 20120927.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DTEND;VALUE=DATE:20120927"), lines.end());
    // Another focal time of day is another run: other UIDs.
    const DateCommandRun later[] = {{DateCommandNamed("fibonacci"), Day(2013, 5, 17, 18, 57)}};
    const std::string other = TimeWindowsICalendar(later, false);
    EXPECT_NE(Unfolded(other)[7], lines[7]);
    EXPECT_TRUE(lines[7].starts_with("UID:"));
}

TEST(TimeWindowsCsv, RowsInPrintedOrder) {
    const DateCommandRun runs[] = {
        {DateCommandNamed("stock"), Day(2013, 5, 18)},
        {DateCommandNamed("lucas"), Day(9999, 12, 1)},  // later dates beyond 9999 print dashes
    };
    const std::string file = TimeWindowsCsv(runs);
    // The file opens with the three-octet UTF-8 byte order mark, then the header row.
    ASSERT_TRUE(file.starts_with("\xEF\xBB\xBF日期,农历,星期,命令,标签\r\n"));
    // Dropping the mark and splitting leaves the header, one row per dated projection, then the
    // empty part after the final CR LF.
    std::vector<std::string> rows = Split(file.substr(3), "\r\n");
    EXPECT_EQ(rows.back(), "");
    rows.erase(rows.begin());
    rows.pop_back();
    std::vector<std::string> expected;
    for (const DateCommandRun& run : runs)
        for (const ProjectedDate& d : ProjectedDates(run))
            if (d.day.year != 0) {
                char date[16];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.day.year, d.day.month,
                              d.day.day);
                expected.push_back(std::string(date) + "," + d.lunarDate + "," + d.weekday + "," +
                                   std::string(run.command->shortName) + "," + d.label);
            }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(rows.front(), "2013-05-17,2013年 四月 初八,星期五,个股,第1周期 +0天");
    // Lucas dates past 9999 print dashes and get no row, so the count stays below 44 + 48.
    EXPECT_LT(rows.size(), 44u + 48u);  // some of the Lucas dates name no day
}

}  // namespace
}  // namespace tarnvik
