#include <gtest/gtest.h>

#include <functional>

#include "chart/chart_keys.h"
#include "chart/drawing_book.h"
#include "chart/drawing_hit.h"
#include "test_series.h"

namespace tarnvik {
namespace {

const Anchor kA{{2024, 6, 3}, 10}, kB{{2024, 6, 7}, 12}, kC{{2024, 6, 10}, 11};

ChartDrawing Golden(int colour = 0) {
    return {DrawingTool::kGoldenSection, {kA, kB}, {}, colour};
}
ChartDrawing Window() {
    return {DrawingTool::kTimeWindow, {kC}, "lucas", 1};
}

// Every change is one step: undone, the drawings are as before it; redone, as after it.
TEST(DrawingBook, EachChangeUndoesAndRedoesAsOneStep) {
    struct Case {
        const char* name;
        std::function<bool(DrawingBook&)> change;
    };
    const Case cases[] = {
        {"add", [](DrawingBook& b) { return b.Add(Window()) == 2; }},
        {"delete", [](DrawingBook& b) { return b.Remove(0); }},
        {"delete selected",
         [](DrawingBook& b) {
             b.Select(1);
             return b.RemoveSelected();
         }},
        {"move anchor", [](DrawingBook& b) { return b.MoveAnchor(0, 1, kC); }},
        {"colour", [](DrawingBook& b) { return b.SetColour(1, 5); }},
        {"clear", [](DrawingBook& b) { return b.Clear(); }},
        {"drag",
         [](DrawingBook& b) {
             b.BeginDrag(0, 0);
             b.DragTo(kB);
             b.DragTo(kC);  // the path of a drag is no step of its own
             b.EndDrag();
             return true;
         }},
        {"drawing placed",
         [](DrawingBook& b) {
             b.BeginDrawing(DrawingTool::kWave);
             return !b.PlaceAnchor(kA) && b.PlaceAnchor(kC) == 2u;
         }},
    };
    for (const Case& c : cases) {
        DrawingBook book({Golden(), Window()});
        const auto before = book.drawings();
        ASSERT_TRUE(c.change(book)) << c.name;
        const auto after = book.drawings();
        EXPECT_NE(after, before) << c.name;
        EXPECT_TRUE(book.Undo()) << c.name;
        EXPECT_EQ(book.drawings(), before) << c.name;
        EXPECT_FALSE(book.canUndo()) << c.name;
        EXPECT_TRUE(book.Redo()) << c.name;
        EXPECT_EQ(book.drawings(), after) << c.name;
        EXPECT_FALSE(book.canRedo()) << c.name;
    }
}

TEST(DrawingBook, ChangesThatChangeNothingLeaveNoStep) {
    DrawingBook book({Golden(3)});
    EXPECT_FALSE(book.Remove(1));
    EXPECT_FALSE(book.MoveAnchor(0, 0, kA));
    EXPECT_FALSE(book.MoveAnchor(0, 2, kC));
    EXPECT_FALSE(book.SetColour(0, 3));
    EXPECT_FALSE(book.RemoveSelected());  // nothing selected
    book.BeginDrag(0, 0);
    book.EndDrag();  // a click on a handle without a move
    EXPECT_FALSE(book.canUndo());
    EXPECT_FALSE(DrawingBook().Clear());
}

// A new change after an undo drops what could have been redone; a long history undoes step by
// step in reverse.
TEST(DrawingBook, HistoryIsLinear) {
    DrawingBook book;
    book.Add(Golden());
    book.Add(Window());
    book.SetColour(0, 4);
    ASSERT_TRUE(book.Undo());
    book.Remove(1);
    EXPECT_FALSE(book.canRedo());
    EXPECT_EQ(book.drawings(), std::vector<ChartDrawing>{Golden()});
    ASSERT_TRUE(book.Undo());
    EXPECT_EQ(book.drawings(), (std::vector<ChartDrawing>{Golden(), Window()}));
    ASSERT_TRUE(book.Undo());
    ASSERT_TRUE(book.Undo());
    EXPECT_TRUE(book.drawings().empty());
    EXPECT_FALSE(book.Undo());
}

// Esc cancels the drawing in progress first, then a drag (the anchor goes back), then the
// selection; a cancelled drawing leaves nothing to undo.
TEST(DrawingBook, EscapeCancelsInOrder) {
    DrawingBook book({Golden()});
    book.BeginDrawing(DrawingTool::kGoldenSection);
    book.PlaceAnchor(kA);
    ASSERT_TRUE(book.pending().has_value());
    const auto preview = book.Preview(kC);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->anchors, (std::vector<Anchor>{kA, kC}));
    EXPECT_EQ(preview->colour, 1);  // the next free colour of the palette
    EXPECT_TRUE(book.Escape());
    EXPECT_FALSE(book.pending().has_value());
    EXPECT_EQ(book.drawings().size(), 1u);
    EXPECT_FALSE(book.canUndo());

    book.BeginDrag(0, 1);
    book.DragTo(kC);
    EXPECT_EQ(book.drawings()[0].anchors[1], kC);  // followed at once
    EXPECT_TRUE(book.Escape());
    EXPECT_EQ(book.drawings()[0], Golden());
    EXPECT_FALSE(book.canUndo());
    EXPECT_EQ(book.selected(), 0u);
    EXPECT_TRUE(book.Escape());
    EXPECT_EQ(book.selected(), std::nullopt);
    EXPECT_FALSE(book.Escape());
}

TEST(DrawingBook, NewDrawingsTakeTheLeastUsedColour) {
    DrawingBook book;
    for (int i = 0; i < static_cast<int>(kDrawingPalette.size()) + 2; ++i) {
        book.BeginDrawing(DrawingTool::kResistance);
        book.PlaceAnchor(kA);
    }
    std::vector<int> colours;
    for (const ChartDrawing& d : book.drawings())
        colours.push_back(d.colour);
    EXPECT_EQ(colours, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
    book.Remove(3);
    book.BeginDrawing(DrawingTool::kSupport);
    book.PlaceAnchor(kB);
    EXPECT_EQ(book.drawings().back().colour, 3);
    EXPECT_EQ(book.selected(), book.drawings().size() - 1);
}

// Undo that removes the selected drawing clears the selection.
TEST(DrawingBook, SelectionNeverPointsPastTheDrawings) {
    DrawingBook book;
    book.Add(Golden());
    EXPECT_EQ(book.selected(), 0u);
    book.Undo();
    EXPECT_EQ(book.selected(), std::nullopt);
    book.Select(3);
    EXPECT_EQ(book.selected(), std::nullopt);
}

class Keys : public ::testing::Test {
  protected:
    std::vector<DailyBar> bars = test::RisingBars({2024, 1, 1}, 300);
    ChartView view{bars};
    ChartCursor cursor{&view, std::nullopt};
    DrawingBook book;
    void SetUp() override { view.resize(800, 500); }
    bool Press(ChartKey key, KeyModifiers modifiers = {}) {
        return PressChartKey(key, modifiers, cursor, book);
    }
    bool Visible(int bar) const {
        return view.XOfSlot(bar) >= view.layout().price.left &&
               view.XOfSlot(bar) < view.layout().price.right();
    }
};

// ←/→ step the crosshair a bar at a time, from the last visible bar, and the view follows it.
TEST_F(Keys, ArrowsStepTheCrosshairAndTheViewFollows) {
    const double left = view.leftEdge();
    ASSERT_TRUE(Press(ChartKey::kRight));
    EXPECT_EQ(cursor.crosshair, 299);
    ASSERT_TRUE(Press(ChartKey::kRight));
    EXPECT_EQ(cursor.crosshair, 299);  // stays on the last bar
    EXPECT_DOUBLE_EQ(view.leftEdge(), left);
    const int firstVisible = view.firstVisibleBar();
    for (int i = 0; i < 299 - firstVisible + 3; ++i)
        Press(ChartKey::kLeft);
    EXPECT_EQ(cursor.crosshair, firstVisible - 3);
    EXPECT_TRUE(Visible(*cursor.crosshair));
    EXPECT_LT(view.leftEdge(), left);
    ASSERT_TRUE(Press(ChartKey::kEscape));
    EXPECT_EQ(cursor.crosshair, std::nullopt);
    EXPECT_FALSE(Press(ChartKey::kEscape));
}

// Ctrl+←/→ pan without moving the crosshair; ↑/↓ zoom around it and keep it in view.
TEST_F(Keys, CtrlPansAndUpDownZoom) {
    const double left = view.leftEdge();
    ASSERT_TRUE(Press(ChartKey::kLeft, {.ctrl = true}));
    EXPECT_LT(view.leftEdge(), left);
    EXPECT_EQ(cursor.crosshair, std::nullopt);
    cursor.crosshair = view.lastVisibleBar() - 10;
    const double width = view.slotWidth();
    ASSERT_TRUE(Press(ChartKey::kUp));
    EXPECT_DOUBLE_EQ(view.slotWidth(), width * kKeyZoomFactor);
    EXPECT_TRUE(Visible(*cursor.crosshair));
    ASSERT_TRUE(Press(ChartKey::kDown));
    ASSERT_TRUE(Press(ChartKey::kDown));
    EXPECT_NEAR(view.slotWidth(), width / kKeyZoomFactor, 1e-12);
}

// The edit keys reach the drawings: Delete, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z.
TEST_F(Keys, EditKeys) {
    book.Add(Golden());
    EXPECT_TRUE(Press(ChartKey::kDelete));
    EXPECT_TRUE(book.drawings().empty());
    EXPECT_FALSE(Press(ChartKey::kZ));  // without Ctrl, no undo
    EXPECT_TRUE(Press(ChartKey::kZ, {.ctrl = true}));
    EXPECT_EQ(book.drawings().size(), 1u);
    EXPECT_TRUE(Press(ChartKey::kY, {.ctrl = true}));
    EXPECT_TRUE(book.drawings().empty());
    EXPECT_TRUE(Press(ChartKey::kZ, {.ctrl = true}));
    EXPECT_TRUE(Press(ChartKey::kZ, {.ctrl = true, .shift = true}));
    EXPECT_TRUE(book.drawings().empty());
    EXPECT_FALSE(Press(ChartKey::kDelete));
}

TEST(GoToDate, TheBarOnOrAfterTheDate) {
    const auto bars = test::RisingBars({2024, 3, 1}, 10);  // Fri 03-01, Mon 03-04, ...
    EXPECT_EQ(BarOnOrAfter(bars, {2024, 3, 1}), 0);
    EXPECT_EQ(BarOnOrAfter(bars, {2024, 3, 2}), 1);  // a Saturday: Monday's bar
    EXPECT_EQ(BarOnOrAfter(bars, {1990, 1, 1}), 0);
    EXPECT_EQ(BarOnOrAfter(bars, {2024, 3, 14}), 9);
    EXPECT_EQ(BarOnOrAfter(bars, {2024, 3, 15}), std::nullopt);
}

// A click finds a drawing by its handles first, then by its lines; level lines only from their
// anchor bar on.
TEST(DrawingHitTest, HandlesThenLines) {
    const auto bars = test::RisingBars({2024, 1, 1}, 100);
    ChartView view(bars);
    view.resize(800, 500);
    view.FitAll();
    DrawingFigure level;
    level.levelsFrom = 50;
    level.levels = {{15, "0.5  15.00", ""}};
    level.handles = {{0, 50, 15}, {1, 70, 18}};
    DrawingFigure window;
    window.windows = {{view.axis().DayAt(30), "F 3", false}};
    const std::vector<DrawingFigure> figures = {level, window};
    const double y15 = view.YOfPrice(15);
    EXPECT_EQ(HitDrawing(figures, view, view.XOfSlot(70) + 2, view.YOfPrice(18) - 2, 5),
              (DrawingHit{0, 1}));
    EXPECT_EQ(HitDrawing(figures, view, view.XOfSlot(60), y15 + 3, 5), (DrawingHit{0, {}}));
    EXPECT_EQ(HitDrawing(figures, view, view.XOfSlot(40), y15, 5), std::nullopt);
    EXPECT_EQ(HitDrawing(figures, view, view.XOfSlot(30) - 4, y15 - 40, 5), (DrawingHit{1, {}}));
    EXPECT_EQ(HitDrawing(figures, view, view.XOfSlot(60), y15 - 40, 5), std::nullopt);
}

}  // namespace
}  // namespace tarnvik
