/*
 * Builds two stacked arrow buttons that step an integer position between a fixed minimum and
 * maximum, starting at the minimum. Each button calls step with +1 or -1; step clamps and emits
 * clicked only when the position really moved, while setPosition clamps silently.
 */
#include "widgets/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tarnvik {

namespace {
constexpr int kWidth = 17;  // the platform's default up-down size
constexpr int kHeight = 24;
}  // namespace

UpDownArrows::UpDownArrows(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), min_(minimum), max_(maximum), position_(minimum) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [arrow, delta] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        // Auto-repeat turns a held arrow into repeated clicks, each passing through step, so
        // clicked stops firing at either limit.
        connect(button, &QToolButton::clicked, this, [this, delta = delta] { step(delta); });
    }
    resize(kWidth, kHeight);
}

void UpDownArrows::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void UpDownArrows::step(int delta) {
    const int next = std::clamp(position_ + delta, min_, max_);
    if (next == position_) return;
    position_ = next;
    emit clicked();
}

}  // namespace tarnvik
