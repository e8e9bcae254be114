// A grid of square pictures: a battlefield (15 x 15) or the project preview (5 x 5). It keeps
// the picture code it was last told for every cell and paints from that, so a repaint never
// asks the game.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "core/cell_codes.h"
#include "core/geometry.h"
#include "ui/square_images.h"

namespace marevold::ui {

class SquareGrid : public QWidget {
    Q_OBJECT
  public:
    // Cells start 2 pixels in (the sunken border) and follow each other every 16 pixels (15 for
    // the picture, 1 for the grid line).
    static constexpr int kBorder = 2;
    static constexpr int kPitch = kSquarePixels + 1;

    SquareGrid(const SquareImages& images, int columns, int rows, QWidget* parent = nullptr);

    void SetCode(Square square, CellCode code);
    CellCode Code(Square square) const;
    QRect CellRect(Square square) const;
    // The cell under a point of the widget; nothing on the border or beyond the last cell.
    std::optional<Square> SquareAt(QPoint point) const;

    // The cell that has the keyboard focus, drawn with a dotted focus rectangle over its
    // picture; nothing while the keyboard is not in use on this grid.
    void SetFocusSquare(std::optional<Square> square);
    std::optional<Square> FocusSquare() const { return focus_; }
    // The keyboard's pointer and buttons: the same signals the mouse gives, on the cell.
    void PointAt(Square square, Qt::KeyboardModifiers modifiers);
    void Press(Square square, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

  signals:
    // The pointer moved onto a cell, or off the cells (nothing).
    void PointerMoved(std::optional<Square> square, Qt::KeyboardModifiers modifiers);
    // A button was released over a cell, or off the cells (nothing).
    void ButtonReleased(std::optional<Square> square, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool HasCell(Square square) const;

    const SquareImages& images_;
    int columns_;
    int rows_;
    std::vector<CellCode> codes_;  // column by column, like the battlefields
    std::optional<Square> focus_;
    // The squares changed since the last paint; past a handful the whole grid is repainted.
    static constexpr int kSquaresForWholeRepaint = 16;
    int squaresPending_ = 0;
    bool wholeRepaintPending_ = false;
};

}  // namespace marevold::ui
