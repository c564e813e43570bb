/*
 * Builds the ex-rights marks on the time axis. Each applied event is mapped to the shown bar that
 * holds its daily bar and described in one tooltip line. An event on the same shown bar as the
 * previous mark is joined to that mark.
 */
#include "chart/ex_rights_marks.h"

#include "platform/date_format.h"
#include "platform/number_format.h"

namespace tarnvik {
namespace {

std::string EventText(const AppliedEvent& applied, int decimals) {
    const ExRightsEvent& e = applied.event;
    std::string text = "除权 " + IsoDate(e.date) + "  每10股";
    // Amounts of zero are left out, so an event with cash only reads only 派.
    if (e.cash != 0) text += " 派" + ShortestDecimal(e.cash) + "元";
    if (e.bonus != 0) text += " 送" + ShortestDecimal(e.bonus) + "股";
    if (e.rights != 0)
        text += " 配" + ShortestDecimal(e.rights) + "股(配股价" + ShortestDecimal(e.rightsPrice) +
                "元)";
    text += "  前收盘 " + FormatFixed(applied.previousClose, decimals) + "  参考价 " +
            FormatFixed(applied.referencePrice, decimals);
    return text;
}

}  // namespace

std::vector<ExRightsMark> ExRightsMarks(const ShownBars& shown) {
    std::vector<ExRightsMark> marks;
    const int decimals = UnitDecimals(shown.series.unit);
    for (const AppliedEvent& applied : shown.exRights) {
        const std::size_t bar = GroupHolding(shown.dailyRanges, applied.dailyIndex);
        // A bar index at or past the end of the ranges means no shown bar holds the event, so it
        // gets no mark.
        if (bar >= shown.dailyRanges.size()) continue;
        const std::string text = EventText(applied, decimals);
        // Only the last mark is compared, so events of one shown bar merge only when they arrive
        // one after another.
        if (!marks.empty() && marks.back().bar == static_cast<int>(bar))
            marks.back().tooltip += "\n" + text;
        else
            marks.push_back({static_cast<int>(bar), text});
    }
    return marks;
}

}  // namespace tarnvik
