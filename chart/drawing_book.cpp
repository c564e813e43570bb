/*
 * Keeps the drawings as one vector, with whole-copy snapshots on an undo stack and a redo stack.
 * Each committed change calls Record first, and undo swaps the current vector with the last
 * snapshot. A drag and a drawing in progress stay outside the history until they end. A drag edits
 * drawings_ directly and keeps its pre-drag copy, so EndDrag can record the drag as one step and
 * CancelDrag can restore it. A pending drawing joins drawings_ only when PlaceAnchor completes it.
 * Indices are positions in drawings_, so a removal shifts every later index down by one.
 */
#include "chart/drawing_book.h"

#include <algorithm>
#include <utility>

namespace tarnvik {

DrawingBook::DrawingBook(std::vector<ChartDrawing> drawings) : drawings_(std::move(drawings)) {}

void DrawingBook::Reset(std::vector<ChartDrawing> drawings) {
    drawings_ = std::move(drawings);
    undo_.clear();
    redo_.clear();
    selected_.reset();
    drag_.reset();
    pending_.reset();
}

void DrawingBook::Forget(std::vector<std::vector<ChartDrawing>>& stack) {
    // Only one snapshot is pushed at a time, so erasing the oldest once the stack passes
    // kHistoryDepth keeps it at that depth.
    if (stack.size() > kHistoryDepth) stack.erase(stack.begin());
}

void DrawingBook::Record() {
    undo_.push_back(drawings_);
    Forget(undo_);
    // A new change discards any steps that could have been redone.
    redo_.clear();
}

void DrawingBook::KeepSelectionValid() {
    // Undo and redo can bring back a shorter vector, so a selection past its end is dropped.
    if (selected_ && *selected_ >= drawings_.size()) selected_.reset();
}

int DrawingBook::NextColour() const {
    std::vector<int> uses(kDrawingPalette.size(), 0);
    const int n = static_cast<int>(kDrawingPalette.size());
    for (const ChartDrawing& drawing : drawings_)
        ++uses[static_cast<std::size_t>(((drawing.colour % n) + n) % n)];
    // min_element returns the first of equal minima, so ties go to the lowest palette index. With
    // no drawings, the result is 0.
    return static_cast<int>(std::min_element(uses.begin(), uses.end()) - uses.begin());
}

std::size_t DrawingBook::Add(ChartDrawing drawing) {
    Record();
    drawings_.push_back(std::move(drawing));
    selected_ = drawings_.size() - 1;
    return drawings_.size() - 1;
}

bool DrawingBook::Remove(std::size_t drawing) {
    if (drawing >= drawings_.size()) return false;
    // The drag is rolled back before Record, so the snapshot is the state from before the drag
    // began.
    CancelDrag();
    Record();
    drawings_.erase(drawings_.begin() + static_cast<std::ptrdiff_t>(drawing));
    // Later indices shift after an erase, so the selection is cleared rather than left pointing
    // elsewhere.
    selected_.reset();
    return true;
}

bool DrawingBook::RemoveSelected() {
    return selected_ && Remove(*selected_);
}

bool DrawingBook::MoveAnchor(std::size_t drawing, std::size_t anchor, const Anchor& to) {
    if (drawing >= drawings_.size() || anchor >= drawings_[drawing].anchors.size() ||
        drawings_[drawing].anchors[anchor] == to)
        return false;
    Record();
    drawings_[drawing].anchors[anchor] = to;
    return true;
}

bool DrawingBook::SetColour(std::size_t drawing, int colour) {
    if (drawing >= drawings_.size() || drawings_[drawing].colour == colour) return false;
    Record();
    drawings_[drawing].colour = colour;
    return true;
}

bool DrawingBook::Clear() {
    if (drawings_.empty()) return false;
    CancelDrag();
    Record();
    drawings_.clear();
    selected_.reset();
    return true;
}

bool DrawingBook::Undo() {
    CancelDrag();
    if (undo_.empty()) return false;
    // The current vector moves onto the redo stack and the last snapshot becomes current, so no
    // copies are made.
    redo_.push_back(std::move(drawings_));
    drawings_ = std::move(undo_.back());
    undo_.pop_back();
    KeepSelectionValid();
    return true;
}

bool DrawingBook::Redo() {
    CancelDrag();
    if (redo_.empty()) return false;
    undo_.push_back(std::move(drawings_));
    drawings_ = std::move(redo_.back());
    redo_.pop_back();
    KeepSelectionValid();
    return true;
}

void DrawingBook::Select(std::optional<std::size_t> drawing) {
    selected_ = drawing && *drawing < drawings_.size() ? drawing : std::nullopt;
}

bool DrawingBook::BeginDrag(std::size_t drawing, std::size_t anchor) {
    if (drawing >= drawings_.size() || anchor >= drawings_[drawing].anchors.size()) return false;
    CancelDrag();
    // The whole vector is copied, both to restore on cancel and to compare against when the drag
    // ends.
    drag_ = Drag{drawing, anchor, drawings_};
    selected_ = drawing;
    return true;
}

void DrawingBook::DragTo(const Anchor& to) {
    if (drag_) drawings_[drag_->drawing].anchors[drag_->anchor] = to;
}

void DrawingBook::EndDrag() {
    if (!drag_) return;
    Drag drag = std::move(*drag_);
    drag_.reset();
    // A drag that ends where it began leaves no step. Otherwise the pre-drag copy is pushed the
    // way Record would push it, only after the change.
    if (drag.before == drawings_) return;
    undo_.push_back(std::move(drag.before));
    Forget(undo_);
    redo_.clear();
}

void DrawingBook::CancelDrag() {
    if (!drag_) return;
    drawings_ = std::move(drag_->before);
    drag_.reset();
}

void DrawingBook::BeginDrawing(DrawingTool tool, std::string dateCommand) {
    CancelDrag();
    // A new drawing starts with no anchors and the least-used colour.
    pending_ = ChartDrawing{tool, {}, std::move(dateCommand), NextColour()};
}

std::optional<std::size_t> DrawingBook::PlaceAnchor(const Anchor& anchor) {
    if (!pending_) return std::nullopt;
    pending_->anchors.push_back(anchor);
    // Until the tool's anchor count is reached, each click only extends the pending drawing.
    if (pending_->anchors.size() < AnchorCount(pending_->tool)) return std::nullopt;
    ChartDrawing done = std::move(*pending_);
    pending_.reset();
    // The completed drawing goes through Add, so it becomes one undo step and is selected.
    return Add(std::move(done));
}

std::optional<ChartDrawing> DrawingBook::Preview(const Anchor& cursor) const {
    if (!pending_) return std::nullopt;
    ChartDrawing preview = *pending_;
    preview.anchors.push_back(cursor);
    // A tool of two anchors shows its first alone as both ends until the second is placed.
    while (preview.anchors.size() < AnchorCount(preview.tool))
        preview.anchors.push_back(cursor);
    return preview;
}

bool DrawingBook::Escape() {
    if (pending_) {
        pending_.reset();
        return true;
    }
    if (drag_) {
        CancelDrag();
        return true;
    }
    if (selected_) {
        selected_.reset();
        return true;
    }
    return false;
}

}  // namespace tarnvik
