/*
 * Derives the companion's lists of date-command names and argument placeholders from
 * kDateCommands, in table order, so usage texts and error messages follow the table.
 */
#include "cli/date_command_names.h"

#include "cli/cli.h"

namespace tarnvik::cli {

namespace {

// Puts `between` before every name except the last and `last` before the final one. For example,
// {"a","b","c"} with ", " and " or " gives "a, b or c"; one name stands alone, and none gives an
// empty string.
std::string Joined(const std::vector<std::string_view>& names, std::string_view between,
                   std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? last : between;
        text += names[i];
    }
    return text;
}

}  // namespace

std::string DateCommandNames(bool focalOnly, std::string_view between, std::string_view last) {
    std::vector<std::string_view> names;
    for (const DateCommandRow& row : kDateCommands)
        if (!focalOnly || row.kind == DateCommandKind::kFocal) names.push_back(row.name);
    return Joined(names, between, last);
}

std::string OneDateCommandNames(std::string_view between, std::string_view last) {
    std::vector<std::string_view> names;
    for (const DateCommandRow& row : kDateCommands)
        if (row.dateCount == 1) names.push_back(row.name);
    return Joined(names, between, last);
}

std::vector<std::string_view> DateArgumentNames(const DateCommandRow& row) {
    // The focal kind wins over dateCount; a row with a dateCount other than 1 or 2 gets no names.
    if (row.kind == DateCommandKind::kFocal) return {"FOCAL"};
    if (row.dateCount == 2) return {"START", "END"};
    if (row.dateCount == 1) return {"DATE"};
    return {};
}

DateCommand FocalCommandNamed(const std::string& name) {
    if (const std::optional<DateCommand> command = FindDateCommand(name);
        command && (*command)->kind == DateCommandKind::kFocal)
        return *command;
    // The accepted names come from the same table, so the message matches what the lookup accepts.
    throw UsageError("--command names " + DateCommandNames(true, ", ", " or ") + ", not '" + name +
                     "'");
}

}  // namespace tarnvik::cli
