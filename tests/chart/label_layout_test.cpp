#include "chart/label_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tarnvik {
namespace {

constexpr double kHeight = 16;
constexpr double kTop = 18;
constexpr double kBottom = 500;
constexpr double kMaxShift = 3 * kHeight;

std::vector<std::optional<double>> LayOut(const std::vector<LabelWish>& wishes) {
    return LayOutLabels(wishes, kHeight, kTop, kBottom, kMaxShift);
}

TEST(LabelLayout, LabelsWithRoomStayWhereTheyWish) {
    const std::vector<LabelWish> wishes = {{40, 0}, {300, 1}, {100, 0}, {kTop, 0}};
    const auto tops = LayOut(wishes);
    for (std::size_t i = 0; i < wishes.size(); ++i)
        EXPECT_EQ(tops[i], wishes[i].top) << i;
}

// A crowd spreads evenly about where it wished to be, keeps its order, and is pushed off the
// edge of the room it would leave.
TEST(LabelLayout, ACrowdSpreadsAboutItsWishAndStaysInTheRoom) {
    struct Case {
        std::vector<double> wished;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {{200, 200, 200}, {184, 200, 216}},
        {{200, 210}, {197, 213}},
        {{210, 200}, {213, 197}},  // the order of the tops, not of the list, is kept
        {{10, 10, 10}, {kTop, kTop + 16, kTop + 32}},
        {{490, 484}, {kBottom - 16, kBottom - 32}},
    };
    for (const Case& c : cases) {
        std::vector<LabelWish> wishes;
        for (double top : c.wished)
            wishes.push_back({top, 0});
        const auto tops = LayOut(wishes);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            ASSERT_TRUE(tops[i].has_value());
            EXPECT_DOUBLE_EQ(*tops[i], c.expected[i]) << testing::PrintToString(c.wished) << i;
        }
    }
}

// Too many labels for their neighbourhood: the ones that would move too far are left out, the
// major ones claim their room first.
TEST(LabelLayout, TheOnesThatWouldMoveTooFarAreHiddenMajorOnesFirst) {
    std::vector<LabelWish> wishes(20, {250, 0});
    wishes[13].priority = 1;
    const auto tops = LayOut(wishes);
    EXPECT_TRUE(tops[13].has_value());
    const auto shown =
        std::count_if(tops.begin(), tops.end(), [](auto t) { return t.has_value(); });
    EXPECT_EQ(shown, 7);  // 250 ± 48: seven labels of 16 fit
    EXPECT_EQ(LayOutLabels(wishes, kHeight, 0, 10, kMaxShift),
              std::vector<std::optional<double>>(20));  // no room for one
}

// Over random level sets, the labels shown never overlap, stay in the room, keep the order of
// their wishes and move no further than allowed; a lone major label is always shown.
TEST(LabelLayout, ShownLabelsNeverOverlap) {
    std::mt19937 random(19);
    for (int round = 0; round < 2000; ++round) {
        const int count = std::uniform_int_distribution<int>(1, 40)(random);
        const double spread = std::uniform_real_distribution<double>(5, 900)(random);
        const double centre = std::uniform_real_distribution<double>(-100, 600)(random);
        std::vector<LabelWish> wishes;
        for (int i = 0; i < count; ++i)
            wishes.push_back(
                {centre + std::uniform_real_distribution<double>(-spread, spread)(random),
                 std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 1 : 0});
        const auto tops = LayOut(wishes);
        ASSERT_EQ(tops.size(), wishes.size());
        std::vector<std::pair<double, double>> shown;  // (wished, placed)
        for (std::size_t i = 0; i < wishes.size(); ++i) {
            if (!tops[i]) continue;
            EXPECT_GE(*tops[i], kTop - 1e-9);
            EXPECT_LE(*tops[i] + kHeight, kBottom + 1e-9);
            EXPECT_LE(std::abs(*tops[i] - wishes[i].top), kMaxShift + 1e-9);
            shown.emplace_back(wishes[i].top, *tops[i]);
        }
        std::sort(shown.begin(), shown.end());
        for (std::size_t k = 1; k < shown.size(); ++k)
            ASSERT_GE(shown[k].second - shown[k - 1].second, kHeight - 1e-9)
                << "round " << round << ": labels overlap";
        const bool oneMajor = std::count_if(wishes.begin(), wishes.end(),
                                            [](const LabelWish& w) { return w.priority > 0; }) == 1;
        const auto major = std::find_if(wishes.begin(), wishes.end(),
                                        [](const LabelWish& w) { return w.priority > 0; });
        if (oneMajor && major->top >= kTop - kMaxShift &&
            major->top <= kBottom - kHeight + kMaxShift) {
            EXPECT_TRUE(tops[static_cast<std::size_t>(major - wishes.begin())].has_value());
        }
    }
}

}  // namespace
}  // namespace tarnvik
