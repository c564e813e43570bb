/*
 * Runs the price command: it takes --high, --low and --decimals from the arguments, picks one of
 * four price functions by the single word left, and maps the function's PriceOutcome onto the
 * command result.
 */
#include <vector>

#include "cli/commands.h"
#include "price/price_commands.h"

namespace tarnvik::cli {

const std::string_view kPriceUsage =
    "tarnvik-cli price down|up|resistance|support [--high TEXT] [--low TEXT] [--decimals 2|4]\n"
    "  down: 高点下跌  up: 低点上涨  resistance: 阻力线  support: 支撑线\n"
    "  --high, --low  the exact texts of the price boxes (omitted: an empty box)\n"
    "  --decimals     2 (default) or 4\n";

CommandResult RunPrice(Arguments arguments) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    PriceInputs inputs;
    // An absent option leaves the field as PriceInputs{} set it, which is the empty box.
    TakeOption(rest, "--high", inputs.high);
    TakeOption(rest, "--low", inputs.low);
    std::string decimals = "2";
    TakeOption(rest, "--decimals", decimals);
    // The text is compared exactly, so "4.0" or "04" is refused.
    if (decimals != "2" && decimals != "4")
        throw UsageError("--decimals must be 2 or 4, not '" + decimals + "'");
    inputs.decimals = decimals == "4" ? 4 : 2;
    if (rest.empty()) throw UsageError("missing the command: down, up, resistance or support");
    if (rest.size() > 1) throw UsageError("unexpected argument '" + rest[1] + "'");

    // Every unknown word throws before the call, so `command` is set whenever it is called.
    PriceOutcome (*command)(const PriceInputs&) = nullptr;
    if (rest[0] == "down")
        command = HighDown;
    else if (rest[0] == "up")
        command = LowUp;
    else if (rest[0] == "resistance")
        command = Resistance;
    else if (rest[0] == "support")
        command = Support;
    else
        throw UsageError("unknown price command '" + rest[0] +
                         "' (down, up, resistance or support)");

    const PriceOutcome outcome = command(inputs);
    CommandResult result;
    // Output lines pass through. A message and an error both set exit code 1 with the message
    // text.
    switch (outcome.kind) {
        case PriceOutcome::Kind::kOutput:
            result.lines = outcome.lines;
            break;
        case PriceOutcome::Kind::kMessage:
        case PriceOutcome::Kind::kError:
            result.exitCode = 1;
            result.message = outcome.message;
            break;
        // Silent leaves the result as constructed: no lines and no message.
        case PriceOutcome::Kind::kSilent:
            break;
    }
    return result;
}

}  // namespace tarnvik::cli
