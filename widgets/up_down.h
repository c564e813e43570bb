#pragma once

#include <QWidget>

class QToolButton;

namespace tarnvik {

// An up-down spinner without a buddy field: two arrows that step a position within a range.
// It reports clicked() only when an arrow really changed the position.
class TUpDown : public QWidget {
    Q_OBJECT
  public:
    TUpDown(int minimum, int maximum, QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // Sets the position without a click; clamped to the range.
    void SetPosition(int position);
    // What an arrow does: moves by delta within the range, and clicks if the position changed.
    void Step(int delta);

  signals:
    void clicked();

  private:
    int min_;
    int max_;
    int position_;
};

}  // namespace tarnvik
