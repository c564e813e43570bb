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

class TDayGrid;
class TUpDown;
class TChnCalendar;

// A font setting of the control: the face and the colour it carries.
struct TFontSetting {
    QFont font;
    Colour color = 0;
};

// Called before a line of a day cell is drawn: (sender, day, canvas, cell rectangle, selected,
// text in and out, defaultDraw in and out). Clearing defaultDraw suppresses the own drawing.
using TDrawDateCellEvent =
    std::function<void(TChnCalendar& sender, int day, QPainter& canvas, QRect& r, bool selected,
                       QString& text, bool& defaultDraw)>;

// The perpetual calendar: one Gregorian month as a grid of days with their lunar days,
// festivals and solar terms, a title with year and month, and a summary of the selected date.
// Its model is DateTime alone; setting it computes every text and colour of the month
// (ComputeMonth), so that drawing only reads prepared values.
class TChnCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ShowTitle READ ShowTitle WRITE SetShowTitle)
    Q_PROPERTY(bool ShowWeekNum READ ShowWeekNum WRITE SetShowWeekNum)
    Q_PROPERTY(bool ShowFrame READ ShowFrame WRITE SetShowFrame)
    Q_PROPERTY(bool ShowBackYearMonth READ ShowBackYearMonth WRITE SetShowBackYearMonth)
    Q_PROPERTY(bool ShowWeekNumLine READ ShowWeekNumLine WRITE SetShowWeekNumLine)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(double DateTime READ DateTime WRITE SetDateTime NOTIFY OnChange)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(int AlphaBlend READ AlphaBlend WRITE SetAlphaBlend)
    Q_PROPERTY(bool marksVisible READ MarksVisible WRITE SetMarksVisible NOTIFY marksVisibleChanged)

  public:
    explicit TChnCalendar(QWidget* parent = nullptr);
    ~TChnCalendar() override;

    // Published properties, each with the setter that does what its change needs.
    bool ShowTitle() const { return showTitle_; }
    void SetShowTitle(bool value);
    bool ShowWeekNum() const { return showWeekNum_; }
    void SetShowWeekNum(bool value);
    bool ShowFrame() const { return showFrame_; }
    void SetShowFrame(bool value);
    bool ShowBackYearMonth() const { return showBackYearMonth_; }
    void SetShowBackYearMonth(bool value);
    bool ShowWeekNumLine() const { return showWeekNumLine_; }
    void SetShowWeekNumLine(bool value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value) { hideSelection_ = value; }
    const TFontSetting& FontDate() const { return fontDate_; }
    void SetFontDate(const TFontSetting& value);
    const TFontSetting& FontCnDate() const { return fontCnDate_; }
    void SetFontCnDate(const TFontSetting& value);

    Colour ColorTitleWeekLine() const { return colorTitleWeekLine_; }
    void SetColorTitleWeekLine(Colour value);
    Colour ColorTitleWeekEnd() const { return colorTitleWeekEnd_; }
    void SetColorTitleWeekEnd(Colour value);
    Colour ColorTitleWeek() const { return colorTitleWeek_; }
    void SetColorTitleWeek(Colour value);
    Colour ColorCnDate() const { return colours_.ColorCnDate; }
    void SetColorCnDate(Colour value);
    Colour ColorDate() const { return colours_.ColorDate; }
    void SetColorDate(Colour value);
    Colour ColorHoliday() const { return colours_.ColorHoliday; }
    void SetColorHoliday(Colour value);
    Colour ColorLunarHolDay() const { return colours_.ColorLunarHolDay; }
    void SetColorLunarHolDay(Colour value);
    Colour ColorCnHolDay() const { return colours_.ColorCnHolDay; }
    void SetColorCnHolDay(Colour value);
    Colour ColorSelectedStart() const { return colorSelectedStart_; }
    void SetColorSelectedStart(Colour value);
    Colour ColorSelectedEnd() const { return colorSelectedEnd_; }
    void SetColorSelectedEnd(Colour value);
    Colour ColorSelectedFrame() const { return colorSelectedFrame_; }
    void SetColorSelectedFrame(Colour value);
    Colour ColorWeekNum() const { return colorWeekNum_; }
    void SetColorWeekNum(Colour value);
    Colour ColorShowFrame() const { return colorShowFrame_; }
    void SetColorShowFrame(Colour value);
    Colour ColorBackYear() const { return colorBackYear_; }
    void SetColorBackYear(Colour value);
    Colour ColorBackMonth() const { return colorBackMonth_; }
    void SetColorBackMonth(Colour value);
    // These four are the font colours of the title labels.
    Colour ColorTitleToday() const;
    void SetColorTitleToday(Colour value);
    Colour ColorTitleMonth() const;
    void SetColorTitleMonth(Colour value);
    Colour ColorTitleYear() const;
    void SetColorTitleYear(Colour value);
    Colour ColorTitleSelected() const;
    void SetColorTitleSelected(Colour value);
    Colour ColorTitleConstellation() const { return colorTitleConstellation_; }
    void SetColorTitleConstellation(Colour value) { colorTitleConstellation_ = value; }
    Colour ColorTitleAnimalsYear() const { return colorTitleAnimalsYear_; }
    void SetColorTitleAnimalsYear(Colour value) { colorTitleAnimalsYear_ = value; }

    DateValue DateTime() const { return dateTime_; }
    void SetDateTime(DateValue value);
    // The lunar date of the selected day; writable, replaced at the next date change.
    const std::string& CnDate() const { return cnDate_; }
    void SetCnDate(const std::string& value) { cnDate_ = value; }
    const std::string& CnMonth() const { return cnMonth_; }
    void SetCnMonth(const std::string& value) { cnMonth_ = value; }
    const std::string& CnDay() const { return cnDay_; }
    void SetCnDay(const std::string& value) { cnDay_ = value; }

    const QImage& BackGround() const { return backGround_; }
    void SetBackGround(const QImage& value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    int AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(int value);

    // Days marked with texts (the projected time windows): a small coloured corner in the cell
    // and the texts as the cell's tooltip, while marksVisible is on.
    const DayMarks& Marks() const { return marks_; }
    void SetMarks(DayMarks marks);
    bool MarksVisible() const { return marksVisible_; }
    void SetMarksVisible(bool visible);
    // The tooltip of cell i: its marks, one per line; empty when it has none or they are hidden.
    QString MarkToolTip(int i) const;
    // The check item of the control's own pop-up menu that shows or hides the marks.
    QAction* MarksAction() const { return marksAction_; }

    // Owner-draw events (callbacks: they answer through their in-out arguments).
    void SetOnDrawDateCell(TDrawDateCellEvent handler) { onDrawDateCell_ = std::move(handler); }
    void SetOnDrawCnDateCell(TDrawDateCellEvent handler) { onDrawCnDateCell_ = std::move(handler); }

    // The prepared month, for drawing and for tests: cells 1 to 42, week rows 1 to 6.
    const DayCell& Cell(int i) const { return model_.Cell(i); }
    const std::string& WeekNumber(int row) const {
        return model_.WeekNumbers[static_cast<std::size_t>(row - 1)];
    }
    const TChnCal& DayInfo() const { return dayInfo_; }

    // Child parts.
    TDayGrid* DayGrid() const { return dayGrid_; }
    TUpDown* YearSpin() const { return yearSpin_; }
    TUpDown* MonthSpin() const { return monthSpin_; }
    QLabel* TodayLink() const { return todayLink_; }
    QLabel* MonthLabel() const { return monthLabel_; }
    QLabel* YearLabel() const { return yearLabel_; }
    QLabel* SelectedLabel() const { return selectedLabel_; }
    QMenu* YearMenu() const { return yearMenu_; }
    QMenu* MonthMenu() const { return monthMenu_; }
    // The composed background (at the device pixel ratio) and the picture as placed in it.
    const QImage& BackBitmap() const { return backBitmap_; }
    const QImage& PictureBitmap() const { return pictureBitmap_; }

    // The control's pop-up menu: a right click on the grid opens it while the title is shown. It
    // starts as the control's own menu holding the marks item; SetPopupMenu replaces it.
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    // Navigation: today's date and time; the month or year spinner's new position applied to the
    // date, keeping the day of the month where the target month has it.
    void GoToday();
    void MonthStep();
    void YearStep();

  signals:
    // Notify events: the end of every effective change of DateTime; the grid reporting a click
    // on its current cell; a date change by selecting a day cell after a press on the grid.
    void OnChange();
    void OnDateSelect();
    void OnDateClick();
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
    void LayOutGrid();
    void DistributeCells();
    void RebuildBackground();
    void BuildMenus();
    void DrawCell(QPainter& painter, int column, int row, const QRect& rect, bool current,
                  bool focused);
    void drawHeaderCell(QPainter& canvas, int column, const QRect& d);
    void drawWeekNumberCell(QPainter& canvas, int row, const QRect& d);
    void drawDayCell(QPainter& canvas, int i, const QRect& d, bool selected, bool marked);
    void drawWindowMark(QPainter& canvas, const QRect& d);
    bool showGridToolTip(const QPoint& gridPos, const QPoint& globalPos);
    void placePicture();
    void matchDevicePixelRatio();
    // Navigation.
    bool CellSelecting(int column, int row);
    void GridClick();
    void watchTitlePart(QWidget* part);
    void titlePartClicked(QObject* part, Qt::MouseButton button);

    // Child parts and images.
    TUpDown* yearSpin_ = nullptr;
    TUpDown* monthSpin_ = nullptr;
    QLabel* todayLink_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QLabel* monthCaption_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QLabel* yearCaption_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    TDayGrid* dayGrid_ = nullptr;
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
    TChnCal dayInfo_;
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
    TDrawDateCellEvent onDrawDateCell_;
    TDrawDateCellEvent onDrawCnDateCell_;
    TFontSetting fontCnDate_;
    TFontSetting fontDate_;
};

// The colour value as the toolkit draws it; system colours (high byte 0xFF) from the palette.
QColor ToQColor(Colour value, const QPalette& palette);
// And back, for the label colours.
Colour FromQColor(const QColor& colour);

}  // namespace tarnvik
