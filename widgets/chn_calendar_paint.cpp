// Layout and drawing of the perpetual calendar: a background image rebuilt only when the date,
// the layout or a background setting changes, and grid cells composed off-screen from it.
#include <QPainter>
#include <array>
#include <string_view>

#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/font_faces.h"
#include "widgets/up_down.h"

namespace tarnvik {
namespace {

constexpr int kHeaderHeight = 18;
constexpr int kTitleFontPixels = 12;    // 9 points at 96 pixels per inch
constexpr int kBackYearPixels = 64;     // 48 points
constexpr int kBackMonthPixels = 120;   // 90 points
constexpr int kLongTitleMinWidth = 37;  // narrower columns show the one-character titles
constexpr Colour kWhite = 0xFFFFFF;

constexpr std::array<std::string_view, 7> kLongWeekdayTitles = {
    "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
constexpr std::array<std::string_view, 7> kShortWeekdayTitles = {"日", "一", "二", "三",
                                                                 "四", "五", "六"};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Column c (1 Sunday .. 7 Saturday) of the weekday titles; empty for any other column.
QString WeekdayTitle(int column, bool longForm) {
    if (column < 1 || column > 7) return {};
    const auto index = static_cast<std::size_t>(column - 1);
    return Text(longForm ? kLongWeekdayTitles[index] : kShortWeekdayTitles[index]);
}

void DrawElided(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    const QString shown =
        painter.fontMetrics().elidedText(text, Qt::ElideRight, std::max(rect.width(), 0));
    painter.drawText(rect, flags, shown);
}

QFont SongFont() {
    return FaceFont(QStringLiteral("宋体"), kTitleFontPixels);
}

}  // namespace

void TChnCalendar::BuildMenus() {
    // The month and year menus are filled by the navigation; until then they stay empty.
}

void TChnCalendar::LayOutGrid() {
    monthSpin_->setVisible(showTitle_);
    yearSpin_->setVisible(showTitle_);
    if (showTitle_)
        dayGrid_->setGeometry(8, 40, width() - 15, height() - 67);
    else
        dayGrid_->setGeometry(2, 2, width() - 4, height() - 4);
    DistributeCells();
    backBitmap_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    RebuildBackground();
    repaintGrid();
}

void TChnCalendar::DistributeCells() {
    const int h = (dayGrid_->height() - dayGrid_->RowHeight(0)) / 6;
    int used = dayGrid_->RowHeight(0);
    for (int row = 1; row <= 5; ++row) {
        dayGrid_->SetRowHeight(row, h - 1);
        used += h - 1;
    }
    dayGrid_->SetRowHeight(6, dayGrid_->height() - used);
    const int w = (dayGrid_->width() - dayGrid_->ColWidth(0)) / 7;
    used = dayGrid_->ColWidth(0);
    for (int column = 1; column <= 7; ++column) {
        dayGrid_->SetColWidth(column, w - 1);
        used += w - 1;
    }
    dayGrid_->SetColWidth(8, dayGrid_->width() - used);
}

void TChnCalendar::RebuildBackground() {
    QPainter painter(&backBitmap_);
    painter.setFont(font());
    const QRect client = backBitmap_.rect();
    painter.fillRect(client, Qt::white);
    if (showFrame_) {
        painter.setPen(ToQColor(colorShowFrame_, palette()));
        painter.drawRect(client.adjusted(0, 0, -1, -1));
    }
    if (showBackYearMonth_ && model_.Year != 0) {
        // The year in the upper half of the grid's band, the month in the lower half, each on
        // an opaque white ground and clipped to its band.
        const QRect grid = dayGrid_->geometry();
        const int gridBottom = grid.y() + grid.height();
        const QRect yearBand(grid.x(), grid.y() + 6, grid.width(), gridBottom / 2 - grid.y());
        const QRect monthBand(grid.x(), gridBottom / 2, grid.width(), gridBottom - gridBottom / 2);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
        const std::pair<QRect, std::pair<int, std::pair<Colour, int>>> numbers[] = {
            {yearBand, {model_.Year, {colorBackYear_, kBackYearPixels}}},
            {monthBand, {model_.Month, {colorBackMonth_, kBackMonthPixels}}},
        };
        for (const auto& [band, number] : numbers) {
            painter.setFont(FaceFont(QStringLiteral("Arial Black"), number.second.second));
            painter.setPen(ToQColor(number.second.first, palette()));
            painter.setClipRect(band);
            DrawElided(painter, band, Qt::AlignCenter, QString::number(number.first));
        }
        painter.setClipping(false);
    }
    // A background picture is placed and blended in by the painting steps still to come.
    pictureBitmap_ = QImage();
}

void TChnCalendar::DrawCell(QPainter& target, int column, int row, const QRect& rect, bool current,
                            bool focused) {
    const QRect d(QPoint(0, 0), rect.size());
    QImage cellBitmap(d.size(), QImage::Format_RGB32);
    {
        QPainter canvas(&cellBitmap);
        canvas.setFont(font());
        canvas.drawImage(d, backBitmap_, rect.translated(dayGrid_->pos()));
        const QPalette& pal = palette();
        if (row == 0) {
            const QRect e = d.adjusted(0, 0, -2, 0);
            QString text;
            if (column == 0 && showWeekNum_) text = QStringLiteral("W");
            if (column >= 1 && column <= 7)
                text = WeekdayTitle(column, e.width() >= kLongTitleMinWidth);
            const Colour colour = column == 0                  ? colorWeekNum_
                                  : column == 1 || column == 7 ? colorTitleWeekEnd_
                                                               : colorTitleWeek_;
            canvas.setPen(ToQColor(colour, pal));
            DrawElided(canvas, e, Qt::AlignHCenter | Qt::AlignTop, text);
            canvas.setPen(ToQColor(colorTitleWeekLine_, pal));
            canvas.drawLine(0, d.height() - 4, d.width(), d.height() - 4);
            if (column == 0 && showWeekNum_ && showWeekNumLine_)
                canvas.drawLine(d.width() - 1, 0, d.width() - 1, d.height());
        } else if (column == 0) {
            const std::string& week = WeekNumber(row);
            if (showWeekNum_ && !week.empty()) {
                canvas.setFont(SongFont());
                canvas.setPen(ToQColor(colorWeekNum_, pal));
                DrawElided(canvas, d, Qt::AlignCenter, QString::fromStdString(week));
                if (showWeekNumLine_) {
                    canvas.setPen(ToQColor(colorTitleWeekLine_, pal));
                    canvas.drawLine(d.width() - 1, 0, d.width() - 1, d.height());
                }
            }
        } else if (column <= 7) {
            const bool selected = current && (!hideSelection_ || focused);
            drawDayCell(canvas, (row - 1) * 7 + column, d, selected);
        }
    }
    target.drawImage(rect.topLeft(), cellBitmap);
}

void TChnCalendar::drawDayCell(QPainter& canvas, int i, const QRect& d, bool selected) {
    const QPalette& pal = palette();
    if (selected) {
        QLinearGradient gradient(0, 0, 0, d.height());
        gradient.setColorAt(0, ToQColor(colorSelectedStart_, pal));
        gradient.setColorAt(1, ToQColor(colorSelectedEnd_, pal));
        canvas.fillRect(d, gradient);
    }
    const DayCell& cell = Cell(i);
    if (!cell.HasContent) return;

    if (i >= kStarSignCell) {
        if (cell.DayText.empty()) return;
        const QRect e = d.adjusted(0, 8, 0, 0);
        canvas.setFont(SongFont());
        const Qt::Alignment align = i == kStarSignCell    ? Qt::AlignHCenter
                                    : i == kYearCycleCell ? Qt::AlignRight
                                                          : Qt::AlignLeft;
        canvas.setPen(
            ToQColor(i == kStarSignCell ? colorTitleConstellation_ : colorTitleAnimalsYear_, pal));
        DrawElided(canvas, e, align | Qt::AlignTop, Text(cell.DayText));
        return;
    }

    // Upper line: the day number, sitting on the cell's middle line.
    QRect r = d;
    QRect e(d.left() + 2, d.top(), d.width() - 4, d.height() / 2);
    QString text = Text(cell.DayText);
    canvas.setFont(fontDate_.font);
    canvas.setPen(ToQColor(cell.DayColor, pal));
    bool defaultDraw = true;
    if (onDrawDateCell_)
        onDrawDateCell_(*this, cell.DayOfMonth, canvas, r, selected, text, defaultDraw);
    if (defaultDraw) DrawElided(canvas, e, Qt::AlignHCenter | Qt::AlignBottom, text);

    // Lower line: lunar day, festival or solar term, hanging from the middle line.
    e = QRect(d.left() + 2, d.height() / 2, d.width() - 4, d.height() - d.height() / 2);
    text = Text(cell.LunarLine);
    canvas.setFont(fontCnDate_.font);
    canvas.setPen(ToQColor(cell.LunarLineColor, pal));
    defaultDraw = true;
    if (onDrawCnDateCell_)
        onDrawCnDateCell_(*this, cell.DayOfMonth, canvas, r, selected, text, defaultDraw);
    if (!defaultDraw) return;
    DrawElided(canvas, e, Qt::AlignHCenter | Qt::AlignTop, text);
    if (selected) {
        canvas.setPen(ToQColor(colorSelectedFrame_, pal));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(d.adjusted(0, 0, -1, -1));
    }
}

}  // namespace tarnvik
