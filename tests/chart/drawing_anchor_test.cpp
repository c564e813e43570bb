#include <gtest/gtest.h>

#include <algorithm>

#include "chart/drawing_figure.h"
#include "chart/magnet.h"
#include "platform/number_format.h"
#include "projections/date_commands.h"
#include "test_series.h"
#include "workbench_series.h"

namespace tarnvik {
namespace {

using test::Date;

// The bars of one period and adjustment with their frame, as the window holds them.
struct Shown {
    ShownBars bars;
    AnchorFrame frame;
    Shown(const BarSeries& daily, Adjustment adjustment, Period period)
        : bars(PrepareShownBars(daily, test::BonusEvents(), adjustment, period)),
          frame(daily.bars, bars, adjustment) {}
    Shown(const Shown&) = delete;
};

class Anchors : public ::testing::Test {
  protected:
    const BarSeries daily = test::BonusSeries();
    const Anchor rawHigh{Date("2024-06-04"), 22.00};  // before the bonus
    const Anchor rawLow{Date("2024-06-10"), 9.00};    // after it
};

// An anchor keeps its day and price through every period and adjustment: it lands on the bar
// holding its day, at the price that bar shows for it.
TEST_F(Anchors, LandOnTheirBarAndPriceInEveryPeriodAndAdjustment) {
    struct Case {
        Adjustment adjustment;
        Period period;
        int highBar, lowBar;
        double high, low;
    };
    const Case cases[] = {
        {Adjustment::kNone, Period::kDay, 1, 5, 22.00, 9.00},
        {Adjustment::kForward, Period::kDay, 1, 5, 11.00, 9.00},
        {Adjustment::kBack, Period::kDay, 1, 5, 22.00, 18.00},
        {Adjustment::kForward, Period::kWeek, 0, 1, 11.00, 9.00},
        {Adjustment::kBack, Period::kMonth, 0, 0, 22.00, 18.00},
    };
    for (const Case& c : cases) {
        const Shown shown(daily, c.adjustment, c.period);
        EXPECT_EQ(shown.frame.ShownBarOf(rawHigh.date), c.highBar);
        EXPECT_EQ(shown.frame.ShownBarOf(rawLow.date), c.lowBar);
        EXPECT_DOUBLE_EQ(shown.frame.ShownPrice(rawHigh), c.high);
        EXPECT_DOUBLE_EQ(shown.frame.ShownPrice(rawLow), c.low);
    }
    // A day without a bar lands on the next bar; a day past the last bar on none.
    const Shown weekly(daily, Adjustment::kNone, Period::kWeek);
    EXPECT_EQ(weekly.frame.ShownBarOf(Date("2024-06-08")), 1);
    EXPECT_EQ(weekly.frame.ShownBarOf(Date("2024-06-13")), std::nullopt);
}

// A snap to a weekly bar's high pins the day that made that high as shown: under 前复权 the
// Friday after the bonus (11.50), not the Tuesday whose raw 22.00 is the week's raw maximum.
// Switched back to daily bars, the anchor sits on that day's bar at that price.
TEST_F(Anchors, ASnappedWeeklyExtremePinsTheDayThatMadeIt) {
    const Shown weekly(daily, Adjustment::kForward, Period::kWeek);
    ASSERT_DOUBLE_EQ(weekly.bars.series.bars[0].high, 11.50);
    const Anchor high = weekly.frame.AnchorOfField(0, PriceField::kHigh);
    EXPECT_EQ(high, (Anchor{Date("2024-06-07"), 11.50}));
    EXPECT_EQ(weekly.frame.AnchorOfField(0, PriceField::kOpen),
              (Anchor{Date("2024-06-03"), 20.00}));
    EXPECT_EQ(weekly.frame.AnchorOfField(1, PriceField::kClose),
              (Anchor{Date("2024-06-12"), 10.30}));
    const Shown rawWeekly(daily, Adjustment::kNone, Period::kWeek);
    EXPECT_EQ(rawWeekly.frame.AnchorOfField(0, PriceField::kHigh),
              (Anchor{Date("2024-06-04"), 22.00}));

    const Shown day(daily, Adjustment::kNone, Period::kDay);
    EXPECT_EQ(day.frame.ShownBarOf(high.date), 4);
    EXPECT_DOUBLE_EQ(day.frame.ShownPrice(high), 11.50);
    // A free price on a 前复权 bar before the bonus is kept unadjusted.
    const Anchor free = weekly.frame.AnchorAt(0, 10.25);
    EXPECT_EQ(free.date, Date("2024-06-07"));
    EXPECT_DOUBLE_EQ(free.price, 10.25);
    const Shown dailyForward(daily, Adjustment::kForward, Period::kDay);
    EXPECT_DOUBLE_EQ(dailyForward.frame.AnchorAt(1, 10.75).price, 21.50);
}

// The golden section picked across the bonus draws the levels of the prices shown: 前复权 gives
// the right range (11.00 to 9.00), 不复权 the crash's; its legend and log say which.
TEST_F(Anchors, GoldenSectionLevelsFollowTheShownPrices) {
    const ChartDrawing golden{DrawingTool::kGoldenSection, {rawHigh, rawLow}, {}, 0};
    struct Case {
        Adjustment adjustment;
        Period period;
        std::string low, high;
        double levelsFrom;
    };
    const Case cases[] = {
        {Adjustment::kNone, Period::kDay, "9.00", "22.00", 1},
        {Adjustment::kForward, Period::kDay, "9.00", "11.00", 1},
        {Adjustment::kForward, Period::kWeek, "9.00", "11.00", 0},
        {Adjustment::kBack, Period::kDay, "18.00", "22.00", 1},
    };
    for (const Case& c : cases) {
        const Shown shown(daily, c.adjustment, c.period);
        const DrawingFigure figure = PlaceDrawing(golden, shown.frame);
        EXPECT_EQ(figure.legend, "低点上涨 " + c.low + " → " + c.high);
        EXPECT_EQ(figure.priceCommand, PriceCommand::kLowUp);
        EXPECT_EQ(figure.levelsFrom, c.levelsFrom) << c.high;
        // The levels are those of the price command on the texts the price page would hold.
        const Drawing expected = DrawPriceCommand(PriceCommand::kLowUp, {c.high, c.low, 2});
        ASSERT_EQ(figure.levels.size(), expected.levels.size());
        for (std::size_t k = 0; k < expected.levels.size(); ++k)
            EXPECT_EQ(figure.levels[k].label, expected.levels[k].label);
        EXPECT_EQ(figure.logLines, expected.logLines);
        EXPECT_EQ(figure.handles.size(), 2u);
    }
}

// The later anchor decides: a move that ended high draws 高点下跌, one that ended low 低点上涨,
// whichever anchor was placed first; anchors of one day go by the order placed.
TEST_F(Anchors, TheLaterAnchorPicksTheCommand) {
    const Shown shown(daily, Adjustment::kNone, Period::kDay);
    const Anchor low{Date("2024-06-03"), 19.50}, high{Date("2024-06-04"), 22.00};
    const Anchor sameDayLow{Date("2024-06-04"), 19.80};
    struct Case {
        std::vector<Anchor> anchors;
        PriceCommand command;
        std::string legend;
    };
    const Case cases[] = {
        {{low, high}, PriceCommand::kHighDown, "高点下跌 22.00 → 19.50"},
        {{high, low}, PriceCommand::kHighDown, "高点下跌 22.00 → 19.50"},
        {{high, sameDayLow}, PriceCommand::kLowUp, "低点上涨 19.80 → 22.00"},
        {{sameDayLow, high}, PriceCommand::kHighDown, "高点下跌 22.00 → 19.80"},
    };
    for (const Case& c : cases) {
        const DrawingFigure figure =
            PlaceDrawing({DrawingTool::kGoldenSection, c.anchors, {}, 0}, shown.frame);
        EXPECT_EQ(figure.priceCommand, c.command);
        EXPECT_EQ(figure.legend, c.legend);
        EXPECT_EQ(figure.outcome, PriceOutcome::Kind::kOutput);
    }
}

// The other tools: one price's 阻力线 and 支撑线 from their bar, the date commands' windows
// and log lines from one run, whose dates are the anchors' days.
TEST_F(Anchors, OtherToolsDrawTheirCommands) {
    const Shown shown(daily, Adjustment::kForward, Period::kDay);
    const DrawingFigure resistance =
        PlaceDrawing({DrawingTool::kResistance, {rawLow}, {}, 1}, shown.frame);
    EXPECT_EQ(resistance.legend, "阻力线 9.00");
    EXPECT_EQ(resistance.logLines,
              DrawPriceCommand(PriceCommand::kResistance, {"9.00", "9.00", 2}).logLines);
    EXPECT_EQ(resistance.levelsFrom, 5);
    EXPECT_EQ(resistance.colour, kDrawingPalette[1]);
    const DrawingFigure support =
        PlaceDrawing({DrawingTool::kSupport, {rawHigh}, {}, 2}, shown.frame);
    EXPECT_EQ(support.legend, "支撑线 11.00");
    EXPECT_FALSE(support.levels.empty());

    const DrawingFigure window =
        PlaceDrawing({DrawingTool::kTimeWindow, {rawHigh}, "fibonacci", 0}, shown.frame);
    EXPECT_EQ(window.legend, "斐波那契 2024-06-04");
    ASSERT_TRUE(window.run.has_value());
    const DateCommandRun run{DateCommandNamed("fibonacci"), {*TryEncodeDate(2024, 6, 4), 0}, {}};
    EXPECT_EQ(*window.run, run);
    EXPECT_EQ(window.logLines, DateCommandLines(run));
    EXPECT_EQ(window.windows.size(), ProjectedDates(run).size() + 1);
    EXPECT_TRUE(window.windows.front().focal);

    const DrawingFigure wave =
        PlaceDrawing({DrawingTool::kWave, {rawHigh, rawLow}, {}, 0}, shown.frame);
    EXPECT_EQ(wave.legend, "波浪 2024-06-04 → 2024-06-10");
    ASSERT_TRUE(wave.run.has_value());
    EXPECT_EQ(wave.run->command, DateCommandNamed("wave"));
    EXPECT_EQ(wave.logLines, DateCommandLines(*wave.run));

    // A name that is no date command of one date draws nothing and says so.
    const DrawingFigure bad =
        PlaceDrawing({DrawingTool::kTimeWindow, {rawHigh}, "wave", 0}, shown.frame);
    EXPECT_EQ(bad.outcome, PriceOutcome::Kind::kError);
    EXPECT_TRUE(bad.windows.empty());
}

class Magnet : public ::testing::Test {
  protected:
    const BarSeries daily = test::BonusSeries();
    ChartView view{daily.bars};
    void SetUp() override {
        view.resize(800, 500);
        view.FitAll();
    }
    double X(int bar) const { return view.XOfSlot(bar); }
    double Y(double price) const { return view.YOfPrice(price); }
};

// The bar magnet takes the open, high, low or close of the bar under the cursor nearest to it
// in pixels; free mode keeps the cursor's price.
TEST_F(Magnet, SnapsToTheNearestPriceOfTheBarUnderTheCursor) {
    struct Case {
        int bar;
        double cursorPrice;
        PriceField field;
        double price;
    };
    const Case cases[] = {
        {1, 22.5, PriceField::kHigh, 22.00}, {1, 21.4, PriceField::kClose, 21.50},
        {1, 20.1, PriceField::kOpen, 20.00}, {1, 15.0, PriceField::kLow, 19.80},
        {5, 9.5, PriceField::kClose, 9.20},  {5, 11.55, PriceField::kHigh, 11.60},
    };
    for (const Case& c : cases) {
        const auto snap = SnapToBars(view, X(c.bar) + 1, Y(c.cursorPrice), SnapMode::kBar);
        ASSERT_TRUE(snap.has_value());
        EXPECT_EQ(snap->bar, c.bar);
        EXPECT_EQ(snap->field, c.field) << c.cursorPrice;
        EXPECT_DOUBLE_EQ(snap->price, c.price);
    }
    const auto free = SnapToBars(view, X(2), Y(12.3), SnapMode::kFree);
    EXPECT_EQ(free->field, std::nullopt);
    EXPECT_NEAR(free->price, 12.3, 1e-9);
    // Past the last bar the nearest bar is taken.
    EXPECT_EQ(SnapToBars(view, X(20), Y(10), SnapMode::kBar)->bar, 7);
    EXPECT_EQ(SnapToBars(ChartView(), 10, 10, SnapMode::kBar), std::nullopt);
}

// The swing magnet finds the highest high or the lowest low within reach, whichever is nearer
// the cursor.
TEST_F(Magnet, SwingModeFindsTheExtremeNearby) {
    const auto high = SnapToBars(view, X(3), Y(18), SnapMode::kSwing);
    EXPECT_EQ(high->bar, 1);
    EXPECT_EQ(high->field, PriceField::kHigh);
    EXPECT_DOUBLE_EQ(high->price, 22.00);
    const auto low = SnapToBars(view, X(3), Y(10), SnapMode::kSwing);
    EXPECT_EQ(low->bar, 5);
    EXPECT_EQ(low->field, PriceField::kLow);
    EXPECT_DOUBLE_EQ(low->price, 9.00);
}

// Out of reach, the swing magnet does not see an extreme: in a long rise the cursor near the
// start finds the high kSwingReach bars on, not the series' last.
TEST(MagnetReach, LooksOnlyKSwingReachBarsAway) {
    const auto bars = test::WeekdayBars({2024, 1, 1}, std::vector<double>(40, 10.0));
    std::vector<DailyBar> rising = bars;
    for (std::size_t i = 0; i < rising.size(); ++i) {
        rising[i].high = 10 + static_cast<double>(i);
        rising[i].close = rising[i].open = 9.5 + static_cast<double>(i);
        rising[i].low = 9 + static_cast<double>(i);
    }
    ChartView view(rising);
    view.resize(800, 500);
    view.FitAll();
    const auto snap = SnapToBars(view, view.XOfSlot(10), view.YOfPrice(60), SnapMode::kSwing);
    EXPECT_EQ(snap->bar, 10 + kSwingReach);
}

// Snapped and anchored on the 前复权 weekly chart, the drawing shows the same prices on the
// daily chart: the anchor is the day's unadjusted price.
TEST_F(Anchors, ASnapBecomesAnAnchorOfTheDay) {
    const Shown weekly(daily, Adjustment::kForward, Period::kWeek);
    ChartView view(weekly.bars.series.bars);
    view.resize(800, 500);
    view.FitAll();
    const auto snap = SnapToBars(view, view.XOfSlot(1), view.YOfPrice(8.5), SnapMode::kBar);
    ASSERT_TRUE(snap.has_value());
    EXPECT_EQ(AnchorOfSnap(weekly.frame, *snap), (Anchor{Date("2024-06-10"), 9.00}));
}

}  // namespace
}  // namespace tarnvik
