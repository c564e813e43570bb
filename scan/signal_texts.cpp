/*
 * Turns a StockSignal into the text fields of SignalTexts, using the platform date and number
 * formatters, and joins them into one tab-separated line.
 */
#include "scan/signal_texts.h"

#include "platform/date_format.h"
#include "platform/number_format.h"
#include "scan/security_code.h"

namespace tarnvik {
namespace {}  // namespace

SignalTexts SignalTextsOf(std::string_view relativePath, const StockSignal& signal) {
    SignalTexts texts;
    texts.code = DayFileCode(relativePath);
    texts.lastDate = IsoDate(signal.lastDate);
    texts.close = ShortestDecimal(signal.close);
    texts.turn = TurnLetter(signal.end.kind);
    texts.turnDate = IsoDate(signal.end.date);
    texts.ratio = FormatGeneral(signal.level.ratio);
    texts.level = FormatExactFixed(signal.level.price, 3);
    texts.distance = FormatExactFixed(signal.distancePercent, 2);
    // Without a window both fields stay empty. SignalLine still writes all ten fields, so the line
    // then ends in two empty ones.
    if (signal.windowDay) {
        texts.windowDate = IsoDate(DecodeDate(*signal.windowDay));
        texts.weekdays = std::to_string(signal.windowWeekdays);
    }
    return texts;
}

// Fields are written in struct order; the turn letter is appended as a single char.
std::string SignalLine(const SignalTexts& t) {
    return t.code + "\t" + t.lastDate + "\t" + t.close + "\t" + t.turn + "\t" + t.turnDate + "\t" +
           t.ratio + "\t" + t.level + "\t" + t.distance + "\t" + t.windowDate + "\t" + t.weekdays;
}

}  // namespace tarnvik
