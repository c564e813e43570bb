// The chart window's terminal keys (the crosshair by bar, pan, zoom, Esc, Delete, undo and
// redo, Ctrl+G 转到日期, Space for 区间统计) and the tooltip of a turning point.
#include <QAction>
#include <QActionGroup>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStatusBar>
#include <QToolTip>
#include <cmath>

#include "app/chart_window.h"
#include "app/chart_workbench.h"
#include "app/ui_effects.h"
#include "chart/chart_keys.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "quotes/field_values.h"
#include "widgets/chart_widget.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

// Half-size of a mark's hit box in turnToolTipAt: 7 pixels to either side and twice that, 14,
// above and below.
constexpr double kTurnTolerance = 7;  // pixels around a turning point's mark

// Any key not listed gives nullopt, which keyOnChart answers with false so the key goes on
// unhandled; Z and Y map with or without Ctrl, and the caller decides which counts.
std::optional<ChartKey> ChartKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return ChartKey::kLeft;
        case Qt::Key_Right:
            return ChartKey::kRight;
        case Qt::Key_Up:
            return ChartKey::kUp;
        case Qt::Key_Down:
            return ChartKey::kDown;
        case Qt::Key_Home:
            return ChartKey::kHome;
        case Qt::Key_End:
            return ChartKey::kEnd;
        case Qt::Key_Escape:
            return ChartKey::kEscape;
        case Qt::Key_Delete:
            return ChartKey::kDelete;
        case Qt::Key_Z:
            return ChartKey::kZ;
        case Qt::Key_Y:
            return ChartKey::kY;
        default:
            return std::nullopt;
    }
}

QString DateText(const CivilDate& d) {
    return FromUtf8(IsoDate(d));
}

}  // namespace

// Only the chart's events are taken here, and only once the workbench exists; all others go to the
// base filter.
bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != chart_ || !bench_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
            return mouseOnChart(event);
        case QEvent::ShortcutOverride: {
            // The chart's own keys go to the chart, not to the menus' shortcuts.
            auto* key = static_cast<QKeyEvent*>(event);
            // Ctrl+Z is claimed but a bare Z is not (zy true, ctrl false), so plain Z and Y stay
            // free for other shortcuts; an accepted override arrives as a KeyPress instead of
            // firing a menu shortcut.
            const bool ctrl = key->modifiers() & Qt::ControlModifier;
            const bool zy = key->key() == Qt::Key_Z || key->key() == Qt::Key_Y;
            if ((ChartKeyOf(key->key()) && (ctrl || !zy)) || (ctrl && key->key() == Qt::Key_G) ||
                key->key() == Qt::Key_Space) {
                event->accept();
                return true;
            }
            // Keys not claimed here are left to the menus' shortcuts.
            return false;
        }
        case QEvent::KeyPress:
            return keyOnChart(static_cast<QKeyEvent*>(event));
        case QEvent::ToolTip:
            return toolTipOnChart(static_cast<QHelpEvent*>(event));
        default:
            return QMainWindow::eventFilter(watched, event);
    }
}

bool ChartWindow::keyOnChart(QKeyEvent* event) {
    ChartWorkbench& b = *bench_;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Ctrl+G and Space are handled before ChartKeyOf, which has no entry for either.
    if (ctrl && event->key() == Qt::Key_G) {
        goToDateByDialog();
        return true;
    }
    if (event->key() == Qt::Key_Space) {
        // With no file open, Space is swallowed and does nothing.
        if (fileName_.isEmpty()) return true;
        const ChartView& view = chart_->view();
        // Without a crosshair the last visible bar is used, clamped to 0. First Space marks the
        // start and drops old stats; the second reports it, e.g. crosshair at 40 then at 65 gives
        // showRange(40, 65).
        const int bar = b.crosshairBar.value_or(std::max(0, view.lastVisibleBar()));
        if (b.rangeStart) {
            showRange(*b.rangeStart, bar);
        } else {
            b.range.reset();
            b.rangeStart = bar;
            updateMarks();
        }
        return true;
    }
    const std::optional<ChartKey> key = ChartKeyOf(event->key());
    if (!key) return false;
    // Esc takes 区间统计 off the chart before the crosshair, after a drawing's edit.
    if (*key == ChartKey::kEscape && (b.range || b.rangeStart) && !b.book.pending() &&
        !b.book.dragging() && !b.book.selected()) {
        b.range.reset();
        b.rangeStart.reset();
        updateMarks();
        return true;
    }
    // A copy of the drawings before the key, compared afterwards to tell whether the key changed
    // any.
    const std::vector<ChartDrawing> before = b.book.drawings();
    const bool hadTool = b.book.pending().has_value();
    ChartCursor cursor{&chart_->view(), b.crosshairBar};
    const bool done = PressChartKey(
        *key, {ctrl, static_cast<bool>(event->modifiers() & Qt::ShiftModifier)}, cursor, b.book);
    if (!done) return false;
    // When the key ended a waiting tool, the tool menu's checks and the status message go with it.
    if (hadTool && !b.book.pending() && toolGroup_) {
        for (QAction* action : toolGroup_->actions())
            action->setChecked(false);
        statusBar()->clearMessage();
    }
    // A changed book goes through drawingsChanged; otherwise only the marks are redrawn.
    if (b.book.drawings() != before)
        drawingsChanged();
    else
        updateMarks();
    // PressChartKey may have moved the crosshair inside cursor, so its result is stored and shown.
    setCrosshairBar(cursor.crosshair);
    return true;
}

// The bar is stored even when out of range; the mark at the bar's close shows only for a bar in
// the view, and otherwise is hidden.
void ChartWindow::setCrosshairBar(std::optional<int> bar) {
    bench_->crosshairBar = bar;
    ChartMarks& marks = chart_->marks();
    const ChartView& view = chart_->view();
    if (bar && *bar >= 0 && *bar < view.barCount())
        marks.crosshair = QPointF(view.XOfSlot(*bar),
                                  view.YOfPrice(bars()[static_cast<std::size_t>(*bar)].close));
    else
        marks.crosshair.reset();
    chart_->refresh();
}

std::optional<int> ChartWindow::crosshairBar() const {
    return bench_->crosshairBar;
}

bool ChartWindow::goToDate(const CivilDate& date) {
    // An empty result means no bar is dated on or after the date, as the message says.
    const std::optional<int> bar = BarOnOrAfter(bars(), date);
    if (!bar) {
        message(DateText(date) + FromUtf8(" 及以后没有K线。"));
        return false;
    }
    // The view is scrolled first so that the crosshair lands on a visible bar.
    KeepBarVisible(chart_->view(), *bar);
    setCrosshairBar(bar);
    return true;
}

void ChartWindow::goToDateByDialog() {
    if (fileName_.isEmpty()) return message(FromUtf8("请先打开行情文件。"));
    // The dialog starts at the crosshair's date, or at the last bar's date when there is no
    // crosshair.
    const QString initial =
        bench_->crosshairBar
            ? DateText(bars()[static_cast<std::size_t>(*bench_->crosshairBar)].date)
            : DateText(bars().back().date);
    const std::optional<QString> text =
        effects_.askText(this, FromUtf8("转到日期"), FromUtf8("日期（如 2024-06-05）："), initial);
    // A cancelled dialog returns without a message.
    if (!text) return;
    const std::optional<CivilDate> date = ParseDateField(text->trimmed().toStdString());
    if (!date) return message(FromUtf8("不是日期：") + *text);
    goToDate(*date);
}

void ChartWindow::showRange(int first, int last) {
    // Clearing the start means the next Space begins a new range.
    bench_->rangeStart.reset();
    bench_->range = ComputeRangeStats(bars(), first, last);
    updateMarks();
}

const std::optional<RangeStats>& ChartWindow::rangeStats() const {
    return bench_->range;
}

QString ChartWindow::turnToolTipAt(const QPointF& at) const {
    // No tooltip while turning points are hidden. The first pivot whose box holds the point wins,
    // in the zigzag's order.
    if (!bench_->turns) return {};
    const ChartView& view = chart_->view();
    for (const TurningPoint& turn : bench_->zigzag.pivots) {
        const double x = view.XOfSlot(turn.bar);
        const double y = view.YOfPrice(turn.price);
        if (std::abs(at.x() - x) > kTurnTolerance || std::abs(at.y() - y) > 2 * kTurnTolerance)
            continue;
        const auto& shown = bars();
        // The price uses the view's decimals, followed by the pivot's date and the date of the bar
        // that confirmed it.
        return FromUtf8(turn.kind == TurnKind::kHigh ? "转折点 高 " : "转折点 低 ") +
               FromUtf8(FormatFixed(turn.price, view.priceDecimals())) + FromUtf8("（") +
               DateText(shown[static_cast<std::size_t>(turn.bar)].date) + FromUtf8("），确认于 ") +
               DateText(shown[static_cast<std::size_t>(turn.confirmedBy)].date);
    }
    return {};
}

bool ChartWindow::toolTipOnChart(QHelpEvent* event) {
    const QString text = turnToolTipAt(event->pos());
    if (text.isEmpty()) return false;  // the chart names its level lines
    // Returning true keeps the chart's own level-line tooltip from replacing this one.
    QToolTip::showText(event->globalPos(), text, chart_);
    return true;
}

}  // namespace tarnvik
