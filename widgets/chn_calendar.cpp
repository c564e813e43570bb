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

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

TChnCalendar::TChnCalendar(QWidget* parent) : QWidget(parent) {
    // The paint handler copies the whole background: nothing underneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    backBitmap_ = QImage(kInitialWidth, kInitialHeight, QImage::Format_RGB32);
    backBitmap_.fill(Qt::white);
    resize(kInitialWidth, kInitialHeight);

    dayGrid_ = new TDayGrid(this);
    dayGrid_->SetJumpArea({1, 7, 1, kWeekRows});
    dayGrid_->SetDrawCell([this](QPainter& p, int c, int r, const QRect& rect, bool current,
                                 bool focused) { DrawCell(p, c, r, rect, current, focused); });
    dayGrid_->SetSelectCell([this](int c, int r) { return CellSelecting(c, r); });
    connect(dayGrid_, &TDayGrid::clicked, this, &TChnCalendar::GridClick);
    connect(dayGrid_, &TDayGrid::pressed, this, [this] { mousePressed_ = true; });
    connect(dayGrid_, &TDayGrid::left, this, [this] { mousePressed_ = false; });
    // The wheel steps months as the month spinner does: up goes back in time.
    connect(dayGrid_, &TDayGrid::wheeled, this, [this](int notches) {
        for (int step = 0; step < std::abs(notches); ++step)
            monthSpin_->Step(notches > 0 ? -1 : 1);
    });
    yearMenu_ = new QMenu(this);
    monthMenu_ = new QMenu(this);
    popupMenu_ = new QMenu(this);
    marksAction_ =
        AddMarksItem(*popupMenu_, marksVisible_, [this](bool on) { SetMarksVisible(on); });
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

    monthSpin_ = new TUpDown(0, 13, this);
    monthSpin_->move(60, 10);
    yearSpin_ = new TUpDown(kFirstYear, kLastYear, this);
    yearSpin_->move(220, 10);
    monthSpin_->setVisible(showTitle_);
    yearSpin_->setVisible(showTitle_);
    connect(monthSpin_, &TUpDown::clicked, this, &TChnCalendar::MonthStep);
    connect(yearSpin_, &TUpDown::clicked, this, &TChnCalendar::YearStep);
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

TChnCalendar::~TChnCalendar() = default;

void TChnCalendar::createWindow() {
    created_ = true;
    BuildMenus();
    // Column 0 keeps the width ShowWeekNum gave it, so week numbers set up before creation stay
    // readable.
    dayGrid_->SetColWidth(0, showWeekNum_ ? 18 : 6);
    dayGrid_->SetRowHeight(0, 18);
    DistributeCells();
    SetDateTime(NowLocal());
    SetShowTitle(true);
}

void TChnCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!created_) createWindow();
}

void TChnCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetShowTitle(showTitle_);
    update();
}

void TChnCalendar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    mousePressed_ = false;
}

void TChnCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) update();
}

void TChnCalendar::paintEvent(QPaintEvent*) {
    matchDevicePixelRatio();
    QPainter painter(this);
    painter.drawImage(0, 0, backBitmap_);
}

void TChnCalendar::SetDateTime(DateValue value) {
    if (value == dateTime_) return;
    const CivilDate date = DecodeDate(value);
    if (date.year < yearSpin_->Min() || date.year > yearSpin_->Max()) return;
    // The calendar shows the days as they were: the ten the 1582 reform skipped have no cell.
    if (CalendarKindOf(date.year, date.month, date.day) == CalendarKind::Skipped) return;
    dateTime_ = value;
    refill();
}

void TChnCalendar::refill() {
    model_ = ComputeMonth(dayInfo_, dateTime_, colours_);
    if (!marks_.empty()) MarkMonth(model_, marks_);
    yearSpin_->SetPosition(model_.Year);
    monthSpin_->SetPosition(model_.Month);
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
    dayGrid_->SetRow((i - 1) / 7 + 1);
    dayGrid_->SetCol((i - 1) % 7 + 1);
    selectingByCode_ = false;

    RebuildBackground();
    repaintGrid();
    emit OnChange();
}

void TChnCalendar::SetMarks(DayMarks marks) {
    if (marks == marks_) return;
    marks_ = std::move(marks);
    MarkMonth(model_, marks_);
    repaintGrid();
}

void TChnCalendar::SetMarksVisible(bool visible) {
    if (visible == marksVisible_) return;
    marksVisible_ = visible;
    marksAction_->setChecked(visible);
    repaintGrid();
    emit marksVisibleChanged(visible);
}

QString TChnCalendar::MarkToolTip(int i) const {
    if (!marksVisible_ || i < 1 || i > kLastDayCell) return {};
    return FromUtf8(model_.Cell(i).Marks);
}

void TChnCalendar::repaintGrid() {
    dayGrid_->update();
}

template <class T>
void TChnCalendar::storeAndRepaintGrid(T& field, const T& value) {
    field = value;
    repaintGrid();
}

template <class T>
void TChnCalendar::storeAndRebuild(T& field, const T& value) {
    field = value;
    RebuildBackground();
    update();
}

void TChnCalendar::storeAndRefill(Colour& field, Colour value) {
    field = value;
    refill();
}

void TChnCalendar::SetShowTitle(bool value) {
    showTitle_ = value;
    monthSpin_->setVisible(value);
    yearSpin_->setVisible(value);
    LayOutGrid();
}

void TChnCalendar::SetShowWeekNum(bool value) {
    if (value == showWeekNum_) return;
    showWeekNum_ = value;
    dayGrid_->SetColWidth(0, value ? 18 : 6);
    repaintGrid();
}

void TChnCalendar::SetShowFrame(bool value) {
    storeAndRebuild(showFrame_, value);
}

void TChnCalendar::SetShowBackYearMonth(bool value) {
    storeAndRebuild(showBackYearMonth_, value);
}

void TChnCalendar::SetShowWeekNumLine(bool value) {
    storeAndRepaintGrid(showWeekNumLine_, value);
}

void TChnCalendar::SetFontDate(const TFontSetting& value) {
    fontDate_ = value;
    repaintGrid();
}

void TChnCalendar::SetFontCnDate(const TFontSetting& value) {
    fontCnDate_ = value;
    repaintGrid();
}

void TChnCalendar::SetColorTitleWeekLine(Colour value) {
    storeAndRepaintGrid(colorTitleWeekLine_, value);
}
void TChnCalendar::SetColorTitleWeekEnd(Colour value) {
    storeAndRepaintGrid(colorTitleWeekEnd_, value);
}
void TChnCalendar::SetColorTitleWeek(Colour value) {
    storeAndRepaintGrid(colorTitleWeek_, value);
}
void TChnCalendar::SetColorSelectedStart(Colour value) {
    storeAndRepaintGrid(colorSelectedStart_, value);
}
void TChnCalendar::SetColorSelectedEnd(Colour value) {
    storeAndRepaintGrid(colorSelectedEnd_, value);
}
void TChnCalendar::SetColorSelectedFrame(Colour value) {
    storeAndRepaintGrid(colorSelectedFrame_, value);
}

// The colours of the cells are baked in when the month is filled: fill it again.
void TChnCalendar::SetColorCnDate(Colour value) {
    storeAndRefill(colours_.ColorCnDate, value);
}
void TChnCalendar::SetColorDate(Colour value) {
    storeAndRefill(colours_.ColorDate, value);
}
void TChnCalendar::SetColorHoliday(Colour value) {
    storeAndRefill(colours_.ColorHoliday, value);
}
void TChnCalendar::SetColorLunarHolDay(Colour value) {
    storeAndRefill(colours_.ColorLunarHolDay, value);
}
void TChnCalendar::SetColorCnHolDay(Colour value) {
    storeAndRefill(colours_.ColorCnHolDay, value);
}

void TChnCalendar::SetColorWeekNum(Colour value) {
    colorWeekNum_ = value;
    if (showWeekNum_) repaintGrid();
}

void TChnCalendar::SetColorShowFrame(Colour value) {
    colorShowFrame_ = value;
    if (!showFrame_) return;
    RebuildBackground();
    update();
}

void TChnCalendar::SetColorBackYear(Colour value) {
    storeAndRebuild(colorBackYear_, value);
}

void TChnCalendar::SetColorBackMonth(Colour value) {
    storeAndRebuild(colorBackMonth_, value);
}

void TChnCalendar::setTitleColour(QLabel* label, Colour value) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(value, palette));
    label->setPalette(palette);
}

Colour TChnCalendar::ColorTitleToday() const {
    return FromQColor(todayLink_->palette().color(QPalette::WindowText));
}
void TChnCalendar::SetColorTitleToday(Colour value) {
    setTitleColour(todayLink_, value);
}
Colour TChnCalendar::ColorTitleMonth() const {
    return FromQColor(monthLabel_->palette().color(QPalette::WindowText));
}
void TChnCalendar::SetColorTitleMonth(Colour value) {
    setTitleColour(monthLabel_, value);
}
Colour TChnCalendar::ColorTitleYear() const {
    return FromQColor(yearLabel_->palette().color(QPalette::WindowText));
}
void TChnCalendar::SetColorTitleYear(Colour value) {
    setTitleColour(yearLabel_, value);
}
Colour TChnCalendar::ColorTitleSelected() const {
    return FromQColor(selectedLabel_->palette().color(QPalette::WindowText));
}
void TChnCalendar::SetColorTitleSelected(Colour value) {
    setTitleColour(selectedLabel_, value);
}

void TChnCalendar::SetBackGround(const QImage& value) {
    storeAndRebuild(backGround_, value);
}

void TChnCalendar::SetCenter(bool value) {
    storeAndRebuild(center_, value);
}
void TChnCalendar::SetStretch(bool value) {
    storeAndRebuild(stretch_, value);
}
void TChnCalendar::SetTransparent(bool value) {
    storeAndRebuild(transparent_, value);
}
void TChnCalendar::SetAlphaBlend(int value) {
    storeAndRebuild(alphaBlend_, std::clamp(value, 0, 255));  // a byte
}

}  // namespace tarnvik
