#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/date_value.h"
#include "projections/date_commands.h"

namespace tarnvik {
namespace {

DateTime Day(int y, int m, int d, int hour = 0, int minute = 0) {
    return {*TryEncodeDate(y, m, d), *TryEncodeTime(hour, minute, 0)};
}
const DateTime kFocal = Day(2013, 5, 17, 18, 44);  // a Friday evening

// One run of every date command, and a few with dates beyond the years 1..9999.
const DateCommandRun kRuns[] = {
    {DateCommandNamed("index")},
    {DateCommandNamed("stock"), Day(2013, 5, 18)},  // a Saturday
    {DateCommandNamed("wave"), kFocal, Day(2013, 8, 25)},
    {DateCommandNamed("wave"), Day(2014, 6, 20), Day(2013, 5, 17, 9, 36)},  // backwards
    {DateCommandNamed("fibonacci"), kFocal},
    {DateCommandNamed("lucas"), Day(2013, 5, 17)},
    {DateCommandNamed("spiral"), Day(2024, 2, 4)},
    {DateCommandNamed("carolan"), Day(1991, 1, 30)},
    {DateCommandNamed("solar-month"), Day(2013, 5, 17)},
    {DateCommandNamed("fibonacci"), Day(1, 1, 10)},
    {DateCommandNamed("lucas"), Day(9999, 12, 1)},
};

// Each projected date is one printed line of the run's log, in the log's order, and every
// line of the log that prints a projected date is among them.
TEST(ProjectedDates, AreThePrintedDateLinesInOrder) {
    for (const DateCommandRun& run : kRuns) {
        const std::vector<std::string> lines = DateCommandLines(run);
        const std::vector<ProjectedDate> dates = ProjectedDates(run);
        std::size_t at = 0;
        for (const ProjectedDate& d : dates) {
            while (at < lines.size() && lines[at] != d.line)
                ++at;
            ASSERT_LT(at, lines.size()) << run.command->name << ": " << d.line;
            ++at;
        }
        std::size_t printed = 0;
        for (const std::string& line : lines)
            printed += line.starts_with("F") || line.starts_with("第") ||
                       line.find("(农历") != std::string::npos;
        EXPECT_EQ(dates.size(), printed) << run.command->name;
    }
}

// The parts of a projected date are what its line shows: the date (or its dashes), the
// weekday, the label and, for the cycles, the lunar date.
TEST(ProjectedDates, PartsAreWhatTheLineShows) {
    for (const DateCommandRun& run : kRuns) {
        for (const ProjectedDate& d : ProjectedDates(run)) {
            const std::string where = std::string(run.command->name) + ": " + d.line;
            EXPECT_EQ(d.day, DecodeDate(d.date.day)) << where;
            const bool cycle = run.command->kind == DateCommandKind::kCycle;
            char digits[24];
            if (d.day.year != 0)
                std::snprintf(digits, sizeof digits,
                              cycle ? "%04d 年 %02d月 %02d日" : "%04d年%02d月%02d日", d.day.year,
                              d.day.month, d.day.day);
            else
                std::snprintf(digits, sizeof digits, "%s",
                              cycle ? "---- 年 --月 --日" : "----年--月--日");
            EXPECT_NE(d.line.find(digits), std::string::npos) << where;
            if (run.command->kind != DateCommandKind::kWave) {
                EXPECT_NE(d.line.find(d.weekday), std::string::npos) << where;
            }
            if (cycle) {
                EXPECT_NE(d.line.find("(农历 " + d.lunarDate + "  "), std::string::npos) << where;
            } else if (run.command->kind == DateCommandKind::kWave) {
                EXPECT_NE(d.line.find("（" + d.label + "黄金位）"), std::string::npos) << where;
            } else {
                EXPECT_TRUE(d.line.starts_with(d.label + " 距焦点 ")) << where;
            }
        }
    }
}

TEST(ProjectedDates, WorkedExamples) {
    const std::vector<ProjectedDate> fibonacci =
        ProjectedDates({DateCommandNamed("fibonacci"), kFocal});
    ASSERT_EQ(fibonacci.size(), 34u);  // F18..F2 before, F2..F18 after
    // F13 is 233 days before: 2012-09-26, a Wednesday.
    const ProjectedDate& f13 = fibonacci[5];
    EXPECT_EQ(f13.label, "F13");
    EXPECT_EQ(f13.day, (CivilDate{2012, 9, 26}));
    EXPECT_EQ(f13.weekday, "星期三");
    EXPECT_EQ(f13.lunarDate, "2012年 八月 十一");
    // F2 after the focal date falls on Saturday and is printed on the Friday before.
    EXPECT_EQ(fibonacci[17].label, "F 2");
    EXPECT_EQ(fibonacci[17].day, (CivilDate{2013, 5, 17}));

    const std::vector<ProjectedDate> stock =
        ProjectedDates({DateCommandNamed("stock"), Day(2013, 5, 18)});
    ASSERT_EQ(stock.size(), 44u);
    EXPECT_EQ(stock[0].day, (CivilDate{2013, 5, 17}));  // the Saturday pick, moved to Friday
    EXPECT_EQ(stock[0].label, "第1周期 +0天");
    EXPECT_EQ(stock[43].label, "第11周期 +42天");
    EXPECT_EQ(stock[0].line, "2013 年 05月 17日 (农历 2013年 四月 初八  星期五 )");

    const std::vector<ProjectedDate> wave =
        ProjectedDates({DateCommandNamed("wave"), Day(2013, 5, 17), Day(2013, 8, 25)});
    ASSERT_EQ(wave.size(), 24u);
    EXPECT_EQ(wave[2].label, "0.382");
    EXPECT_EQ(wave[2].day, (CivilDate{2013, 6, 24}));  // 37.82 days on

    // Before the year 1 a line prints dashes: no day, no lunar date, no weekday.
    const ProjectedDate early = ProjectedDates({DateCommandNamed("fibonacci"), Day(1, 1, 10)})[0];
    EXPECT_EQ(early.day, CivilDate{});
    EXPECT_EQ(early.lunarDate, "----");
    EXPECT_EQ(early.weekday, "星期-");
}

// Runs a hundred weeks apart project the same weekdays a hundred weeks apart, the times of
// day included: from early evenings before 1899-12-30 as from those after it, where the days
// are counted the other way of zero.
TEST(ProjectedDates, RunsAHundredWeeksApartProjectAHundredWeeksApart) {
    constexpr int kWeeks = 700;
    for (const DateCommandRow& row : kDateCommands) {
        if (row.dateCount == 0) continue;
        for (const DateTime from : {Day(1899, 12, 20, 12), Day(1899, 6, 1, 0, 1),
                                    Day(1897, 3, 3, 23, 59), Day(1898, 1, 1, 18, 44)}) {
            const DateTime to = {from.day + 45, from.millisecond / 2};
            const std::vector<ProjectedDate> early = ProjectedDates({DateCommand(row), from, to});
            const std::vector<ProjectedDate> later =
                ProjectedDates({DateCommand(row),
                                {from.day + kWeeks, from.millisecond},
                                {to.day + kWeeks, to.millisecond}});
            ASSERT_EQ(early.size(), later.size());
            for (std::size_t i = 0; i < early.size(); ++i) {
                EXPECT_EQ(later[i].date.day - early[i].date.day, kWeeks)
                    << row.name << " from day " << from.day << ": " << early[i].line;
                EXPECT_EQ(later[i].date.millisecond, early[i].date.millisecond) << row.name;
            }
        }
    }
}

// Each row is found by its own name and by no other; names are the companion's, exactly.
TEST(DateCommandTable, NamesFindTheirRows) {
    for (const DateCommandRow& row : kDateCommands) {
        const std::optional<DateCommand> found = FindDateCommand(row.name);
        ASSERT_TRUE(found) << row.name;
        EXPECT_EQ(&**found, &row);
        EXPECT_EQ(row.focal.lastTerm > 0, row.kind == DateCommandKind::kFocal) << row.name;
    }
    EXPECT_EQ(FindDateCommand("Fibonacci"), std::nullopt);
    EXPECT_EQ(FindDateCommand(""), std::nullopt);
    EXPECT_EQ(DateCommandNamed("fibonacci")->shortName, "斐波那契");
    EXPECT_EQ(kFocalDateCommands.size(), 5u);
}

}  // namespace
}  // namespace tarnvik
