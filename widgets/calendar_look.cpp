/*
 * Builds day-cell fonts, decides from an old and a new look which redraw steps a change needs, and
 * turns stored Colour values into QColor. Field groups are bound with std::tie, so each group
 * compares in one tuple expression.
 */
#include "widgets/calendar_look.h"

#include <QPalette>
#include <tuple>

namespace tarnvik {
namespace {

// The tuple holds references into look, so it must not outlive it. Comparing two such tuples
// compares them field by field.
auto BackgroundOf(const CalendarLook& look) {
    return std::tie(look.showFrame, look.frameColour, look.showBackYearMonth, look.backYearColour,
                    look.backMonthColour, look.picture, look.centrePicture, look.stretchPicture,
                    look.pictureAlpha);
}

// Const or not: a look's title colours can be compared and copied as one.
template <class Look>
auto TitleColoursOf(Look& look) {
    // For a non-const look the tie yields assignable references, so assigning one tuple to another
    // copies all five colours.
    return std::tie(look.todayLinkColour, look.monthNumberColour, look.yearNumberColour,
                    look.captionColour, look.summaryColour);
}

}  // namespace

QFont DayCellFont(const QString& face, bool bold) {
    QFont font;
    font.setFamily(face);
    font.setBold(bold);
    font.setItalic(false);
    // The size is fixed at 12 pixels rather than points, so it does not follow the screen's
    // resolution.
    font.setPixelSize(12);
    return font;
}

LookChanges ChangesBetween(const CalendarLook& before, const CalendarLook& after) {
    // Whatever is not the title's is drawn in the cells, or under them.
    CalendarLook cellsAfter = after;
    // Giving the copy before's title colours makes the whole-look comparison ignore them: a change
    // to summaryColour alone sets titleColours but leaves cells false.
    TitleColoursOf(cellsAfter) = TitleColoursOf(before);
    return {
        .month = before.cellColours != after.cellColours,
        .layout = before.showTitle != after.showTitle,
        .weekColumn = before.showWeekNumbers != after.showWeekNumbers,
        .background = BackgroundOf(before) != BackgroundOf(after),
        .titleColours = TitleColoursOf(before) != TitleColoursOf(after),
        .cells = !(before == cellsAfter),
    };
}

QColor ToQColor(Colour value, const QPalette& palette) {
    // A high byte of 0xFF marks a system colour whose low byte picks a palette role; numbers not
    // listed fall back to WindowText.
    if ((value >> 24) == 0xFF) {
        // The platform's system colour numbers that the control's settings use.
        switch (value & 0xFF) {
            case 5:
                return palette.color(QPalette::Base);
            case 8:
                return palette.color(QPalette::WindowText);
            case 13:
                return palette.color(QPalette::Highlight);
            case 14:
                return palette.color(QPalette::HighlightedText);
            case 15:
                return palette.color(QPalette::Button);
            case 17:
                return palette.color(QPalette::Disabled, QPalette::Text);
            default:
                return palette.color(QPalette::WindowText);
        }
    }
    // Otherwise the value is 0x00BBGGRR with red in the low byte: 0x0000FF gives QColor(255, 0,
    // 0).
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

}  // namespace tarnvik
