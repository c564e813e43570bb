#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace tarnvik {

// One command on the plot: its hit rate against the hit rate of days picked at random.
struct ScorePlotPoint {
    QString label;
    double coverage = 0;  // 0 to 1, the x axis
    double hitRate = 0;   // 0 to 1, the y axis
    QColor colour;
};

// Hit rate against coverage, both 0–100 %, with the diagonal y = x drawn as the random
// baseline: a command whose windows only match chance sits on the line, a better one above it.
// Each command is a labelled dot.
class ScorePlot : public QWidget {
    Q_OBJECT
  public:
    explicit ScorePlot(QWidget* parent = nullptr);

    void setPoints(std::vector<ScorePlotPoint> points);
    const std::vector<ScorePlotPoint>& points() const { return points_; }

    // The square the axes span, and where a point of that coverage and hit rate is drawn.
    QRectF plotArea() const;
    QPointF pointAt(double coverage, double hitRate) const;

    QSize sizeHint() const override { return {360, 360}; }
    QSize minimumSizeHint() const override { return {220, 220}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ScorePlotPoint> points_;
};

}  // namespace tarnvik
