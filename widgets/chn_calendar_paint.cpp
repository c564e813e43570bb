// Layout and drawing of the perpetual calendar: a background image rebuilt only when the date,
// the layout or a background setting changes, and grid cells composed off-screen from it.
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_arithmetic.h"
#include "widgets/blend_picture.h"
#include "widgets/calendar_layout.h"
#include "widgets/calendar_menus.h"
#include "widgets/cell_text.h"
#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/font_faces.h"
#include "widgets/gradient.h"
#include "widgets/qt_text.h"
#include "widgets/up_down.h"

namespace tarnvik {
namespace {

constexpr int kTitleFontPixels = 12;    // 9 points at 96 pixels per inch
constexpr int kBackYearPixels = 64;     // 48 points
constexpr int kBackMonthPixels = 120;   // 90 points
constexpr int kLongTitleMinWidth = 37;  // narrower title cells show the one-character titles
constexpr int kSelectionBands = 256;
constexpr int kTitleCellTopMargin = 8;
// The corner that marks a day holding a time window: orange, apart from the red of weekends and
// the green of the selection.
constexpr QRgb kWindowMarkColour = qRgb(255, 128, 0);
constexpr int kWindowMarkMaxSide = 10;

// Column c (1 Sunday .. 7 Saturday) of the weekday titles; empty for any other column.
QString WeekdayTitle(int column, bool longForm) {
    const std::optional<Weekday> day = WeekdayOfColumn(column);
    if (!day) return {};
    const std::string name = WeekdayName(*day);
    return FromUtf8(longForm ? "星期" + name : name);
}

QFont SongFont() {
    return FaceFont(QStringLiteral("宋体"), kTitleFontPixels);
}

// One-pixel lines and frames as filled strips, so they stay one logical pixel wide and exactly
// inside the cell at any device pixel ratio.
void HorizontalLine(QPainter& canvas, int y, int left, int right, const QColor& colour) {
    canvas.fillRect(left, y, right - left, 1, colour);
}
void VerticalLine(QPainter& canvas, int x, int top, int bottom, const QColor& colour) {
    canvas.fillRect(x, top, 1, bottom - top, colour);
}
void Frame(QPainter& canvas, const QRect& r, const QColor& colour) {
    HorizontalLine(canvas, r.top(), r.left(), r.left() + r.width(), colour);
    HorizontalLine(canvas, r.top() + r.height() - 1, r.left(), r.left() + r.width(), colour);
    VerticalLine(canvas, r.left(), r.top(), r.top() + r.height(), colour);
    VerticalLine(canvas, r.left() + r.width() - 1, r.top(), r.top() + r.height(), colour);
}

QRect ToQRect(const PixelRect& r) {
    return {r.left, r.top, r.width, r.height};
}

// An image of a logical size at a device pixel ratio.
QImage DeviceImage(QSize size, qreal ratio) {
    QImage image((QSizeF(size) * ratio).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

void ChineseCalendar::buildMenus() {
    monthMenu_->clear();
    yearMenu_->clear();
    FillMonthMenu(
        *monthMenu_, [this] { goToday(); },
        [this](int tag) {
            monthSpin_->setPosition(tag);
            monthStep();
        });
    FillYearMenu(
        *yearMenu_, [this] { goToday(); },
        [this](int tag) {
            yearSpin_->setPosition(tag);
            yearStep();
        });
}

void ChineseCalendar::layOutGrid() {
    monthSpin_->setVisible(look_.showTitle);
    yearSpin_->setVisible(look_.showTitle);
    if (look_.showTitle) {
        dayGrid_->setGeometry(8, 40, std::max(width() - 15, 0), std::max(height() - 67, 0));
        dayGrid_->setPopupMenu(nullptr);
    } else {
        dayGrid_->setGeometry(2, 2, std::max(width() - 4, 0), std::max(height() - 4, 0));
        dayGrid_->setPopupMenu(yearMenu_);
    }
    distributeCells();
    backBitmap_ = DeviceImage(size(), devicePixelRatioF());
    rebuildBackground();
    repaintGrid();
}

void ChineseCalendar::distributeCells() {
    const auto rows = RowHeights(dayGrid_->height(), dayGrid_->rowHeight(0));
    for (int row = 1; row < kGridRows; ++row)
        dayGrid_->setRowHeight(row, rows[static_cast<std::size_t>(row)]);
    const auto columns = ColumnWidths(dayGrid_->width(), dayGrid_->colWidth(0));
    for (int column = 1; column < kGridColumns; ++column)
        dayGrid_->setColWidth(column, columns[static_cast<std::size_t>(column)]);
}

// A move to a screen of another pixel density renders the background again at the new density.
void ChineseCalendar::matchDevicePixelRatio() {
    if (qFuzzyCompare(backBitmap_.devicePixelRatio(), devicePixelRatioF())) return;
    backBitmap_ = DeviceImage(size(), devicePixelRatioF());
    rebuildBackground();
    repaintGrid();
}

void ChineseCalendar::rebuildBackground() {
    if (backBitmap_.size() != (QSizeF(size()) * backBitmap_.devicePixelRatio()).toSize())
        backBitmap_ = DeviceImage(size(), backBitmap_.devicePixelRatio());
    {
        QPainter painter(&backBitmap_);
        painter.setFont(font());
        const QRect client = rect();
        painter.fillRect(client, Qt::white);
        if (look_.showFrame) {
            // The themed frame of a combo box's edit field, unless the classic style is in use.
            if (style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) != 0) {
                QStyleOptionFrame option;
                option.initFrom(this);
                option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
                option.rect = client;
                option.lineWidth = 1;
                option.palette.setColor(QPalette::Base, Qt::white);
                style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
            } else {
                Frame(painter, client, ToQColor(look_.frameColour, palette()));
            }
        }
        if (look_.showBackYearMonth && month_.Year != 0) {
            const QRect grid = dayGrid_->geometry();
            const BackNumberBands bands =
                BackNumberBandsOf({grid.x(), grid.y(), grid.width(), grid.height()});
            struct BackNumber {
                PixelRect band;
                int number;
                Colour colour;
                int pixels;
            };
            const BackNumber numbers[] = {
                {bands.year, month_.Year, look_.backYearColour, kBackYearPixels},
                {bands.month, month_.Month, look_.backMonthColour, kBackMonthPixels},
            };
            for (const BackNumber& n : numbers) {
                painter.setFont(FaceFont(QStringLiteral("Arial Black"), n.pixels));
                painter.setPen(ToQColor(n.colour, palette()));
                DrawCellText(painter, ToQRect(n.band), Qt::AlignCenter, QString::number(n.number));
            }
        }
    }
    if (look_.picture.isNull()) return;
    QImage picture = placedPicture();
    BlendPicture(backBitmap_, picture, {0, 0}, std::nullopt,
                 std::clamp(look_.pictureAlpha, 0, 255));
}

// The background picture on a white ground of the control's size: at its natural size at the
// top-left corner or centred, or stretched to fit keeping its aspect ratio.
QImage ChineseCalendar::placedPicture() const {
    QImage placed = DeviceImage(size(), backBitmap_.devicePixelRatio());
    placed.fill(Qt::white);
    QPainter painter(&placed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& picture = look_.picture;
    const int w = width();
    const int h = height();
    const int pw = picture.width();
    const int ph = picture.height();
    if (look_.stretchPicture) {
        const PixelRect fitted = FitRect(pw, ph, w, h, look_.centrePicture);
        if (!fitted.empty()) painter.drawImage(ToQRect(fitted), picture);
    } else if (look_.centrePicture) {
        painter.drawImage(QRect((w - pw) / 2, (h - ph) / 2, pw, ph), picture);
    } else {
        painter.drawImage(QRect(0, 0, pw, ph), picture);
    }
    painter.end();
    return placed;
}

void ChineseCalendar::drawCell(QPainter& target, int column, int row, const QRect& rect,
                               bool current, bool focused) {
    matchDevicePixelRatio();
    const qreal ratio = backBitmap_.devicePixelRatio();
    const QRect d(QPoint(0, 0), rect.size());
    const QSize pixels = (QSizeF(d.size()) * ratio).toSize().expandedTo({1, 1});
    if (cellBitmap_.size() != pixels) cellBitmap_ = QImage(pixels, QImage::Format_RGB32);
    cellBitmap_.setDevicePixelRatio(ratio);
    {
        QPainter canvas(&cellBitmap_);
        const QRect under = rect.translated(dayGrid_->pos());
        canvas.drawImage(QRectF(d), backBitmap_,
                         QRectF(under.x() * ratio, under.y() * ratio, under.width() * ratio,
                                under.height() * ratio));
        canvas.setFont(font());
        if (row == 0)
            drawHeaderCell(canvas, column, d);
        else if (column == 0)
            drawWeekNumberCell(canvas, row, d);
        else if (column <= 7)
            drawDayCell(canvas, (row - 1) * 7 + column, d,
                        current && (!look_.hideSelection || focused));
    }
    target.drawImage(rect.topLeft(), cellBitmap_);
}

void ChineseCalendar::drawHeaderCell(QPainter& canvas, int column, const QRect& d) {
    const QPalette& pal = palette();
    const QRect e = d.adjusted(0, 0, -2, 0);
    QString text;
    if (column == 0 && look_.showWeekNumbers) text = QStringLiteral("W");
    if (column >= 1 && column <= 7) text = WeekdayTitle(column, e.width() >= kLongTitleMinWidth);
    const Colour colour = column == 0                  ? look_.weekNumberColour
                          : column == 1 || column == 7 ? look_.weekendTitleColour
                                                       : look_.weekdayTitleColour;
    canvas.setPen(ToQColor(colour, pal));
    DrawCellText(canvas, e, Qt::AlignHCenter | Qt::AlignTop, text);
    // The lines of the header cells join into one rule under the weekday titles.
    const QColor line = ToQColor(look_.titleRuleColour, pal);
    HorizontalLine(canvas, d.height() - 4, 0, d.width(), line);
    if (column == 0 && look_.showWeekNumbers && look_.showWeekNumberLine)
        VerticalLine(canvas, d.width() - 1, 0, d.height(), line);
}

void ChineseCalendar::drawWeekNumberCell(QPainter& canvas, int row, const QRect& d) {
    const std::string& week = month_.WeekNumbers[static_cast<std::size_t>(row - 1)];
    if (!look_.showWeekNumbers || week.empty()) return;
    canvas.setFont(SongFont());
    canvas.setPen(ToQColor(look_.weekNumberColour, palette()));
    DrawCellText(canvas, d, Qt::AlignCenter, QString::fromStdString(week));
    if (look_.showWeekNumberLine)
        VerticalLine(canvas, d.width() - 1, 0, d.height(),
                     ToQColor(look_.titleRuleColour, palette()));
}

// selected: the grid's current cell, shown with its gradient and frame (hideSelection hides them
// while the grid lacks the focus).
void ChineseCalendar::drawDayCell(QPainter& canvas, int i, const QRect& d, bool selected) {
    const QPalette& pal = palette();
    if (selected)
        GradientFill(canvas, d, kSelectionBands, GradientDirection::Vertical,
                     ToQColor(look_.selectionTopColour, pal),
                     ToQColor(look_.selectionBottomColour, pal));
    const DayCell& cell = month_.Cell(i);
    if (!cell.HasContent) return;

    if (i >= kStarSignCell) {
        // The star sign of the selected date; the sexagenary year (right-aligned) and the animal
        // year (left-aligned) meet at the border of columns 6 and 7 and read as one phrase.
        if (cell.DayText.empty()) return;
        const QRect e = d.adjusted(0, kTitleCellTopMargin, 0, 0);
        canvas.setFont(SongFont());
        const Qt::Alignment align = i == kStarSignCell    ? Qt::AlignHCenter
                                    : i == kYearCycleCell ? Qt::AlignRight
                                                          : Qt::AlignLeft;
        canvas.setPen(
            ToQColor(i == kStarSignCell ? look_.starSignColour : look_.yearNameColour, pal));
        DrawCellText(canvas, e, align | Qt::AlignTop, FromUtf8(cell.DayText));
        return;
    }

    // Upper line: the day number, sitting on the cell's middle line.
    canvas.setFont(look_.dayFont);
    canvas.setPen(ToQColor(cell.DayColor, pal));
    DrawCellText(canvas, QRect(d.left() + 2, d.top(), d.width() - 4, d.height() / 2),
                 Qt::AlignHCenter | Qt::AlignBottom, FromUtf8(cell.DayText));
    if (marksVisible_ && !cell.Marks.empty()) drawWindowMark(canvas, d);

    // Lower line: lunar day, festival or solar term, hanging from the middle line.
    canvas.setFont(look_.lunarFont);
    canvas.setPen(ToQColor(cell.LunarLineColor, pal));
    DrawCellText(canvas,
                 QRect(d.left() + 2, d.height() / 2, d.width() - 4, d.height() - d.height() / 2),
                 Qt::AlignHCenter | Qt::AlignTop, FromUtf8(cell.LunarLine));
    if (selected) Frame(canvas, d, ToQColor(look_.selectionFrameColour, pal));
}

// A small triangle in the top-right corner, clear of the day number and the lower line.
void ChineseCalendar::drawWindowMark(QPainter& canvas, const QRect& d) {
    const int side = std::min({kWindowMarkMaxSide, d.width() / 3, d.height() / 3});
    if (side < 2) return;
    const QPoint corner(d.left() + d.width(), d.top());
    const QPoint triangle[] = {corner, corner - QPoint(side, 0), corner + QPoint(0, side)};
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor(kWindowMarkColour));
    canvas.drawPolygon(triangle, 3);
    canvas.restore();
}

}  // namespace tarnvik
