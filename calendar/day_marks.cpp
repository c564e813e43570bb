/*
 * Keeps texts per day in a map keyed by a packed date, with no duplicate text per day, and copies
 * them into a month model's day cells. MarkMonth reads each cell's DayOfMonth, so the cells must
 * already be filled.
 */
#include "calendar/day_marks.h"

#include <algorithm>

namespace tarnvik {
namespace {

int KeyOf(const CivilDate& day) {
    // For 2024-03-05 the key is 20240305; month and day stay below 100, so the keys of distinct
    // positive-year dates never collide.
    return day.year * 10000 + day.month * 100 + day.day;
}

std::string JoinedLines(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += '\n';
        joined += text;
    }
    return joined;
}

}  // namespace

void DayMarks::Add(const CivilDate& day, const std::string& text) {
    if (day.year == 0) return;
    std::vector<std::string>& texts = byDay_[KeyOf(day)];
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

const std::vector<std::string>& DayMarks::At(const CivilDate& day) const {
    // A static empty vector lets an unmarked day return a reference without adding a map entry.
    static const std::vector<std::string> kNone;
    const auto found = byDay_.find(KeyOf(day));
    return found == byDay_.end() ? kNone : found->second;
}

void MarkMonth(MonthModel& model, const DayMarks& marks) {
    for (int i = 1; i <= kLastDayCell; ++i) {
        DayCell& cell = model.Cell(i);
        // Cleared first, so marks left from an earlier call vanish from cells that now hold no
        // day.
        cell.Marks.clear();
        if (cell.DayOfMonth != 0)
            cell.Marks = JoinedLines(marks.At({model.Year, model.Month, cell.DayOfMonth}));
    }
}

}  // namespace tarnvik
