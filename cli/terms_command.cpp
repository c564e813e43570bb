/*
 * Builds the `terms` command: it lists the solar terms of one year. After checking that exactly
 * one argument was given, RunTerms parses it as the year and walks kSolarTermsOfTheYear. For each
 * term it prints a tab-separated line with the term's number, its name, the zero-padded MM-DD of
 * its day, and SolarTermDay to 5 decimals.
 */
#include <charconv>
#include <cstdio>
#include <string>

#include "calendar/solar_terms.h"
#include "cli/commands.h"
#include "platform/number_format.h"

namespace tarnvik::cli {

const std::string_view kTermsUsage =
    "tarnvik-cli terms YEAR\n"
    "  The 24 solar terms of the year, one line each: term number (1 小寒 .. 24 冬至), name,\n"
    "  MM-DD of the day it falls on (12-DD for a term before 1 January: a day of the previous\n"
    "  December), and its moment as a day of the year with 5 decimals.\n"
    "  YEAR is an integer from -9999 to 9999.\n";

namespace {

int ParseYear(const std::string& text) {
    int year = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, year);
    // The `stop != end` test rejects trailing text such as "2024x". from_chars itself rejects a
    // leading '+' or space, so "+2024" fails.
    if (error != std::errc() || stop != end || year < -9999 || year > 9999)
        throw UsageError("YEAR must be an integer from -9999 to 9999, not '" + text + "'");
    return year;
}

}  // namespace

CommandResult RunTerms(Arguments arguments) {
    if (arguments.empty()) throw UsageError("missing YEAR");
    if (arguments.size() > 1) throw UsageError("unexpected argument '" + arguments[1] + "'");
    const int year = ParseYear(arguments[0]);
    CommandResult result;
    for (const SolarTerm term : kSolarTermsOfTheYear) {
        // When SolarTermTime gives no value, the line is still printed, using the month and day of
        // a default SolarTermDate.
        const SolarTermDate date = SolarTermTime(year, term).value_or(SolarTermDate{});
        char monthDay[16];
        // snprintf truncates to the buffer, so the field never overruns it.
        std::snprintf(monthDay, sizeof monthDay, "%02d-%02d", date.month, date.day);
        result.lines.push_back(std::to_string(TermNumber(term)) + "\t" + SolarTermName(term) +
                               "\t" + monthDay + "\t" + FormatFixed(SolarTermDay(year, term), 5));
    }
    return result;
}

}  // namespace tarnvik::cli
