#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace tarnvik {

// Keeps absolutely placed children of a container in place as it grows beyond the size they were
// laid out for: some children grow with it, some keep their distance to its right edge, the rest
// stay where they are. Below the base size nothing moves (the window never gets smaller).
class PageAnchors : public QObject {
    Q_OBJECT
  public:
    enum class Anchor { kGrowBoth, kGrowWidth, kKeepRight };

    // Watches the container; its children are placed for baseSize.
    PageAnchors(QWidget& container, QSize baseSize);

    void anchor(QWidget* child, Anchor how);
    // Lays an anchored child out anew from another place at the base size.
    void rebase(QWidget* child, QRect base);
    // Every direct child not anchored yet keeps its distance to the right edge.
    void keepOthersRight();

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Placed {
        QWidget* child;
        QRect base;
        Anchor how;
    };
    void place();

    QWidget& container_;
    QSize baseSize_;
    std::vector<Placed> placed_;
};

}  // namespace tarnvik
