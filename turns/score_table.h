#pragma once

#include <span>
#include <string>
#include <string_view>

#include "turns/window_score.h"

namespace tarnvik {

// The score as a table for the trader: a command's caption, the captions of the figures
// ScoreFigures gives, in its order, and the table as a CSV file.

// "斐波那契", "鲁卡斯", "螺旋时间", "嘉路兰螺旋", "节月系".
std::string_view ScoreCommandCaption(DateCommand command);

inline constexpr std::string_view kScoreColumnCaptions[] = {
    "焦点数", "转折点", "命中", "命中率", "覆盖率 (随机命中率)", "提升倍数", "p值"};

// What the score was computed from, as the CSV repeats it in every row.
struct ScoreParameters {
    std::string file;        // the price-data file's path
    std::string period;      // "日线"
    std::string adjustment;  // "不复权"
    std::string threshold;   // the zigzag's reversal in percent, as typed: "8"
    int tolerance = 0;       // K, in bars
};

// CSV: UTF-8 with a byte-order mark, CR LF line ends, the header row
// 文件,周期,复权,转折阈值 %,容差 K,命令,焦点数,…,p值, then one row per score with the
// parameters, the command's caption and its figures exactly as ScoreFigures prints them.
std::string ScoreCsv(const ScoreParameters& parameters, std::span<const CommandScore> scores);

}  // namespace tarnvik
