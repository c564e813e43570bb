#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QMenu;
class QPainter;

namespace tarnvik {

// The cells that keyboard jumps (Home, End, Page Up, Page Down and the Ctrl forms) aim at:
// first and last column and row, inclusive.
struct GridArea {
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
};

// The cell a navigation key aims at from the current cell (x column, y row), or nothing for a key
// that does not navigate. Arrows step one cell and stay inside columns x 0..columns-1 and rows
// 0..rows-1; the jumps go to the edges of the area (the whole grid is one page).
std::optional<QPoint> KeyTarget(int key, bool ctrl, QPoint current, const GridArea& area,
                                int columns, int rows);

// An owner-drawn grid of fixed size without scroll bars, lines or default drawing: its owner
// draws every cell and decides which cells may become current. Columns and rows count from 0.
class DayGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;

    // (column, row, cell rectangle in grid coordinates, is current cell, grid has focus)
    using DrawCellHandler = std::function<void(QPainter&, int, int, const QRect&, bool, bool)>;
    // Asked before the current cell moves; false refuses the move.
    using SelectCellHandler = std::function<bool(int, int)>;

    explicit DayGrid(QWidget* parent = nullptr);

    void setDrawCell(DrawCellHandler handler) { drawCell_ = std::move(handler); }
    void setSelectCell(SelectCellHandler handler) { selectCell_ = std::move(handler); }
    void setJumpArea(const GridArea& area) { jumpArea_ = area; }
    // The menu a right click opens; without one the right click goes to the parent.
    void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    QMenu* popupMenu() const { return popupMenu_; }

    int colWidth(int column) const { return colWidths_[static_cast<std::size_t>(column)]; }
    int rowHeight(int row) const { return rowHeights_[static_cast<std::size_t>(row)]; }
    void setColWidth(int column, int width);
    void setRowHeight(int row, int height);

    int row() const { return row_; }
    int col() const { return col_; }
    // Each is a move of its own, asked through the select handler; a move that changes
    // something ends with clicked().
    void setRow(int row);
    void setCol(int column);

    QRect cellRect(int column, int row) const;
    // The cell under a point in grid coordinates; false outside every cell.
    bool cellAt(const QPoint& point, int& column, int& row) const;

  signals:
    // The current cell moved, a navigation key was handled (also when its move was refused), or
    // a mouse press on a cell was released.
    void clicked();
    // A mouse button went down on the grid (after the move it caused).
    void pressed();
    // The pointer left the grid.
    void left();
    // The mouse wheel turned over the grid by whole notches: positive away from the user (up).
    void wheeled(int notches);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Moves the current cell if the owner allows it; true when it moved. A move to the current
    // cell is asked only when askForCurrent (a press on it selects its day again).
    bool moveTo(int column, int row, bool askForCurrent = false);
    void moveToPoint(const QPoint& point, bool askForCurrent);

    std::array<int, kColumns> colWidths_{};
    std::array<int, kRows> rowHeights_{};
    int row_ = 0;
    int col_ = 0;
    DrawCellHandler drawCell_;
    SelectCellHandler selectCell_;
    GridArea jumpArea_{0, kColumns - 1, 0, kRows - 1};
    QMenu* popupMenu_ = nullptr;
    int wheelRemainder_ = 0;  // eighths of a degree not yet a whole notch (fine-grained wheels)
};

}  // namespace tarnvik
