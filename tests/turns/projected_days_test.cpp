#include "turns/projected_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/date_value.h"
#include "projections/date_commands.h"

namespace tarnvik {
namespace {

// The days the command's lines print after the focal day, read back from their text
// ("... 天的时间为 2013年05月16日  星期四"); dashed dates name no day.
std::vector<int> PrintedDaysAfter(DateCommand command, int focalDay) {
    std::vector<int> days;
    const std::string marker = "时间为 ";
    for (const std::string& line : DateCommandLines({command, {focalDay, 0}})) {
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        const std::string date = line.substr(at + marker.size());
        if (date.starts_with("----")) continue;
        // yyyy年mm月dd日: each of 年, 月 takes three bytes.
        const auto day = TryEncodeDate(std::stoi(date.substr(0, 4)), std::stoi(date.substr(7, 2)),
                                       std::stoi(date.substr(12, 2)));
        if (!day) ADD_FAILURE() << line;
        if (day && *day > focalDay) days.push_back(static_cast<int>(*day));
    }
    return days;
}

// Weekend shifts around the focal day, the Julian weekdays before 1582, negative date values
// before 1899-12-30 and the dashes past 9999.
TEST(ProjectedDaysAfter, TheDaysTheLinesPrint) {
    std::vector<int> focals;
    for (int day = 0; day < 14; ++day)
        focals.push_back(static_cast<int>(*TryEncodeDate(2024, 1, 1)) + day);
    for (const auto& [y, m, d] : std::vector<CivilDate>{{1500, 3, 1},
                                                        {1582, 10, 1},
                                                        {1582, 10, 16},
                                                        {1899, 12, 25},
                                                        {1899, 12, 30},
                                                        {1895, 6, 8},
                                                        {9995, 6, 1},
                                                        {9999, 12, 30}})
        focals.push_back(static_cast<int>(*TryEncodeDate(y, m, d)));
    for (const DateCommand command : kFocalDateCommands)
        for (const int focal : focals) {
            SCOPED_TRACE(std::string(command->name) + " from day " + std::to_string(focal));
            EXPECT_EQ(ProjectedDaysAfter(command, focal), PrintedDaysAfter(command, focal));
        }
}

}  // namespace
}  // namespace tarnvik
