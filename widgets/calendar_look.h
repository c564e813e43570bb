#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "calendar/month_model.h"

class QPalette;

namespace tarnvik {

// The default fonts of a day cell's two lines: a face at 9 points (12 pixels) over the
// application's font.
QFont DayCellFont(const QString& face, bool bold);

// How the perpetual calendar looks: what it shows, its fonts and its colours. The control takes it
// as a whole (ChineseCalendar::setLook) and redoes only what a change needs. Colours are Colour
// values: 0x00BBGGRR, or a system colour.
struct CalendarLook {
    // What is shown.
    bool showTitle = false;  // month, year, their spinners and 今天; without it the grid fills all
    bool showWeekNumbers = false;
    bool showWeekNumberLine = true;  // the rule between the week numbers and the days
    bool showFrame = true;
    bool showBackYearMonth = true;  // the large year and month behind the grid
    bool hideSelection = false;     // the selected day's gradient only while the grid has the focus

    // The day number and the lower line (lunar day, festival or solar term) of a day cell.
    QFont dayFont = DayCellFont(QStringLiteral("黑体"), true);
    QFont lunarFont = DayCellFont(QStringLiteral("宋体"), false);

    // The day cells' texts: these are part of the month as it is filled.
    MonthColours cellColours;
    // The rest of the grid.
    Colour weekdayTitleColour = 0x4F4F4F;
    Colour weekendTitleColour = 0x0000FF;
    Colour titleRuleColour = 0xC5C5C5;  // under the weekday titles and beside the week numbers
    Colour weekNumberColour = 0x808080;
    Colour selectionTopColour = 0x53AE00;  // the selected day's gradient, top to bottom
    Colour selectionBottomColour = 0x65D500;
    Colour selectionFrameColour = 0x469300;
    Colour starSignColour = 0;
    Colour yearNameColour = 0;  // the sexagenary year and its animal
    // The background.
    Colour frameColour = 0x808080;  // the frame as the classic style draws it
    Colour backYearColour = 0xDDE8FF;
    Colour backMonthColour = 0xEBEBEB;
    // The title and the summary line under the grid.
    Colour todayLinkColour = 0xFF0000;
    Colour monthNumberColour = 0xC08080;
    Colour yearNumberColour = 0xFF0000;
    Colour captionColour = 0x000000;  // 月 and 年
    Colour summaryColour = 0x808080;

    // A picture blended into the background: at its natural size at the top-left corner or
    // centred, or stretched to fit keeping its aspect ratio. pictureAlpha (0 to 255) is the
    // percentage BlendPicture takes.
    QImage picture;
    bool centrePicture = false;
    bool stretchPicture = false;
    int pictureAlpha = 50;

    friend bool operator==(const CalendarLook&, const CalendarLook&) = default;
};

// What the control redoes for a new look.
struct LookChanges {
    bool month = false;         // the cells' colours: the month is filled again
    bool layout = false;        // the title shown or hidden: the grid moves
    bool weekColumn = false;    // the week numbers' column widens or narrows
    bool background = false;    // the frame, the large year and month or the picture
    bool titleColours = false;  // the colours of the title and the summary line
    bool cells = false;         // anything else: the cells are painted again
};
LookChanges ChangesBetween(const CalendarLook& before, const CalendarLook& after);

// The colour value as the toolkit draws it; system colours (high byte 0xFF) from the palette.
QColor ToQColor(Colour value, const QPalette& palette);

}  // namespace tarnvik
