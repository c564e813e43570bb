/*
 * Records each anchored child's rectangle at the base size together with its rule. Every container
 * resize places all children afresh from those base rectangles, so repeated resizes never
 * accumulate drift.
 */
#include "app/page_anchors.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace tarnvik {

PageAnchors::PageAnchors(QWidget& container, QSize baseSize)
    : QObject(&container), container_(container), baseSize_(baseSize) {
    container.installEventFilter(this);
}

void PageAnchors::anchor(QWidget* child, Anchor how) {
    // The base is the child's geometry at this moment, so it must already sit at its base-size
    // place; the child is positioned at once.
    placed_.push_back({child, child->geometry(), how});
    place();
}

void PageAnchors::rebase(QWidget* child, QRect base) {
    // Every entry for this child is updated; a child that was never anchored is ignored.
    for (Placed& p : placed_)
        if (p.child == child) p.base = base;
    place();
}

void PageAnchors::keepOthersRight() {
    for (QWidget* child : container_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool known = std::any_of(placed_.begin(), placed_.end(),
                                       [child](const Placed& p) { return p.child == child; });
        // Children already anchored keep their own rule.
        if (!known) placed_.push_back({child, child->geometry(), Anchor::kKeepRight});
    }
    place();
}

bool PageAnchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &container_ && event->type() == QEvent::Resize) place();
    // The resize is not consumed; the container still handles it normally.
    return QObject::eventFilter(watched, event);
}

void PageAnchors::place() {
    // Growth beyond the base, never negative: a base width of 878 in a container of 1000 gives dx
    // 122, moving a kKeepRight child from x 700 to 822.
    const int dx = std::max(0, container_.width() - baseSize_.width());
    const int dy = std::max(0, container_.height() - baseSize_.height());
    for (const Placed& p : placed_) {
        switch (p.how) {
            case Anchor::kGrowBoth:
                p.child->setGeometry(p.base.adjusted(0, 0, dx, dy));
                break;
            case Anchor::kGrowWidth:
                p.child->setGeometry(p.base.adjusted(0, 0, dx, 0));
                break;
            case Anchor::kKeepRight:
                p.child->setGeometry(p.base.translated(dx, 0));
                break;
        }
    }
}

}  // namespace tarnvik
