/*
 * Writes the score table as CSV: one header row of the parameter captions followed by the figure
 * captions, then one row per score that repeats the parameters before the command's short name and
 * its seven printed figures.
 */
#include "turns/score_table.h"

#include "projections/icalendar_text.h"
#include "turns/score_figures.h"

namespace tarnvik {
namespace {

constexpr std::string_view kParameterCaptions = "文件,周期,复权,转折阈值 %,容差 K,命令";

}  // namespace

std::string_view ScoreCommandCaption(DateCommand command) {
    return command->shortName;
}

std::string ScoreCsv(const ScoreParameters& parameters, std::span<const CommandScore> scores) {
    std::string file = "\xEF\xBB\xBF";
    file += kParameterCaptions;
    for (const std::string_view caption : kScoreColumnCaptions)
        file += "," + CsvField(caption);
    file += "\r\n";
    // Built once and ending in a comma, since every row repeats it before the command caption.
    const std::string given = CsvField(parameters.file) + "," + CsvField(parameters.period) + "," +
                              CsvField(parameters.adjustment) + "," +
                              CsvField(parameters.threshold) + "," +
                              std::to_string(parameters.tolerance) + ",";
    for (const CommandScore& score : scores) {
        file += given + CsvField(ScoreCommandCaption(score.command));
        for (const std::string& figure : ScoreFigures(score))
            file += "," + figure;
        file += "\r\n";
    }
    return file;
}

}  // namespace tarnvik
