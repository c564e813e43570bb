#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>

#include "calendar/chn_cal_info.h"
#include "calendar/day_marks.h"
#include "calendar/month_model.h"
#include "platform/date_value.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;

namespace tarnvik {

class DayGrid;
class UpDownArrows;
class ChineseCalendar;

// A font setting of the control: the face and the colour it carries.
struct FontSetting {
    QFont font;
    Colour color = 0;
};

// Called before a line of a day cell is drawn: (sender, day, canvas, cell rectangle, selected,
// text in and out, defaultDraw in and out). Clearing defaultDraw suppresses the own drawing.
using DrawDateCellHandler =
    std::function<void(ChineseCalendar& sender, int day, QPainter& canvas, QRect& r, bool selected,
                       QString& text, bool& defaultDraw)>;

// The perpetual calendar: one Gregorian month as a grid of days with their lunar days,
// festivals and solar terms, a title with year and month, and a summary of the selected date.
// Its model is dateValue alone; setting it computes every text and colour of the month
// (ComputeMonth), so that drawing only reads prepared values.
class ChineseCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool showTitle READ showTitle WRITE setShowTitle)
    Q_PROPERTY(bool showWeekNum READ showWeekNum WRITE setShowWeekNum)
    Q_PROPERTY(bool showFrame READ showFrame WRITE setShowFrame)
    Q_PROPERTY(bool showBackYearMonth READ showBackYearMonth WRITE setShowBackYearMonth)
    Q_PROPERTY(bool showWeekNumLine READ showWeekNumLine WRITE setShowWeekNumLine)
    Q_PROPERTY(bool hideSelection READ hideSelection WRITE setHideSelection)
    Q_PROPERTY(double dateValue READ dateValue WRITE setDateValue NOTIFY changed)
    Q_PROPERTY(bool center READ center WRITE setCenter)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(int alphaBlend READ alphaBlend WRITE setAlphaBlend)
    Q_PROPERTY(bool marksVisible READ marksVisible WRITE setMarksVisible NOTIFY marksVisibleChanged)

  public:
    explicit ChineseCalendar(QWidget* parent = nullptr);
    ~ChineseCalendar() override;

    // Published properties, each with the setter that does what its change needs.
    bool showTitle() const { return showTitle_; }
    void setShowTitle(bool value);
    bool showWeekNum() const { return showWeekNum_; }
    void setShowWeekNum(bool value);
    bool showFrame() const { return showFrame_; }
    void setShowFrame(bool value);
    bool showBackYearMonth() const { return showBackYearMonth_; }
    void setShowBackYearMonth(bool value);
    bool showWeekNumLine() const { return showWeekNumLine_; }
    void setShowWeekNumLine(bool value);
    bool hideSelection() const { return hideSelection_; }
    void setHideSelection(bool value) { hideSelection_ = value; }
    const FontSetting& fontDate() const { return fontDate_; }
    void setFontDate(const FontSetting& value);
    const FontSetting& fontCnDate() const { return fontCnDate_; }
    void setFontCnDate(const FontSetting& value);

    Colour colorTitleWeekLine() const { return colorTitleWeekLine_; }
    void setColorTitleWeekLine(Colour value);
    Colour colorTitleWeekEnd() const { return colorTitleWeekEnd_; }
    void setColorTitleWeekEnd(Colour value);
    Colour colorTitleWeek() const { return colorTitleWeek_; }
    void setColorTitleWeek(Colour value);
    Colour colorCnDate() const { return colours_.ColorCnDate; }
    void setColorCnDate(Colour value);
    Colour colorDate() const { return colours_.ColorDate; }
    void setColorDate(Colour value);
    Colour colorHoliday() const { return colours_.ColorHoliday; }
    void setColorHoliday(Colour value);
    Colour colorLunarHolDay() const { return colours_.ColorLunarHolDay; }
    void setColorLunarHolDay(Colour value);
    Colour colorCnHolDay() const { return colours_.ColorCnHolDay; }
    void setColorCnHolDay(Colour value);
    Colour colorSelectedStart() const { return colorSelectedStart_; }
    void setColorSelectedStart(Colour value);
    Colour colorSelectedEnd() const { return colorSelectedEnd_; }
    void setColorSelectedEnd(Colour value);
    Colour colorSelectedFrame() const { return colorSelectedFrame_; }
    void setColorSelectedFrame(Colour value);
    Colour colorWeekNum() const { return colorWeekNum_; }
    void setColorWeekNum(Colour value);
    Colour colorShowFrame() const { return colorShowFrame_; }
    void setColorShowFrame(Colour value);
    Colour colorBackYear() const { return colorBackYear_; }
    void setColorBackYear(Colour value);
    Colour colorBackMonth() const { return colorBackMonth_; }
    void setColorBackMonth(Colour value);
    // These four are the font colours of the title labels.
    Colour colorTitleToday() const;
    void setColorTitleToday(Colour value);
    Colour colorTitleMonth() const;
    void setColorTitleMonth(Colour value);
    Colour colorTitleYear() const;
    void setColorTitleYear(Colour value);
    Colour colorTitleSelected() const;
    void setColorTitleSelected(Colour value);
    Colour colorTitleConstellation() const { return colorTitleConstellation_; }
    void setColorTitleConstellation(Colour value) { colorTitleConstellation_ = value; }
    Colour colorTitleAnimalsYear() const { return colorTitleAnimalsYear_; }
    void setColorTitleAnimalsYear(Colour value) { colorTitleAnimalsYear_ = value; }

    DateValue dateValue() const { return dateTime_; }
    void setDateValue(DateValue value);
    // The lunar date of the selected day; writable, replaced at the next date change.
    const std::string& cnDate() const { return cnDate_; }
    void setCnDate(const std::string& value) { cnDate_ = value; }
    const std::string& cnMonth() const { return cnMonth_; }
    void setCnMonth(const std::string& value) { cnMonth_ = value; }
    const std::string& cnDay() const { return cnDay_; }
    void setCnDay(const std::string& value) { cnDay_ = value; }

    const QImage& background() const { return backGround_; }
    void setBackground(const QImage& value);
    bool center() const { return center_; }
    void setCenter(bool value);
    bool stretch() const { return stretch_; }
    void setStretch(bool value);
    bool transparent() const { return transparent_; }
    void setTransparent(bool value);
    int alphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(int value);

    // Days marked with texts (the projected time windows): a small coloured corner in the cell
    // and the texts as the cell's tooltip, while marksVisible is on.
    const DayMarks& marks() const { return marks_; }
    void setMarks(DayMarks marks);
    bool marksVisible() const { return marksVisible_; }
    void setMarksVisible(bool visible);
    // The tooltip of cell i: its marks, one per line; empty when it has none or they are hidden.
    QString markToolTip(int i) const;
    // The check item of the control's own pop-up menu that shows or hides the marks.
    QAction* marksAction() const { return marksAction_; }

    // Owner-draw events (callbacks: they answer through their in-out arguments).
    void setOnDrawDateCell(DrawDateCellHandler handler) { onDrawDateCell_ = std::move(handler); }
    void setOnDrawCnDateCell(DrawDateCellHandler handler) {
        onDrawCnDateCell_ = std::move(handler);
    }

    // The prepared month, for drawing and for tests: cells 1 to 42, week rows 1 to 6.
    const DayCell& cell(int i) const { return model_.Cell(i); }
    const std::string& weekNumber(int row) const {
        return model_.WeekNumbers[static_cast<std::size_t>(row - 1)];
    }

    // Child parts.
    DayGrid* dayGrid() const { return dayGrid_; }
    UpDownArrows* yearSpin() const { return yearSpin_; }
    UpDownArrows* monthSpin() const { return monthSpin_; }
    QLabel* todayLink() const { return todayLink_; }
    QLabel* monthLabel() const { return monthLabel_; }
    QLabel* yearLabel() const { return yearLabel_; }
    QLabel* selectedLabel() const { return selectedLabel_; }
    QMenu* yearMenu() const { return yearMenu_; }
    QMenu* monthMenu() const { return monthMenu_; }
    // The composed background (at the device pixel ratio) and the picture as placed in it.
    const QImage& backBitmap() const { return backBitmap_; }
    const QImage& pictureBitmap() const { return pictureBitmap_; }

    // The control's pop-up menu: a right click on the grid opens it while the title is shown. It
    // starts as the control's own menu holding the marks item; setPopupMenu replaces it.
    QMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    // Navigation: today's date and time; the month or year spinner's new position applied to the
    // date, keeping the day of the month where the target month has it.
    void goToday();
    void monthStep();
    void yearStep();

  signals:
    // Notify events: the end of every effective change of dateValue; the grid reporting a click
    // on its current cell; a date change by selecting a day cell after a press on the grid.
    void changed();
    void dateSelected();
    void dateClicked();
    void marksVisibleChanged(bool visible);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createWindow();
    void refill();
    void setTitleColour(QLabel* label, Colour value);
    void repaintGrid();
    template <class T>
    void storeAndRepaintGrid(T& field, const T& value);
    template <class T>
    void storeAndRebuild(T& field, const T& value);
    void storeAndRefill(Colour& field, Colour value);
    // Layout and painting.
    void layOutGrid();
    void distributeCells();
    void rebuildBackground();
    void buildMenus();
    void drawCell(QPainter& painter, int column, int row, const QRect& rect, bool current,
                  bool focused);
    void drawHeaderCell(QPainter& canvas, int column, const QRect& d);
    void drawWeekNumberCell(QPainter& canvas, int row, const QRect& d);
    void drawDayCell(QPainter& canvas, int i, const QRect& d, bool selected, bool marked);
    void drawWindowMark(QPainter& canvas, const QRect& d);
    bool showGridToolTip(const QPoint& gridPos, const QPoint& globalPos);
    void placePicture();
    void matchDevicePixelRatio();
    // Navigation.
    bool cellSelecting(int column, int row);
    void gridClick();
    void watchTitlePart(QWidget* part);
    void titlePartClicked(QObject* part, Qt::MouseButton button);

    // Child parts and images.
    UpDownArrows* yearSpin_ = nullptr;
    UpDownArrows* monthSpin_ = nullptr;
    QLabel* todayLink_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QLabel* monthCaption_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QLabel* yearCaption_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    DayGrid* dayGrid_ = nullptr;
    QMenu* monthMenu_ = nullptr;
    QMenu* yearMenu_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* marksAction_ = nullptr;
    DayMarks marks_;
    bool marksVisible_ = true;
    QImage cellBitmap_;
    QImage backBitmap_;
    QImage pictureBitmap_;
    int monthLabelRight_ = 0;  // the month number ends here, just before the 月 caption
    bool mousePressed_ = false;
    bool selectingByCode_ = false;
    MonthModel model_;  // the DayCell records and WeekNumbers
    DateValue dateTime_ = 0;
    bool created_ = false;

    // Property fields.
    int alphaBlend_ = 50;
    Colour colorTitleWeekEnd_ = 0x0000FF;
    Colour colorTitleWeek_ = 0x4F4F4F;
    MonthColours colours_;  // ColorCnDate, ColorDate, ColorCnHolDay, ColorLunarHolDay, ...
    Colour colorSelectedStart_ = 0x53AE00;
    std::string cnDay_;
    std::string cnMonth_;
    std::string cnDate_;
    bool showWeekNum_ = false;
    Colour colorWeekNum_ = 0x808080;
    bool showFrame_ = true;
    Colour colorShowFrame_ = 0x808080;
    Colour colorTitleWeekLine_ = 0xC5C5C5;
    QImage backGround_;
    bool transparent_ = false;
    bool center_ = false;
    bool stretch_ = false;
    Colour colorSelectedEnd_ = 0x65D500;
    Colour colorSelectedFrame_ = 0x469300;
    bool showBackYearMonth_ = true;
    Colour colorBackMonth_ = 0xEBEBEB;
    Colour colorBackYear_ = 0xDDE8FF;
    bool showWeekNumLine_ = true;
    Colour colorTitleConstellation_ = 0;
    Colour colorTitleAnimalsYear_ = 0;
    bool showTitle_ = false;
    bool hideSelection_ = false;
    DrawDateCellHandler onDrawDateCell_;
    DrawDateCellHandler onDrawCnDateCell_;
    FontSetting fontCnDate_;
    FontSetting fontDate_;
};

// The colour value as the toolkit draws it; system colours (high byte 0xFF) from the palette.
QColor ToQColor(Colour value, const QPalette& palette);
// And back, for the label colours.
Colour FromQColor(const QColor& colour);

}  // namespace tarnvik
