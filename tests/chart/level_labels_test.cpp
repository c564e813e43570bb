#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "chart/level_labels.h"
#include "test_series.h"

namespace tarnvik {
namespace {

class LevelLabels : public ::testing::Test {
  protected:
    std::vector<DailyBar> bars = test::RisingBars({2024, 1, 1}, 200);
    ChartView view{bars};
    void SetUp() override {
        view.resize(1000, 600);
        view.FitAll();
    }
    // A drawing of the price command's levels between two prices, from a bar on.
    DrawingFigure Figure(PriceCommand command, double high, double low, double from) const {
        DrawingFigure figure =
            PriceFigure(command, {FormatPrice(high), FormatPrice(low), 2}, kDrawingPalette[0]);
        figure.levelsFrom = from;
        return figure;
    }
    static std::string FormatPrice(double price) {
        return PriceText(std::round(price * 100) / 100);
    }
};

// Over random sets of several drawings' levels, the labels shown never overlap and stay in
// the price pane; crowds are abbreviated and partly hidden, the selected drawing's labels kept
// whole and shown first.
TEST_F(LevelLabels, ShownLabelsNeverOverlap) {
    std::mt19937 random(2024);
    const double low = view.priceLow(), high = view.priceHigh();
    std::uniform_real_distribution<double> price(low, high);
    std::uniform_int_distribution<int> drawings(1, 8), command(0, 3), from(0, 250);
    const Rect& pane = view.layout().price;
    constexpr double kHeight = 14;
    for (int round = 0; round < 300; ++round) {
        std::vector<DrawingFigure> figures;
        const int count = drawings(random);
        for (int d = 0; d < count; ++d) {
            double a = price(random), b = price(random);
            if (a < b) std::swap(a, b);
            figures.push_back(
                Figure(static_cast<PriceCommand>(command(random)), a, b, from(random)));
        }
        const std::optional<std::size_t> selected =
            round % 3 == 0 ? std::optional<std::size_t>(0) : std::nullopt;
        auto shown = LayOutLevelLabels(figures, view, kHeight, selected);
        std::sort(shown.begin(), shown.end(),
                  [](const PlacedLabel& a, const PlacedLabel& b) { return a.top < b.top; });
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i].top, pane.top - 1e-9);
            EXPECT_LE(shown[i].top + kHeight, pane.bottom() + 1e-9);
            if (i > 0) {
                EXPECT_GE(shown[i].top, shown[i - 1].top + kHeight - 1e-9) << round;
            }
            EXPECT_LE(std::abs(shown[i].top - (shown[i].lineY - kHeight - 1)),
                      kMaxLabelShift * kHeight + 1e-9);
            const LevelLine& level = figures[shown[i].drawing].levels[shown[i].level];
            EXPECT_EQ(shown[i].text, shown[i].abbreviated
                                         ? level.label.substr(level.label.rfind("  ") + 2)
                                         : level.label);
            if (selected == shown[i].drawing) {
                EXPECT_FALSE(shown[i].abbreviated);
            }
        }
    }
}

// One drawing's labels fit whole; eight drawings crowd the pane: abbreviated, some hidden, but
// every label of the selected drawing that fits near its line is there.
TEST_F(LevelLabels, CrowdsAreAbbreviatedAndTheSelectedDrawingComesFirst) {
    const double low = view.priceLow() * 1.02, high = view.priceHigh() * 0.98;
    const std::vector<DrawingFigure> one = {Figure(PriceCommand::kHighDown, high, low, 0)};
    const auto alone = LayOutLevelLabels(one, view, 14, std::nullopt);
    EXPECT_FALSE(alone.empty());
    EXPECT_TRUE(std::none_of(alone.begin(), alone.end(),
                             [](const PlacedLabel& l) { return l.abbreviated; }));

    std::vector<DrawingFigure> many;
    for (int d = 0; d < 8; ++d)
        many.push_back(Figure(PriceCommand::kLowUp, high - d * 0.3, low + d * 0.2, 0));
    const auto crowd = LayOutLevelLabels(many, view, 14, 5);
    std::size_t candidates = 0, selectedShown = 0;
    for (const DrawingFigure& f : many)
        for (const LevelLine& level : f.levels)
            candidates += view.YOfPrice(level.price) >= view.layout().price.top &&
                          view.YOfPrice(level.price) <= view.layout().price.bottom();
    EXPECT_LT(crowd.size(), candidates);
    for (const PlacedLabel& label : crowd) {
        EXPECT_EQ(label.abbreviated, label.drawing != 5);
        selectedShown += label.drawing == 5;
    }
    const auto selectedAlone = LayOutLevelLabels(std::span(many).subspan(5, 1), view, 14, 0);
    EXPECT_EQ(selectedShown, selectedAlone.size());
}

// The tooltip at a price lists every level near it, naming its drawing; left of a drawing's
// anchor bar its levels are not there.
TEST_F(LevelLabels, TooltipListsEveryLevelAtThePrice) {
    DrawingFigure a = Figure(PriceCommand::kHighDown, 20, 10, 0);
    DrawingFigure b = Figure(PriceCommand::kLowUp, 20, 10, 100);
    const std::vector<DrawingFigure> figures = {a, b};
    const double y = view.YOfPrice(15);  // both have their 0.5 level there
    const std::string right = LevelTooltip(figures, view, view.XOfSlot(150), y, 3);
    EXPECT_NE(right.find("高点下跌 20 → 10  0.5  15.00"), std::string::npos) << right;
    EXPECT_NE(right.find("低点上涨 10 → 20  0.5  15.00"), std::string::npos) << right;
    const std::string left = LevelTooltip(figures, view, view.XOfSlot(50), y, 3);
    EXPECT_EQ(left.find("低点上涨"), std::string::npos) << left;
    EXPECT_EQ(LevelTooltip(figures, view, view.XOfSlot(150), view.layout().price.top - 50, 3), "");
}

}  // namespace
}  // namespace tarnvik
