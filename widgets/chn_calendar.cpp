// The perpetual calendar: its parts, its date, its marks and its look. Navigation and drawing
// are in chn_calendar_nav.cpp and chn_calendar_paint.cpp.
#include "widgets/chn_calendar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <cstdlib>
#include <utility>

#include "calendar/day_arithmetic.h"
#include "widgets/calendar_menus.h"
#include "widgets/day_grid.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"
#include "widgets/up_down.h"

namespace tarnvik {
namespace {

constexpr int kInitialWidth = 313;
constexpr int kInitialHeight = 253;
constexpr int kFirstYear = 1;  // the year spinner's range is the calendar's range
constexpr int kLastYear = 2100;
// Point sizes of the title fonts, drawn at 96 pixels per inch.
constexpr int Pixels(int points) {
    return points * 96 / 72;
}

// A label of the title, or the summary line under the grid: its object name, where it sits, its
// fixed text and its face. The parts that open something show the pointing hand.
struct TitlePart {
    const char* name;
    int left, top;
    const char* text;
    const char* face;
    int points;
    bool bold;
    bool underline;
    bool pointingHand;
};

constexpr TitlePart kTodayLink{"todayLink", 272, 18, "今天", "宋体", 9, false, true, true};
constexpr TitlePart kMonthLabel{"monthLabel", 34, 3, "", "Arial", 24, true, false, true};
constexpr TitlePart kMonthCaption{"monthCaption", 45, 20, "月", "宋体", 9, false, false, true};
constexpr TitlePart kYearLabel{"yearLabel", 120, 0, "", "Arial Black", 22, false, false, true};
constexpr TitlePart kYearCaption{"yearCaption", 205, 18, "年", "宋体", 9, false, false, true};
constexpr TitlePart kSelectedLabel{"selectedLabel", 10, 236, "", "宋体", 9, false, false, false};

constexpr int WeekColumnWidth(bool weekNumbers) {
    return weekNumbers ? 18 : 6;
}

void SetTextColour(QLabel& label, Colour value) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ToQColor(value, palette));
    label.setPalette(palette);
}

}  // namespace

ChineseCalendar::ChineseCalendar(QWidget* parent) : QWidget(parent) {
    // The paint handler copies the whole background: nothing underneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backBitmap_ = QImage(kInitialWidth, kInitialHeight, QImage::Format_RGB32);
    backBitmap_.fill(Qt::white);
    resize(kInitialWidth, kInitialHeight);

    dayGrid_ = new DayGrid(this);
    dayGrid_->setObjectName(QStringLiteral("dayGrid"));
    dayGrid_->setJumpArea({1, 7, 1, kWeekRows});
    dayGrid_->setDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool current,
                                 bool focused) { drawCell(p, c, r, rect, current, focused); });
    dayGrid_->setSelectCell([this](int c, int r) { return cellSelecting(c, r); });
    connect(dayGrid_, &DayGrid::clicked, this, &ChineseCalendar::gridClick);
    connect(dayGrid_, &DayGrid::pressed, this, [this] { mousePressed_ = true; });
    connect(dayGrid_, &DayGrid::left, this, [this] { mousePressed_ = false; });
    // The wheel steps months as the month spinner does: up goes back in time.
    connect(dayGrid_, &DayGrid::wheeled, this, [this](int notches) {
        for (int step = 0; step < std::abs(notches); ++step)
            monthSpin_->step(notches > 0 ? -1 : 1);
    });
    yearMenu_ = new QMenu(this);
    yearMenu_->setObjectName(QStringLiteral("yearMenu"));
    monthMenu_ = new QMenu(this);
    monthMenu_->setObjectName(QStringLiteral("monthMenu"));
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("popupMenu"));
    marksAction_ =
        AddMarksItem(*popupMenu_, marksVisible_, [this](bool on) { setMarksVisible(on); });
    // The grid's tooltips name the windows of the cell under the pointer.
    dayGrid_->installEventFilter(this);

    auto label = [this](const TitlePart& part) {
        auto* l = new QLabel(QString::fromUtf8(part.text), this);
        l->setObjectName(QString::fromLatin1(part.name));
        QFont font = FaceFont(QString::fromUtf8(part.face), Pixels(part.points), part.bold);
        font.setUnderline(part.underline);
        l->setFont(font);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->move(part.left, part.top);
        l->adjustSize();
        if (part.pointingHand) l->setCursor(Qt::PointingHandCursor);
        watchTitlePart(l);
        return l;
    };
    todayLink_ = label(kTodayLink);
    monthLabel_ = label(kMonthLabel);
    monthLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The month number grows to the left from where an empty caption would have ended: one space
    // of its font after its left edge, just before the 月 caption.
    monthLabelRight_ =
        kMonthLabel.left + QFontMetrics(monthLabel_->font()).horizontalAdvance(QChar(u' '));
    monthCaption_ = label(kMonthCaption);
    yearLabel_ = label(kYearLabel);
    yearCaption_ = label(kYearCaption);
    selectedLabel_ = label(kSelectedLabel);
    colourTitle();
    // The grid is a window of its own above the labels.
    dayGrid_->raise();

    monthSpin_ = new UpDownArrows(0, 13, this);
    monthSpin_->setObjectName(QStringLiteral("monthSpin"));
    monthSpin_->move(60, 10);
    yearSpin_ = new UpDownArrows(kFirstYear, kLastYear, this);
    yearSpin_->setObjectName(QStringLiteral("yearSpin"));
    yearSpin_->move(220, 10);
    monthSpin_->setVisible(look_.showTitle);
    yearSpin_->setVisible(look_.showTitle);
    connect(monthSpin_, &UpDownArrows::clicked, this, &ChineseCalendar::monthStep);
    connect(yearSpin_, &UpDownArrows::clicked, this, &ChineseCalendar::yearStep);
    watchTitlePart(monthSpin_);
    watchTitlePart(yearSpin_);
}

ChineseCalendar::~ChineseCalendar() = default;

void ChineseCalendar::createWindow() {
    created_ = true;
    buildMenus();
    // Column 0 keeps the width the week numbers gave it, so week numbers set up before creation
    // stay readable.
    dayGrid_->setColWidth(0, WeekColumnWidth(look_.showWeekNumbers));
    dayGrid_->setRowHeight(0, 18);
    distributeCells();
    setDateValue(NowLocal());
    // A calendar on the screen shows its title.
    look_.showTitle = true;
    layOutGrid();
}

void ChineseCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!created_) createWindow();
}

void ChineseCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutGrid();
    update();
}

void ChineseCalendar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    mousePressed_ = false;
}

void ChineseCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) update();
}

void ChineseCalendar::paintEvent(QPaintEvent*) {
    matchDevicePixelRatio();
    QPainter painter(this);
    painter.drawImage(0, 0, backBitmap_);
}

void ChineseCalendar::setDateValue(DateTime value) {
    if (value == dateTime_) return;
    const CivilDate date = DecodeDate(value.day);
    if (date.year < kFirstYear || date.year > kLastYear) return;
    // The calendar shows the days as they were: the ten the 1582 reform skipped have no cell.
    if (CalendarKindOf(date.year, date.month, date.day) == CalendarKind::Skipped) return;
    dateTime_ = value;
    refill();
}

void ChineseCalendar::refill() {
    month_ = ComputeMonth(dateTime_.day, look_.cellColours);
    if (!marks_.empty()) MarkMonth(month_, marks_);
    yearSpin_->setPosition(month_.Year);
    monthSpin_->setPosition(month_.Month);
    monthLabel_->setText(QString::fromStdString(month_.MonthText));
    monthLabel_->adjustSize();
    monthLabel_->move(monthLabelRight_ - monthLabel_->width(), monthLabel_->y());
    yearLabel_->setText(QString::fromStdString(month_.YearText));
    yearLabel_->adjustSize();
    selectedLabel_->setText(FromUtf8(month_.SelectedText));
    selectedLabel_->adjustSize();

    const int i = month_.SelectedCell;
    selectingByCode_ = true;
    dayGrid_->setRow((i - 1) / 7 + 1);
    dayGrid_->setCol((i - 1) % 7 + 1);
    selectingByCode_ = false;

    rebuildBackground();
    repaintGrid();
    emit changed();
}

void ChineseCalendar::setLook(const CalendarLook& look) {
    const LookChanges changes = ChangesBetween(look_, look);
    look_ = look;
    if (changes.titleColours) colourTitle();
    if (changes.weekColumn) {
        dayGrid_->setColWidth(0, WeekColumnWidth(look_.showWeekNumbers));
        distributeCells();
    }
    // Each of these repaints the cells too.
    if (changes.month) refill();
    if (changes.layout) layOutGrid();
    if (changes.background) {
        rebuildBackground();
        update();
    }
    if (changes.cells) repaintGrid();
}

void ChineseCalendar::colourTitle() {
    const std::pair<QLabel*, Colour> colours[] = {
        {todayLink_, look_.todayLinkColour},  {monthLabel_, look_.monthNumberColour},
        {monthCaption_, look_.captionColour}, {yearLabel_, look_.yearNumberColour},
        {yearCaption_, look_.captionColour},  {selectedLabel_, look_.summaryColour},
    };
    for (const auto& [label, colour] : colours)
        SetTextColour(*label, colour);
}

void ChineseCalendar::setMarks(DayMarks marks) {
    if (marks == marks_) return;
    marks_ = std::move(marks);
    MarkMonth(month_, marks_);
    repaintGrid();
}

void ChineseCalendar::setMarksVisible(bool visible) {
    if (visible == marksVisible_) return;
    marksVisible_ = visible;
    marksAction_->setChecked(visible);
    repaintGrid();
    emit marksVisibleChanged(visible);
}

QString ChineseCalendar::markToolTip(int i) const {
    if (!marksVisible_ || i < 1 || i > kLastDayCell) return {};
    return FromUtf8(month_.Cell(i).Marks);
}

void ChineseCalendar::repaintGrid() {
    dayGrid_->update();
}

}  // namespace tarnvik
