/*
 * Checks KeyTarget against a table of keys, Ctrl states and start cells on a grid whose day area
 * spans columns 1 to 7 and rows 1 to 6. It also checks that keys other than the arrows, Home, End
 * and the page keys yield no target.
 */
#include <gtest/gtest.h>

#include "widgets/day_grid.h"

namespace tarnvik {
namespace {

TEST(KeyTarget, ArrowsStepAndJumpsGoToTheDayArea) {
    const GridArea days{1, 7, 1, 6};
    struct Case {
        int key;
        bool ctrl;
        QPoint from, expected;
    };
    // Plain arrows move one cell, even out of the day area, and stop only at the grid's edge.
    // Home, End, the page keys and Ctrl with an arrow jump to the day area's edge, and Ctrl+Home
    // and Ctrl+End jump to its corners.
    const Case cases[] = {
        {Qt::Key_Left, false, {3, 2}, {2, 2}},     {Qt::Key_Right, false, {3, 2}, {4, 2}},
        {Qt::Key_Up, false, {3, 2}, {3, 1}},       {Qt::Key_Down, false, {3, 2}, {3, 3}},
        {Qt::Key_Left, false, {1, 2}, {0, 2}},   // onto the week numbers: the owner refuses
        {Qt::Key_Up, false, {3, 1}, {3, 0}},     // onto the weekday titles
        {Qt::Key_Right, false, {8, 2}, {8, 2}},  // the grid's edge
        {Qt::Key_Down, false, {3, 6}, {3, 6}},     {Qt::Key_Home, false, {5, 3}, {1, 3}},
        {Qt::Key_End, false, {5, 3}, {7, 3}},      {Qt::Key_PageUp, false, {5, 3}, {5, 1}},
        {Qt::Key_PageDown, false, {5, 3}, {5, 6}}, {Qt::Key_Home, true, {5, 3}, {1, 1}},
        {Qt::Key_End, true, {5, 3}, {7, 6}},       {Qt::Key_PageUp, true, {5, 3}, {5, 1}},
        {Qt::Key_PageDown, true, {5, 3}, {5, 6}},  {Qt::Key_Left, true, {5, 3}, {1, 3}},
        {Qt::Key_Right, true, {5, 3}, {7, 3}},     {Qt::Key_Up, true, {5, 3}, {5, 1}},
        {Qt::Key_Down, true, {5, 3}, {5, 6}},
    };
    for (const Case& c : cases) {
        const auto target = KeyTarget(c.key, c.ctrl, c.from, days, 9, 7);
        ASSERT_TRUE(target.has_value()) << c.key;
        EXPECT_EQ(*target, c.expected) << "key " << std::hex << c.key << (c.ctrl ? " ctrl" : "");
    }
}

TEST(KeyTarget, OtherKeysDoNotNavigate) {
    for (int key : {int(Qt::Key_Tab), int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_Space)})
        EXPECT_FALSE(KeyTarget(key, false, {3, 3}, {1, 7, 1, 6}, 9, 7).has_value());
}

}  // namespace
}  // namespace tarnvik
