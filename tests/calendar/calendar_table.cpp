// Every day and every solar term of the calendar's years as text, to compare the engine built
// with long double against the engine built with double (as MSVC builds it).
//   calendar_table write FILE     writes the table of this build
//   calendar_table compare FILE   compares this build with a written table; exit 1 on a difference
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/chn_lunar.h"
#include "calendar/day_arithmetic.h"
#include "calendar/leap_months.h"
#include "calendar/solar_terms.h"
#include "platform/number_format.h"
#include "platform/wide.h"

namespace tarnvik {
namespace {

// Differences that double cannot avoid: the moment of 1231's 17th term, 244.587254999955 with
// long double, lies 4.5e-11 days below a tie of its fifth decimal; double holds a Julian day
// number of that size only to 4.7e-10 and gives 244.587255000137. Days and terms agree.
struct KnownDifference {
    std::string_view wide;
    std::string_view narrow;
};
constexpr std::array kKnownDifferences = {
    KnownDifference{"1231 term 17 09-01 244 244.58725", "1231 term 17 09-01 244 244.58726"},
};

bool IsKnown(std::string_view wide, std::string_view narrow) {
    return std::any_of(
        kKnownDifferences.begin(), kKnownDifferences.end(),
        [&](const KnownDifference& d) { return d.wide == wide && d.narrow == narrow; });
}

// The lunar date of every day and, after each year's days, its 24 terms as `tarnvik-cli terms`
// prints them with the day of the year the engine takes.
std::vector<std::string> CalendarTable() {
    std::vector<std::string> lines;
    char line[96];
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        if (year == 0) continue;  // historical numbering: −1 precedes 1
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= MonthLength(year, month); ++day) {
                if (CalendarKindOf(year, month, day) == CalendarKind::Skipped) continue;
                const LunarDate lunar = SolarToLunar(year, month, day).value_or(LunarDate{});
                std::snprintf(line, sizeof line, "%d-%02d-%02d %d %d %d %d", year, month, day,
                              lunar.year, lunar.month, lunar.leap ? 1 : 0, lunar.day);
                lines.emplace_back(line);
            }
        }
        for (const SolarTerm term : kSolarTermsOfTheYear) {
            const SolarTermDate date = SolarTermTime(year, term).value_or(SolarTermDate{});
            std::snprintf(line, sizeof line, "%d term %d %02d-%02d %d ", year, TermNumber(term),
                          date.month, date.day, SolarTermDayOfYear(year, term));
            lines.push_back(line + FormatFixed(SolarTermDay(year, term), 5));
        }
    }
    return lines;
}

int Write(const char* path) {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : CalendarTable())
        file << line << '\n';
    file.close();
    if (!file) {
        std::cerr << "calendar_table: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

int Compare(const char* path) {
    if (std::numeric_limits<Wide>::digits != std::numeric_limits<double>::digits) {
        std::cerr << "calendar_table: this build's wide type is not double\n";
        return 1;
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> written;
    for (std::string line; std::getline(file, line);)
        written.push_back(line);
    const std::vector<std::string> own = CalendarTable();
    if (written.size() != own.size()) {
        std::cerr << "calendar_table: " << path << " has " << written.size()
                  << " lines, this build " << own.size() << "\n";
        return 1;
    }
    std::size_t differences = 0, known = 0;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (own[i] == written[i]) continue;
        const bool isKnown = IsKnown(written[i], own[i]);
        (isKnown ? std::cout : std::cerr)
            << (isKnown ? "known " : "") << "long double: " << written[i] << "\n"
            << (isKnown ? "      " : "") << "     double: " << own[i] << "\n";
        ++(isKnown ? known : differences);
    }
    std::cout << own.size() << " days and terms compared, " << differences << " differ, " << known
              << " known differences\n";
    return differences == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tarnvik

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "write") return tarnvik::Write(argv[2]);
    if (mode == "compare") return tarnvik::Compare(argv[2]);
    std::cerr << "usage: calendar_table write|compare FILE\n";
    return 2;
}
