#pragma once

#include <QWidget>
#include <span>

#include "widgets/chart_painter.h"

namespace tarnvik {

// The chart on the screen: paints the view, and turns the wheel, drags and keys into the view's
// zoom and pan. The crosshair follows the mouse; a level line under the mouse shows its label and
// remark.
class ChartWidget : public QWidget {
    Q_OBJECT
  public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // Shows new bars from their last, prices counted in `unit`, the slots past them going on by
    // `step`; marks are cleared.
    void setBars(std::span<const DailyBar> bars, PriceUnit unit = PriceUnit::kFen,
                 TimeAxis::Step step = TimeAxis::Step::kWeekday);
    const ChartView& view() const { return view_; }
    ChartView& view() { return view_; }
    ChartMarks& marks() { return marks_; }
    ChartStyle& style() { return style_; }
    // Repaints after a change to the view, marks or style.
    void refresh() { update(); }

  signals:
    // A right click on a bar (or on no bar: -1), to offer the tools for it.
    void barMenuRequested(int bar, const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

  private:
    ChartView view_;
    ChartMarks marks_;
    ChartStyle style_;
    std::optional<double> dragX_;
};

}  // namespace tarnvik
