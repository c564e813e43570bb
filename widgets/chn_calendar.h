#pragma once

#include <QImage>
#include <QWidget>

#include "calendar/day_marks.h"
#include "calendar/month_model.h"
#include "platform/date_value.h"
#include "widgets/calendar_look.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;

namespace tarnvik {

class DayGrid;
class UpDownArrows;

// The perpetual calendar: one Gregorian month as a grid of days with their lunar days,
// festivals and solar terms, a title with year and month, and a summary of the selected date.
// Its model is dateValue alone; setting it computes every text and colour of the month
// (ComputeMonth), so that drawing only reads prepared values.
//
// Its parts carry object names: dayGrid; todayLink, monthLabel, monthCaption, yearLabel,
// yearCaption and selectedLabel (the summary); monthSpin and yearSpin; monthMenu, yearMenu and
// popupMenu, whose items are named too (see calendar_menus.h).
class ChineseCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool marksVisible READ marksVisible WRITE setMarksVisible NOTIFY marksVisibleChanged)

  public:
    explicit ChineseCalendar(QWidget* parent = nullptr);
    ~ChineseCalendar() override;

    // The selected date and time. A date outside the years 1 to 2100, or one of the ten days the
    // 1582 reform skipped, is refused.
    DateTime dateValue() const { return dateTime_; }
    void setDateValue(DateTime value);
    // The month shown, as it is drawn: cells 1 to 42, week numbers, title and summary texts.
    const MonthModel& shownMonth() const { return month_; }

    const CalendarLook& look() const { return look_; }
    void setLook(const CalendarLook& look);

    // Days marked with texts (the projected time windows): a small coloured corner in the cell
    // and the texts as the cell's tooltip, while marksVisible is on. The pop-up menu's check
    // item shows and hides them.
    const DayMarks& marks() const { return marks_; }
    void setMarks(DayMarks marks);
    bool marksVisible() const { return marksVisible_; }
    void setMarksVisible(bool visible);

  signals:
    // Notify events: the end of every effective change of dateValue (and of a refill for new cell
    // colours); the grid reporting a click on its current cell; a date change by selecting a day
    // cell after a press on the grid.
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
    void colourTitle();
    void repaintGrid();
    // Layout and painting.
    void layOutGrid();
    void distributeCells();
    void rebuildBackground();
    void buildMenus();
    void drawCell(QPainter& painter, int column, int row, const QRect& rect, bool current,
                  bool focused);
    void drawHeaderCell(QPainter& canvas, int column, const QRect& d);
    void drawWeekNumberCell(QPainter& canvas, int row, const QRect& d);
    void drawDayCell(QPainter& canvas, int i, const QRect& d, bool selected);
    void drawWindowMark(QPainter& canvas, const QRect& d);
    QImage placedPicture() const;
    void matchDevicePixelRatio();
    // Navigation.
    void goToday();
    void monthStep();
    void yearStep();
    bool cellSelecting(int column, int row);
    void gridClick();
    bool showGridToolTip(const QPoint& gridPos, const QPoint& globalPos);
    QString markToolTip(int i) const;
    void watchTitlePart(QWidget* part);
    void titlePartClicked(QObject* part, Qt::MouseButton button);

    CalendarLook look_;
    DateTime dateTime_;
    MonthModel month_;
    DayMarks marks_;
    bool marksVisible_ = true;

    // Child parts.
    DayGrid* dayGrid_ = nullptr;
    UpDownArrows* yearSpin_ = nullptr;
    UpDownArrows* monthSpin_ = nullptr;
    QLabel* todayLink_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QLabel* monthCaption_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QLabel* yearCaption_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    QMenu* monthMenu_ = nullptr;
    QMenu* yearMenu_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* marksAction_ = nullptr;

    QImage backBitmap_;  // the background at the device pixel ratio: frame, year, month, picture
    QImage cellBitmap_;  // one cell composed off-screen
    int monthLabelRight_ = 0;  // the month number ends here, just before the 月 caption
    bool mousePressed_ = false;
    bool selectingByCode_ = false;
    bool created_ = false;
};

}  // namespace tarnvik
