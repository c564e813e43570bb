/*
 * Runs the month command: it checks a YYYY-MM argument, builds the perpetual calendar's model for
 * the first day of that month with ComputeMonth, and lays the model out as plain text lines. The
 * layout is a title line, a weekday header, then kWeekRows rows, each led by its week number.
 * Every cell is padded to a fixed width counted in terminal columns rather than bytes, and
 * trailing blanks are cut from each line.
 */
#include <charconv>
#include <string>

#include "calendar/day_arithmetic.h"
#include "calendar/month_model.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace tarnvik::cli {

const std::string_view kMonthUsage =
    "tarnvik-cli month YYYY-MM\n"
    "  The month as the perpetual calendar fills it for its first day: a title line, the\n"
    "  weekday titles, then six rows of seven cells (day number and lower line), each row led\n"
    "  by its ISO week number. Years 1 to 2100, the calendar's range. Before October 1582 the\n"
    "  month is the Julian one; October 1582 goes from the 4th to the 15th.\n";

namespace {

constexpr int kFirstYear = 1;  // the perpetual calendar's range
constexpr int kLastYear = 2100;
constexpr std::size_t kWeekColumns = 3;
// A 9-column cell padded to 10 keeps at least one blank before the next cell.
constexpr std::size_t kCellColumns = 10;  // "31 元宵节" is 9 columns wide

// Text already as wide as `columns` or wider is returned unchanged, so an overwide cell pushes the
// rest of its line right.
std::string Padded(std::string text, std::size_t columns) {
    const std::size_t width = TerminalColumns(text);
    if (width < columns) text.append(columns - width, ' ');
    return text;
}

// Returns -1 for empty text, for any stray or trailing character, and for values past int's range.
// A leading minus parses to a negative number, which the callers reject in the same way.
int ParseNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() ? value : -1;
}

// YYYY-MM with a year of four digits and a month of two.
std::pair<int, int> ParseYearMonth(const std::string& text) {
    // "2024-03" has 7 characters with '-' at index 4, giving year 2024 and month "03" = 3.
    // "2024-3" fails the length check and becomes a format error.
    const int year = text.size() == 7 && text[4] == '-' ? ParseNumber(text.substr(0, 4)) : -1;
    const int month = year >= 0 ? ParseNumber(std::string_view(text).substr(5)) : -1;
    if (year < 0 || month < 1 || month > 12)
        throw UsageError("'" + text + "' is not a month (YYYY-MM)");
    // A well-formed but out-of-range year such as "0000" passes the format check and fails here,
    // so the message names the range rather than the format.
    if (year < kFirstYear || year > kLastYear)
        throw UsageError("the calendar shows the years 1 to 2100, not " + std::to_string(year));
    return {year, month};
}

std::string WithoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// `index` is the 1-based cell number computed in RunMonth. A one-digit day gets a leading blank
// ("5" becomes " 5"), so the lunar lines start in the same column.
std::string CellText(const DayCell& cell, int index) {
    if (!cell.HasContent) return {};
    if (index >= kStarSignCell) return cell.DayText;  // the three title texts
    std::string day = cell.DayText;
    if (day.size() < 2) day.insert(0, 1, ' ');
    return day + " " + cell.LunarLine;
}

}  // namespace

CommandResult RunMonth(Arguments arguments) {
    if (arguments.empty()) throw UsageError("missing YYYY-MM");
    if (arguments.size() > 1) throw UsageError("unexpected argument '" + arguments[1] + "'");
    const auto [year, month] = ParseYearMonth(arguments[0]);

    const MonthModel model = ComputeMonth(TryEncodeDate(year, month, 1).value(), MonthColours{});

    CommandResult result;
    result.lines.push_back(model.YearText + "年" + model.MonthText + "月  " + model.SelectedText);
    // The week column is titled "W". Each weekday name gets a leading blank, so it starts one
    // column into its 10-column cell.
    std::string titles = Padded("W", kWeekColumns);
    for (int column = 1; column <= 7; ++column)
        titles += Padded(" " + WeekdayName(*WeekdayOfColumn(column)), kCellColumns);
    result.lines.push_back(WithoutTrailingBlanks(titles));
    for (int row = 1; row <= kWeekRows; ++row) {
        std::string line =
            Padded(model.WeekNumbers[static_cast<std::size_t>(row - 1)], kWeekColumns);
        for (int column = 1; column <= 7; ++column) {
            // Cells are numbered row by row from 1: row 2, column 3 gives 1 * 7 + 3 = 10.
            const int i = (row - 1) * 7 + column;
            line += Padded(CellText(model.Cell(i), i), kCellColumns);
        }
        result.lines.push_back(WithoutTrailingBlanks(line));
    }
    return result;
}

}  // namespace tarnvik::cli
