#include "scan/signal_texts.h"

#include <cstdio>

#include "platform/number_format.h"
#include "scan/security_code.h"

namespace tarnvik {
namespace {

std::string DateText(const CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace

SignalTexts SignalTextsOf(std::string_view relativePath, const StockSignal& signal) {
    SignalTexts texts;
    texts.code = DayFileCode(relativePath);
    texts.lastDate = DateText(signal.lastDate);
    texts.close = ShortestDecimal(signal.close);
    texts.turn = TurnLetter(signal.end.kind);
    texts.turnDate = DateText(signal.end.date);
    texts.ratio = FormatGeneral(signal.level.ratio);
    texts.level = FormatExactFixed(signal.level.price, 3);
    texts.distance = FormatExactFixed(signal.distancePercent, 2);
    if (signal.windowDay) {
        texts.windowDate = DateText(DecodeDate(*signal.windowDay));
        texts.weekdays = std::to_string(signal.windowWeekdays);
    }
    return texts;
}

std::string SignalLine(const SignalTexts& t) {
    return t.code + "\t" + t.lastDate + "\t" + t.close + "\t" + t.turn + "\t" + t.turnDate + "\t" +
           t.ratio + "\t" + t.level + "\t" + t.distance + "\t" + t.windowDate + "\t" + t.weekdays;
}

}  // namespace tarnvik
