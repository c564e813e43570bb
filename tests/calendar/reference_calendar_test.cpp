// Every day and every solar term of 1901-2100 against the official calendar.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/chn_lunar.h"
#include "calendar/names.h"
#include "calendar/solar_terms.h"
#include "platform/date_value.h"

namespace tarnvik {
namespace {

// Data rows of a reference table, the comment and header lines left out.
std::vector<std::string> DataRows(const std::string& name) {
    // A file that will not open only records a failure; the loop then reads nothing and the test
    // sees no rows.
    std::ifstream file(std::string(TARNVIK_REFERENCE_DATA) + "/" + name);
    EXPECT_TRUE(file) << name;
    std::vector<std::string> rows;
    std::string line;
    // The first line that is neither blank nor a comment is the header and is dropped.
    bool header = true;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        rows.push_back(line);
    }
    return rows;
}

// On a parse failure the failure is recorded and the day of a default DateTime is returned, so the
// caller goes on.
int ParseDay(const std::string& text) {
    const auto value = ParseIsoDateTime(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(DateTime{}).day;
}

// One official month start: the day number where it begins and the lunar date of that day, with
// leap set to 1 for a leap month.
struct MonthStart {
    int first = 0;
    int lunarYear = 0, lunarMonth = 0, leap = 0, lunarDay = 0;
};

TEST(ReferenceCalendar, EveryDayOf1901To2100) {
    std::vector<MonthStart> starts;
    for (const std::string& row : DataRows("lunar-month-starts-1901-2100.tsv")) {
        std::istringstream in(row);
        std::string date;
        MonthStart s;
        in >> date >> s.lunarYear >> s.lunarMonth >> s.leap >> s.lunarDay;
        s.first = ParseDay(date);
        starts.push_back(s);
    }
    ASSERT_EQ(starts.size(), 2475u);  // 2,474 months and the one in progress on 1901-01-01

    const int last = ParseDay("2100-12-31");
    std::size_t month = 0;
    int days = 0, differences = 0;
    // Walks every day number up to 2100-12-31 and moves to the next row once its start is reached.
    // The first row is the month already in progress on 1901-01-01, which need not begin at lunar
    // day 1, so the official day is that row's lunar day plus the days since its start: a row
    // starting at lunar day 5 on day N gives day 7 on N+2.
    for (int value = starts.front().first; value <= last; value += 1, ++days) {
        while (month + 1 < starts.size() && starts[month + 1].first <= value)
            ++month;
        const MonthStart& s = starts[month];
        const int officialDay = s.lunarDay + static_cast<int>(value - s.first);
        const CivilDate date = DecodeDate(value);
        const LunarDate lunar = SolarToLunar(date.year, date.month, date.day).value_or(LunarDate{});
        if (lunar != LunarDate{s.lunarYear, s.lunarMonth, officialDay, s.leap == 1}) {
            // Every difference is counted, but only the first ten are printed.
            if (++differences <= 10)
                ADD_FAILURE() << date.year << "-" << date.month << "-" << date.day << ": "
                              << lunar.year << "/" << lunar.month << (lunar.leap ? "L" : "") << "/"
                              << lunar.day << ", officially " << s.lunarYear << "/" << s.lunarMonth
                              << (s.leap ? "L" : "") << "/" << officialDay;
        }
    }
    // 200 years of 365 days plus 49 leap days (1904 to 2096; 2100 is not leap) make 73,049.
    EXPECT_EQ(days, 73049);
    EXPECT_EQ(differences, 0);
}

TEST(ReferenceCalendar, EverySolarTermOf1901To2100) {
    int terms = 0, differences = 0;
    for (const std::string& row : DataRows("solar-term-days-1901-2100.tsv")) {
        std::istringstream in(row);
        int year = 0, k = 0;
        std::string name, date;
        in >> year >> k >> name >> date;
        // The date is turned into a day number and back, giving the month and day that
        // SolarTermTime returns.
        const CivilDate official = DecodeDate(ParseDay(date));
        const std::optional<SolarTerm> term = SolarTermFromNumber(k);
        ASSERT_TRUE(term.has_value()) << row;
        const SolarTermDate termDate = SolarTermTime(year, *term).value_or(SolarTermDate{});
        bool same = termDate == SolarTermDate{official.month, official.day};
        EXPECT_EQ(SolarTermName(*term), name) << year << " " << k;
        // For 立春 the test also checks that the year name changes exactly on its official day: that
        // day takes the year's index, the day before takes the previous year's.
        if (term == SolarTerm::kStartOfSpring) {  // the year name changes on its day
            same = same &&
                   YearCycleIndex(year, official.month, official.day) == CycleIndexOfYear(year);
            same = same && YearCycleIndex(year, official.month, official.day - 1) ==
                               CycleIndexOfYear(year - 1);
        }
        if (!same && ++differences <= 10)
            ADD_FAILURE() << year << " term " << k << " " << name << ": " << termDate.month << "-"
                          << termDate.day << ", officially " << date;
        ++terms;
    }
    // 200 years of 24 terms each.
    EXPECT_EQ(terms, 4800);
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace tarnvik
