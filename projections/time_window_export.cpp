/*
 * Writes the projected dates of a list of runs as an iCalendar file or a CSV file. Each run is
 * projected afresh through ProjectedDates, and dates whose year is 0 are skipped. Every iCalendar
 * line passes through FoldICalendarLine and its text values through EscapeICalendarText; CSV
 * fields pass through CsvField. Event UIDs hash the command name, the run's inputs, the date's
 * index and its day, so the same runs give the same bytes.
 */
#include "projections/time_window_export.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/date_value.h"
#include "platform/text_hash.h"
#include "projections/date_commands.h"
#include "projections/icalendar_text.h"

namespace tarnvik {
namespace {

// Not the moment of writing: a file made from the same runs must read the same every time.
constexpr std::string_view kFixedStamp = "20000101T000000Z";
constexpr std::string_view kCsvHeader = "日期,农历,星期,命令,标签";

// Year 0 is the dashed day outside the years 1..9999.
bool NamesADay(const ProjectedDate& d) {
    return d.day.year != 0;
}

// A run's date as one number (SerialOf), in the shortest text that reads back to it.
std::string ShortestText(DateTime value) {
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back to the same double, so runs
    // whose serials differ in any bit give different UIDs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, SerialOf(value));
    return std::string(buffer, result.ptr);
}

// A non-negative number with leading zeros to `width` digits.
std::string ZeroPadded(int value, std::size_t width) {
    // ZeroPadded(7, 2) gives "07"; a value already as wide or wider is left as it is.
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string Digits(const CivilDate& day) {
    return ZeroPadded(day.year, 4) + ZeroPadded(day.month, 2) + ZeroPadded(day.day, 2);
}

std::string IsoDay(const CivilDate& day) {
    return ZeroPadded(day.year, 4) + "-" + ZeroPadded(day.month, 2) + "-" + ZeroPadded(day.day, 2);
}

std::string Uid(const DateCommandRun& run, std::size_t index, const CivilDate& day) {
    // The index keeps apart two dates of one run on the same day, such as two terms shifted onto
    // the same Friday.
    const std::string identity = std::string(run.command->name) + "|" + ShortestText(run.first) +
                                 "|" + ShortestText(run.second) + "|" + std::to_string(index) +
                                 "|" + Digits(day);
    char buffer[24];
    // The hash is printed in hexadecimal, zero-padded to at least 16 digits.
    std::snprintf(buffer, sizeof buffer, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(identity)));
    return std::string(buffer) + "@tarnvik";
}

std::string Summary(const DateCommandRun& run, const ProjectedDate& d) {
    return std::string(run.command->shortName) + " " + d.label;
}

void AppendEvent(std::string& file, const DateCommandRun& run, std::size_t index,
                 const ProjectedDate& d, bool remindDayBefore) {
    auto line = [&file](std::string_view text) { file += FoldICalendarLine(text); };
    line("BEGIN:VEVENT");
    line("UID:" + Uid(run, index, d.day));
    line("DTSTAMP:" + std::string(kFixedStamp));
    line("DTSTART;VALUE=DATE:" + Digits(d.day));
    // The last day of the years 1..9999 has no next day to end on; one day is the default
    // length of an all-day event.
    const CivilDate next =
        DecodeDate(TryEncodeDate(d.day.year, d.day.month, d.day.day).value() + 1);
    if (next.year != 0)
        line("DTEND;VALUE=DATE:" + Digits(next));
    else
        line("DURATION:P1D");
    // The escaped summary is also used as the alarm's text.
    const std::string summary = EscapeICalendarText(Summary(run, d));
    line("SUMMARY:" + summary);
    // Lunar date, weekday and log line are joined with a newline that escaping turns into \n.
    line("DESCRIPTION:" +
         EscapeICalendarText("农历 " + d.lunarDate + "  " + d.weekday + "\n" + d.line));
    line("TRANSP:TRANSPARENT");  // a window is a reminder, not a busy day
    if (remindDayBefore) {
        line("BEGIN:VALARM");
        line("ACTION:DISPLAY");
        line("DESCRIPTION:" + summary);
        line("TRIGGER:-P1D");
        line("END:VALARM");
    }
    line("END:VEVENT");
}

}  // namespace

std::string TimeWindowsICalendar(std::span<const DateCommandRun> runs, bool remindDayBefore) {
    std::string file;
    auto line = [&file](std::string_view text) { file += FoldICalendarLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Tarnvik//Time Windows//ZH");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    line("X-WR-CALNAME:Tarnvik 时间窗口");
    for (const DateCommandRun& run : runs) {
        // i counts every date of the run, dashed ones included, so skipping one date does not
        // change another date's UID.
        const std::vector<ProjectedDate> dates = ProjectedDates(run);
        for (std::size_t i = 0; i < dates.size(); ++i)
            if (NamesADay(dates[i])) AppendEvent(file, run, i, dates[i], remindDayBefore);
    }
    line("END:VCALENDAR");
    return file;
}

std::string TimeWindowsCsv(std::span<const DateCommandRun> runs) {
    // The UTF-8 byte-order mark comes first.
    std::string file = "\xEF\xBB\xBF";
    file += kCsvHeader;
    file += "\r\n";
    for (const DateCommandRun& run : runs) {
        for (const ProjectedDate& d : ProjectedDates(run)) {
            if (!NamesADay(d)) continue;
            // The ISO date needs no quoting; the other fields are quoted only when they hold a
            // comma, a quote or a line break.
            file += IsoDay(d.day) + "," + CsvField(d.lunarDate) + "," + CsvField(d.weekday) + "," +
                    CsvField(run.command->shortName) + "," + CsvField(d.label) + "\r\n";
        }
    }
    return file;
}

}  // namespace tarnvik
