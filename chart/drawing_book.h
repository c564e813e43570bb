#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/drawing_tools.h"

namespace tarnvik {

// The drawings of the open security and every change to them: adding, deleting, moving an
// anchor, a colour, clearing all, each undone (Ctrl+Z) and redone (Ctrl+Y) as one step. Also
// what is selected, an anchor being dragged and a drawing in progress, which are no changes
// until they end.
class DrawingBook {
  public:
    DrawingBook() = default;
    explicit DrawingBook(std::vector<ChartDrawing> drawings);

    const std::vector<ChartDrawing>& drawings() const { return drawings_; }

    // Another security's drawings: the history starts anew.
    void Reset(std::vector<ChartDrawing> drawings);

    // The changes. Each returns whether it changed anything; a change that does nothing (an
    // index past the end, the same colour) leaves no step to undo.
    std::size_t Add(ChartDrawing drawing);  // selects it; returns its index
    bool Remove(std::size_t drawing);
    bool RemoveSelected();  // Delete
    bool MoveAnchor(std::size_t drawing, std::size_t anchor, const Anchor& to);
    bool SetColour(std::size_t drawing, int colour);
    bool Clear();

    bool Undo();
    bool Redo();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // The colour a new drawing takes: the palette's first colour that the fewest drawings use.
    int NextColour() const;

    std::optional<std::size_t> selected() const { return selected_; }
    void Select(std::optional<std::size_t> drawing);

    // Dragging an anchor: the drawing follows at once, and the whole drag is one change when it
    // ends (none when it ends where it began). Cancelling puts the anchor back.
    bool BeginDrag(std::size_t drawing, std::size_t anchor);
    void DragTo(const Anchor& to);
    void EndDrag();
    void CancelDrag();
    bool dragging() const { return drag_.has_value(); }

    // A drawing in progress: the tool is chosen, anchors are placed one click at a time; the
    // last one adds the drawing (one change) and returns its index.
    void BeginDrawing(DrawingTool tool, std::string dateCommand = {});
    std::optional<std::size_t> PlaceAnchor(const Anchor& anchor);
    const std::optional<ChartDrawing>& pending() const { return pending_; }
    // The drawing in progress as it would be with its next anchor at the cursor, for the chart
    // to show while the mouse moves.
    std::optional<ChartDrawing> Preview(const Anchor& cursor) const;

    // Esc: cancels a drawing in progress, else a drag, else the selection; false when there
    // was none of them.
    bool Escape();

    // How many steps back the history keeps.
    static constexpr std::size_t kHistoryDepth = 500;

  private:
    void Record();  // before a change: the state to return to
    void Forget(std::vector<std::vector<ChartDrawing>>& stack);
    void KeepSelectionValid();

    std::vector<ChartDrawing> drawings_;
    std::vector<std::vector<ChartDrawing>> undo_, redo_;
    std::optional<std::size_t> selected_;
    struct Drag {
        std::size_t drawing, anchor;
        std::vector<ChartDrawing> before;
    };
    std::optional<Drag> drag_;
    std::optional<ChartDrawing> pending_;
};

}  // namespace tarnvik
