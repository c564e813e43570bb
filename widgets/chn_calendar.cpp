#include "widgets/chn_calendar.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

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
constexpr Colour kWindowText = 0xFF000008;  // the system colour of window text
// Point sizes of the title fonts, drawn at 96 pixels per inch.
constexpr int Pixels(int points) {
    return points * 96 / 72;
}

struct LabelSpec {
    int left, top;
    const char* text;
    const char* face;
    int points;
    bool bold;
    bool underline;
    Colour colour;
    bool hand;
};

constexpr LabelSpec kTodayLink{272, 18, "今天", "宋体", 9, false, true, 0xFF0000, true};
constexpr LabelSpec kMonthLabel{34, 3, "", "Arial", 24, true, false, 0xC08080, true};
constexpr LabelSpec kMonthCaption{45, 20, "月", "宋体", 9, false, false, 0x000000, true};
constexpr LabelSpec kYearLabel{120, 0, "", "Arial Black", 22, false, false, 0xFF0000, true};
constexpr LabelSpec kYearCaption{205, 18, "年", "宋体", 9, false, false, 0x000000, true};
constexpr LabelSpec kSelectedLabel{10, 236, "", "宋体", 9, false, false, 0x808080, false};

}  // namespace

QColor ToQColor(Colour value, const QPalette& palette) {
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
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

Colour FromQColor(const QColor& colour) {
    return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8 |
           static_cast<Colour>(colour.blue()) << 16;
}

ChineseCalendar::ChineseCalendar(QWidget* parent) : QWidget(parent) {
    // The paint handler copies the whole background: nothing underneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backBitmap_ = QImage(kInitialWidth, kInitialHeight, QImage::Format_RGB32);
    backBitmap_.fill(Qt::white);
    resize(kInitialWidth, kInitialHeight);

    dayGrid_ = new DayGrid(this);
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
    monthMenu_ = new QMenu(this);
    popupMenu_ = new QMenu(this);
    marksAction_ =
        AddMarksItem(*popupMenu_, marksVisible_, [this](bool on) { setMarksVisible(on); });
    // The grid's tooltips name the windows of the cell under the pointer.
    dayGrid_->installEventFilter(this);

    auto label = [this](const LabelSpec& part) {
        auto* l = new QLabel(QString::fromUtf8(part.text), this);
        QFont font = FaceFont(QString::fromUtf8(part.face), Pixels(part.points), part.bold);
        font.setUnderline(part.underline);
        l->setFont(font);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->move(part.left, part.top);
        l->adjustSize();
        if (part.hand) l->setCursor(Qt::PointingHandCursor);
        setTitleColour(l, part.colour);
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
    // The grid is a window of its own above the labels.
    dayGrid_->raise();

    monthSpin_ = new UpDownArrows(0, 13, this);
    monthSpin_->move(60, 10);
    yearSpin_ = new UpDownArrows(kFirstYear, kLastYear, this);
    yearSpin_->move(220, 10);
    monthSpin_->setVisible(showTitle_);
    yearSpin_->setVisible(showTitle_);
    connect(monthSpin_, &UpDownArrows::clicked, this, &ChineseCalendar::monthStep);
    connect(yearSpin_, &UpDownArrows::clicked, this, &ChineseCalendar::yearStep);
    watchTitlePart(monthSpin_);
    watchTitlePart(yearSpin_);

    QFont dateFont = font();
    dateFont.setFamily(QStringLiteral("黑体"));
    dateFont.setBold(true);
    dateFont.setPixelSize(Pixels(9));
    fontDate_ = {dateFont, kWindowText};
    QFont cnFont = font();
    cnFont.setFamily(QStringLiteral("宋体"));
    cnFont.setBold(false);
    cnFont.setItalic(false);
    cnFont.setPixelSize(Pixels(9));
    fontCnDate_ = {cnFont, 0xEEEEEE};
}

ChineseCalendar::~ChineseCalendar() = default;

void ChineseCalendar::createWindow() {
    created_ = true;
    buildMenus();
    // Column 0 keeps the width ShowWeekNum gave it, so week numbers set up before creation stay
    // readable.
    dayGrid_->setColWidth(0, showWeekNum_ ? 18 : 6);
    dayGrid_->setRowHeight(0, 18);
    distributeCells();
    setDateValue(NowLocal());
    setShowTitle(true);
}

void ChineseCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!created_) createWindow();
}

void ChineseCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setShowTitle(showTitle_);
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

void ChineseCalendar::setDateValue(DateValue value) {
    if (value == dateTime_) return;
    const CivilDate date = DecodeDate(value);
    if (date.year < yearSpin_->minimum() || date.year > yearSpin_->maximum()) return;
    // The calendar shows the days as they were: the ten the 1582 reform skipped have no cell.
    if (CalendarKindOf(date.year, date.month, date.day) == CalendarKind::Skipped) return;
    dateTime_ = value;
    refill();
}

void ChineseCalendar::refill() {
    model_ = ComputeMonth(dateTime_, colours_);
    if (!marks_.empty()) MarkMonth(model_, marks_);
    yearSpin_->setPosition(model_.Year);
    monthSpin_->setPosition(model_.Month);
    cnMonth_ = model_.CnMonth;
    cnDay_ = model_.CnDay;
    cnDate_ = model_.CnDate;
    monthLabel_->setText(QString::fromStdString(model_.MonthText));
    monthLabel_->adjustSize();
    monthLabel_->move(monthLabelRight_ - monthLabel_->width(), monthLabel_->y());
    yearLabel_->setText(QString::fromStdString(model_.YearText));
    yearLabel_->adjustSize();
    selectedLabel_->setText(FromUtf8(model_.SelectedText));
    selectedLabel_->adjustSize();

    const int i = model_.SelectedCell;
    selectingByCode_ = true;
    dayGrid_->setRow((i - 1) / 7 + 1);
    dayGrid_->setCol((i - 1) % 7 + 1);
    selectingByCode_ = false;

    rebuildBackground();
    repaintGrid();
    emit changed();
}

void ChineseCalendar::setMarks(DayMarks marks) {
    if (marks == marks_) return;
    marks_ = std::move(marks);
    MarkMonth(model_, marks_);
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
    return FromUtf8(model_.Cell(i).Marks);
}

void ChineseCalendar::repaintGrid() {
    dayGrid_->update();
}

template <class T>
void ChineseCalendar::storeAndRepaintGrid(T& field, const T& value) {
    field = value;
    repaintGrid();
}

template <class T>
void ChineseCalendar::storeAndRebuild(T& field, const T& value) {
    field = value;
    rebuildBackground();
    update();
}

void ChineseCalendar::storeAndRefill(Colour& field, Colour value) {
    field = value;
    refill();
}

void ChineseCalendar::setShowTitle(bool value) {
    showTitle_ = value;
    monthSpin_->setVisible(value);
    yearSpin_->setVisible(value);
    layOutGrid();
}

void ChineseCalendar::setShowWeekNum(bool value) {
    if (value == showWeekNum_) return;
    showWeekNum_ = value;
    dayGrid_->setColWidth(0, value ? 18 : 6);
    repaintGrid();
}

void ChineseCalendar::setShowFrame(bool value) {
    storeAndRebuild(showFrame_, value);
}

void ChineseCalendar::setShowBackYearMonth(bool value) {
    storeAndRebuild(showBackYearMonth_, value);
}

void ChineseCalendar::setShowWeekNumLine(bool value) {
    storeAndRepaintGrid(showWeekNumLine_, value);
}

void ChineseCalendar::setFontDate(const FontSetting& value) {
    fontDate_ = value;
    repaintGrid();
}

void ChineseCalendar::setFontCnDate(const FontSetting& value) {
    fontCnDate_ = value;
    repaintGrid();
}

void ChineseCalendar::setColorTitleWeekLine(Colour value) {
    storeAndRepaintGrid(colorTitleWeekLine_, value);
}
void ChineseCalendar::setColorTitleWeekEnd(Colour value) {
    storeAndRepaintGrid(colorTitleWeekEnd_, value);
}
void ChineseCalendar::setColorTitleWeek(Colour value) {
    storeAndRepaintGrid(colorTitleWeek_, value);
}
void ChineseCalendar::setColorSelectedStart(Colour value) {
    storeAndRepaintGrid(colorSelectedStart_, value);
}
void ChineseCalendar::setColorSelectedEnd(Colour value) {
    storeAndRepaintGrid(colorSelectedEnd_, value);
}
void ChineseCalendar::setColorSelectedFrame(Colour value) {
    storeAndRepaintGrid(colorSelectedFrame_, value);
}

// The colours of the cells are baked in when the month is filled: fill it again.
void ChineseCalendar::setColorCnDate(Colour value) {
    storeAndRefill(colours_.ColorCnDate, value);
}
void ChineseCalendar::setColorDate(Colour value) {
    storeAndRefill(colours_.ColorDate, value);
}
void ChineseCalendar::setColorHoliday(Colour value) {
    storeAndRefill(colours_.ColorHoliday, value);
}
void ChineseCalendar::setColorLunarHolDay(Colour value) {
    storeAndRefill(colours_.ColorLunarHolDay, value);
}
void ChineseCalendar::setColorCnHolDay(Colour value) {
    storeAndRefill(colours_.ColorCnHolDay, value);
}

void ChineseCalendar::setColorWeekNum(Colour value) {
    colorWeekNum_ = value;
    if (showWeekNum_) repaintGrid();
}

void ChineseCalendar::setColorShowFrame(Colour value) {
    colorShowFrame_ = value;
    if (!showFrame_) return;
    rebuildBackground();
    update();
}

void ChineseCalendar::setColorBackYear(Colour value) {
    storeAndRebuild(colorBackYear_, value);
}

void ChineseCalendar::setColorBackMonth(Colour value) {
    storeAndRebuild(colorBackMonth_, value);
}

void ChineseCalendar::setTitleColour(QLabel* label, Colour value) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(value, palette));
    label->setPalette(palette);
}

Colour ChineseCalendar::colorTitleToday() const {
    return FromQColor(todayLink_->palette().color(QPalette::WindowText));
}
void ChineseCalendar::setColorTitleToday(Colour value) {
    setTitleColour(todayLink_, value);
}
Colour ChineseCalendar::colorTitleMonth() const {
    return FromQColor(monthLabel_->palette().color(QPalette::WindowText));
}
void ChineseCalendar::setColorTitleMonth(Colour value) {
    setTitleColour(monthLabel_, value);
}
Colour ChineseCalendar::colorTitleYear() const {
    return FromQColor(yearLabel_->palette().color(QPalette::WindowText));
}
void ChineseCalendar::setColorTitleYear(Colour value) {
    setTitleColour(yearLabel_, value);
}
Colour ChineseCalendar::colorTitleSelected() const {
    return FromQColor(selectedLabel_->palette().color(QPalette::WindowText));
}
void ChineseCalendar::setColorTitleSelected(Colour value) {
    setTitleColour(selectedLabel_, value);
}

void ChineseCalendar::setBackground(const QImage& value) {
    storeAndRebuild(backGround_, value);
}

void ChineseCalendar::setCenter(bool value) {
    storeAndRebuild(center_, value);
}
void ChineseCalendar::setStretch(bool value) {
    storeAndRebuild(stretch_, value);
}
void ChineseCalendar::setTransparent(bool value) {
    storeAndRebuild(transparent_, value);
}
void ChineseCalendar::setAlphaBlend(int value) {
    storeAndRebuild(alphaBlend_, std::clamp(value, 0, 255));  // a byte
}

}  // namespace tarnvik
