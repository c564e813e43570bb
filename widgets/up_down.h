#pragma once

#include <QWidget>

class QToolButton;

namespace tarnvik {

// An up-down spinner without a buddy field: two arrows that step a position within a range.
// It reports clicked() only when an arrow really changed the position.
class UpDownArrows : public QWidget {
    Q_OBJECT
  public:
    UpDownArrows(int minimum, int maximum, QWidget* parent = nullptr);

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int position() const { return position_; }
    // Sets the position without a click; clamped to the range.
    void setPosition(int position);
    // What an arrow does: moves by delta within the range, and clicks if the position changed.
    void step(int delta);

  signals:
    void clicked();

  private:
    int min_;
    int max_;
    int position_;
};

}  // namespace tarnvik
