/*
 * Maps a --command value to a focal command in two steps. The name must give a date command, and
 * that command must have a focal form; anything else is a UsageError.
 */
#include "cli/focal_command_name.h"

#include <optional>

#include "cli/cli.h"
#include "projections/projected_dates.h"

namespace tarnvik::cli {

FocalCommand FocalCommandNamed(const std::string& name) {
    if (const std::optional<DateCommand> command = DateCommandFromKey(name))
        if (const std::optional<FocalCommand> focal = FocalCommandOf(*command)) return *focal;
    throw UsageError("--command names fibonacci, lucas, spiral, carolan or solar-month, not '" +
                     name + "'");
}

}  // namespace tarnvik::cli
