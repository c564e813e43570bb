/*
 * Turns wheel, drag and key input into zoom and pan calls on a ChartView, keeps the crosshair and
 * level-line marks that PaintChart draws, and asks for a repaint with update() after each change.
 * setBars builds a fresh view, gives it the widget's size and then shows its last bars, while
 * resizeEvent keeps that size in step. A left-button drag keeps the previous x in dragX_, so each
 * move pans only by the distance since the last one. Tooltips come from a hit test of the
 * pointer's y against the level lines' prices.
 */
#include "widgets/chart_widget.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace tarnvik {
namespace {

constexpr double kWheelStep = 1.15;   // zoom per wheel notch
constexpr double kKeyZoom = 1.25;     // zoom per Up or Down
constexpr double kLineTolerance = 4;  // pixels around a level line that show its remark

}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    // Move events arrive even with no button held, so the crosshair can follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background before paintEvent, so each paint has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 200);
}

void ChartWidget::setBars(std::span<const DailyBar> bars, PriceUnit unit, TimeAxis::Step step) {
    view_ = ChartView(bars, unit, step);
    // The axis width depends on the new view and the font, so it is set on the fresh view before
    // the view is sized.
    view_.setPriceAxisWidth(PriceAxisWidthFor(view_, font()));
    view_.resize(width(), height());
    view_.ShowLast();
    marks_ = {};
    update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, view_, marks_, style_);
}

void ChartWidget::resizeEvent(QResizeEvent*) {
    view_.resize(width(), height());
}

void ChartWidget::wheelEvent(QWheelEvent* event) {
    // One standard notch is 120: a delta of 240 zooms by 1.15², about 1.32, and -120 zooms by
    // 1/1.15. A purely horizontal scroll gives 0 and is left unhandled.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    view_.ZoomAt(event->position().x(), std::pow(kWheelStep, notches));
    update();
    event->accept();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragX_ = event->position().x();
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    // dragX_ is set only by a left press. It moves on after each pan, so a move of 5 pixels pans
    // by 5 and not by the total drag.
    if (dragX_ && (event->buttons() & Qt::LeftButton)) {
        view_.PanPixels(event->position().x() - *dragX_);
        dragX_ = event->position().x();
    }
    marks_.crosshair = event->position();
    update();
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragX_.reset();
}

void ChartWidget::leaveEvent(QEvent*) {
    marks_.crosshair.reset();
    update();
}

void ChartWidget::keyPressEvent(QKeyEvent* event) {
    // Arrows move by a tenth of the screen (with Ctrl a whole one); Up and Down zoom about the
    // middle.
    const double page = view_.layout().price.width / view_.slotWidth();
    // For example, with 800 pixels of plot and 8-pixel slots the page is 100 slots. An arrow moves
    // 10 slots and Ctrl+arrow moves 100. With only 6 slots on screen, the step is still 1.
    const double step = event->modifiers() & Qt::ControlModifier ? page : std::max(1.0, page / 10);
    switch (event->key()) {
        case Qt::Key_Left:
            view_.PanSlots(-step);
            break;
        case Qt::Key_Right:
            view_.PanSlots(step);
            break;
        case Qt::Key_Up:
            view_.ZoomAt(view_.layout().price.width / 2, kKeyZoom);
            break;
        case Qt::Key_Down:
            view_.ZoomAt(view_.layout().price.width / 2, 1 / kKeyZoom);
            break;
        case Qt::Key_Home:
            view_.ShowFirst();
            break;
        case Qt::Key_End:
            view_.ShowLast();
            break;
        default:
            // Other keys go to the base class and skip the repaint.
            QWidget::keyPressEvent(event);
            return;
    }
    update();
}

void ChartWidget::contextMenuEvent(QContextMenuEvent* event) {
    const auto bar = view_.BarAtX(event->pos().x());
    emit barMenuRequested(bar ? *bar : -1, event->globalPos());
}

bool ChartWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        std::vector<double> prices;
        for (const LevelLine& level : marks_.levels)
            prices.push_back(level.price);
        // Every level line names itself, with its remark: where lines crowd, the chart leaves
        // some labels out.
        const auto hit = view_.HitPriceLine(help->pos().y(), prices, kLineTolerance);
        if (hit) {
            const LevelLine& level = marks_.levels[*hit];
            QToolTip::showText(help->globalPos(),
                               QString::fromStdString(level.label + level.tooltip), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // Returning true means QWidget never handles the tooltip event, whether or not a line was
        // hit.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tarnvik
