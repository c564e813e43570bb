#pragma once

#include <optional>
#include <span>
#include <vector>

namespace tarnvik {

// One label of a column of labels, such as the level labels beside their lines.
struct LabelWish {
    double top = 0;    // where the label's top would be if it had the column to itself
    int priority = 0;  // labels of a higher priority claim their room first
};

// Where the labels of one column go, each `height` tall, so that no two overlap and all lie
// within [top, bottom]. Labels keep their order and move as little as possible (the least sum of
// squared moves); a label that would have to move more than `maxShift`, or find no room, is
// hidden (nullopt). Labels are admitted by priority, then in the order given, so that a crowd of
// minor labels cannot push out a major one.
std::vector<std::optional<double>> LayOutLabels(std::span<const LabelWish> wishes, double height,
                                                double top, double bottom, double maxShift);

}  // namespace tarnvik
