#pragma once

#include <map>
#include <string>
#include <vector>

#include "calendar/month_model.h"
#include "platform/date_value.h"

namespace tarnvik {

// Short texts attached to calendar days (the time windows projected onto them), kept by the
// day's year, month and day as the calendar shows them.
class DayMarks {
  public:
    // Adds a text to a day; a text the day holds already is not repeated. A day outside the
    // years 1..9999 ({0, 0, 0}) takes no marks.
    void Add(const CivilDate& day, const std::string& text);
    bool empty() const { return byDay_.empty(); }
    // The texts of a day in the order they were added; empty for an unmarked day.
    const std::vector<std::string>& At(const CivilDate& day) const;

    friend bool operator==(const DayMarks&, const DayMarks&) = default;

  private:
    std::map<int, std::vector<std::string>> byDay_;  // key: year × 10000 + month × 100 + day
};

// Sets the Marks of every day cell of the model from marks (one text per line) and clears them
// elsewhere.
void MarkMonth(MonthModel& model, const DayMarks& marks);

}  // namespace tarnvik
