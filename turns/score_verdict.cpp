#include "turns/score_verdict.h"

#include <array>
#include <charconv>

#include "turns/score_figures.h"

namespace tarnvik {
namespace {

// Fewer turns than this cannot tell a good window from chance, whatever the figures say.
constexpr int kFewestTurns = 10;
// "Clearly better" needs p below 1 %: with five commands tested at once, one of them passes
// 5 % by luck more often than not.
constexpr double kClearPValue = 0.01;
constexpr double kWeakPValue = 0.05;
// Windows on more of the bars than this catch most turns whatever they are worth.
constexpr double kWideCoverage = 0.6;

// The p-value as the table prints it, or its bound where four decimals show only zeros.
std::string PValueText(const std::string& printed) {
    return printed == "0.0000" ? "p < 0.0001" : "p = " + printed;
}

}  // namespace

std::string ScoreVerdict(const CommandScore& score) {
    const std::array<std::string, 7> figures = ScoreFigures(score);
    const std::string& hitRate = figures[3];
    const std::string& coverage = figures[4];
    const std::string& lift = figures[5];
    const std::string& pValue = figures[6];

    if (!score.coverage) return "第一个转折点确认之后没有K线，无从检验。";
    if (score.turns == 0) return "第一个转折点确认之后没有新的转折点，无从检验。";
    if (score.turns < kFewestTurns)
        return "只有 " + figures[1] + " 个转折点（命中 " + figures[2] +
               " 个），太少，看不出窗口是否比随机日期准。";
    if (score.windowBars == 0) return "没有一个窗口落在检验的K线里，无从比较。";

    // Hit rate above coverage, compared as counts so that equal rates are equal.
    const bool better = score.hits * static_cast<long long>(score.rangeBars) >
                        score.turns * static_cast<long long>(score.windowBars);
    // Judged as printed, so a p-value that reads 0.0100 is not called below 1 %.
    double p = 1;
    std::from_chars(pValue.data(), pValue.data() + pValue.size(), p);
    std::string judgement;
    if (!better)
        judgement = "却有 " + coverage + "%：不比随机日期好，窗口没有显示出作用";
    else if (p < kClearPValue)
        judgement = "只有 " + coverage + "%：是随机的 " + lift + " 倍，明显好于随机（" +
                    PValueText(pValue) + "）";
    else if (p < kWeakPValue)
        judgement = "只有 " + coverage + "%：略好于随机，但证据不强，可能只是巧合（" +
                    PValueText(pValue) + "）";
    else
        judgement = "也有 " + coverage + "%：与随机无明显差别";
    std::string sentence = "命中率 " + hitRate + "%，随机日期" + judgement;
    if (*score.coverage > kWideCoverage)
        sentence += "；注意窗口占了六成以上的K线，随便哪天都多半落在窗口里，命中本身说明不了什么";
    return sentence + "。";
}

}  // namespace tarnvik
