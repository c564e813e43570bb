#include "turns/zigzag.h"

namespace tarnvik {
namespace {

// Prices read from text carry their decimal rounding: 5.00 × 1.1 is not exactly 5.50 in
// double, yet a move from 5.00 to 5.50 is a rise of 10 %.
constexpr double kSlack = 1e-9;

bool ReachesUp(double high, double low, double fraction) {
    return high >= low * (1 + fraction) * (1 - kSlack);
}

bool ReachesDown(double low, double high, double fraction) {
    return low <= high * (1 - fraction) * (1 + kSlack);
}

enum class Leg { kNone, kUp, kDown };

}  // namespace

ZigzagResult FindTurningPoints(std::span<const DailyBar> bars, double fraction) {
    ZigzagResult result;
    if (bars.empty()) return result;
    const auto high = [&](int i) { return bars[static_cast<std::size_t>(i)].high; };
    const auto low = [&](int i) { return bars[static_cast<std::size_t>(i)].low; };

    Leg leg = Leg::kNone;
    int top = 0;  // before the first pivot: the highest and lowest bar so far
    int bottom = 0;
    int extreme = 0;  // after it: the running extreme of the current leg
    const int count = static_cast<int>(bars.size());
    for (int i = 1; i < count; ++i) {
        switch (leg) {
            case Leg::kNone:
                if (high(i) > high(top)) top = i;
                if (low(i) < low(bottom)) bottom = i;
                // An outside bar sets both and confirms neither: which came first is unknown.
                if (top == i && bottom < i && ReachesUp(high(i), low(bottom), fraction)) {
                    result.pivots.push_back({bottom, TurnKind::kLow, low(bottom), i});
                    leg = Leg::kUp;
                    extreme = i;
                } else if (bottom == i && top < i && ReachesDown(low(i), high(top), fraction)) {
                    result.pivots.push_back({top, TurnKind::kHigh, high(top), i});
                    leg = Leg::kDown;
                    extreme = i;
                }
                break;
            case Leg::kUp:
                if (high(i) > high(extreme)) {
                    extreme = i;
                } else if (ReachesDown(low(i), high(extreme), fraction)) {
                    result.pivots.push_back({extreme, TurnKind::kHigh, high(extreme), i});
                    leg = Leg::kDown;
                    extreme = i;
                }
                break;
            case Leg::kDown:
                if (low(i) < low(extreme)) {
                    extreme = i;
                } else if (ReachesUp(high(i), low(extreme), fraction)) {
                    result.pivots.push_back({extreme, TurnKind::kLow, low(extreme), i});
                    leg = Leg::kUp;
                    extreme = i;
                }
                break;
        }
    }
    if (leg == Leg::kUp)
        result.runningExtreme = RunningExtreme{extreme, TurnKind::kHigh, high(extreme)};
    if (leg == Leg::kDown)
        result.runningExtreme = RunningExtreme{extreme, TurnKind::kLow, low(extreme)};
    return result;
}

}  // namespace tarnvik
