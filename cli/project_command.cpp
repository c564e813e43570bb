#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "projections/cycle_windows.h"
#include "projections/focal_commands.h"
#include "projections/wave_windows.h"

namespace tarnvik::cli {

const std::string_view kProjectUsage =
    "tarnvik-cli project index\n"
    "tarnvik-cli project stock DATE\n"
    "tarnvik-cli project wave START END\n"
    "tarnvik-cli project fibonacci|lucas|spiral|carolan|solar-month FOCAL\n"
    "  index: 大盘推演  stock: 个股推演  wave: 波浪推演\n"
    "  fibonacci: 斐波那契推演  lucas: 鲁卡斯  spiral: 螺旋时间推演  carolan: 嘉路兰螺旋\n"
    "  solar-month: 节月系推演\n"
    "  DATE is YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS; the time of day counts.\n";

namespace {

struct FocalName {
    std::string_view name;
    FocalCommand command;
};

constexpr std::array<FocalName, 5> kFocalNames = {{
    {"fibonacci", FocalCommand::kFibonacci},
    {"lucas", FocalCommand::kLucas},
    {"spiral", FocalCommand::kSpiralTime},
    {"carolan", FocalCommand::kCarolan},
    {"solar-month", FocalCommand::kSolarMonth},
}};

void ExpectDates(Arguments arguments, std::size_t count, std::string_view what) {
    if (arguments.size() - 1 < count) throw UsageError("missing " + std::string(what));
    if (arguments.size() - 1 > count)
        throw UsageError("unexpected argument '" + arguments[count + 1] + "'");
}

}  // namespace

CommandResult RunProject(Arguments arguments) {
    if (arguments.empty())
        throw UsageError(
            "missing the projection: index, stock, wave, fibonacci, lucas, spiral, "
            "carolan or solar-month");
    const std::string& kind = arguments[0];
    CommandResult result;
    if (kind == "index") {
        ExpectDates(arguments, 0, "");
        result.lines = IndexCycleWindows();
    } else if (kind == "stock") {
        ExpectDates(arguments, 1, "DATE");
        result.lines = StockCycleWindows(ParseDateArgument(arguments[1]));
    } else if (kind == "wave") {
        ExpectDates(arguments, 2, "START and END");
        result.lines =
            WaveWindows(ParseDateArgument(arguments[1]), ParseDateArgument(arguments[2]));
    } else {
        const auto focal = std::find_if(kFocalNames.begin(), kFocalNames.end(),
                                        [&](const FocalName& f) { return f.name == kind; });
        if (focal == kFocalNames.end()) throw UsageError("unknown projection '" + kind + "'");
        ExpectDates(arguments, 1, "FOCAL");
        result.lines = RunFocalCommand(focal->command, ParseDateArgument(arguments[1]));
    }
    return result;
}

}  // namespace tarnvik::cli
