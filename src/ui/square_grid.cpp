/*
 * Paints a fixed-size field of 15-pixel pictures inside a sunken border, from the codes SetCode
 * stores, and turns mouse and keyboard input into cell-level signals. SetCode queues per-cell
 * updates until too many pile up, then asks for one whole repaint; paintEvent clears that count.
 * The keyboard's PointAt and Press pass a cell's centre through SquareAt, so both inputs give the
 * same signals.
 */
#include "ui/square_grid.h"

#include <QMouseEvent>
#include <QPainter>

namespace marevold::ui {
namespace {

const QColor kGridLine(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kLight(255, 255, 255);

// The classic focus rectangle: every other pixel of the cell's edge inverted, so that it shows on
// any picture.
void DrawFocusRectangle(QPainter& painter, const QRect& cell) {
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(255, 255, 255));
    const int left = cell.left();
    const int top = cell.top();
    const int right = cell.right();
    const int bottom = cell.bottom();
    for (int x = left; x <= right; x += 2) {
        painter.drawPoint(x, top);
        painter.drawPoint(x, bottom);
    }
    // The sides start two pixels below the top and stop before the bottom, so no corner is
    // inverted twice, which under XOR would undo it; on a 15-pixel cell the top and bottom rows
    // get x = 0, 2, ..., 14.
    for (int y = top + 2; y < bottom; y += 2) {
        painter.drawPoint(left, y);
        painter.drawPoint(right, y);
    }
    painter.restore();
}

}  // namespace

SquareGrid::SquareGrid(const SquareImages& images, int columns, int rows, QWidget* parent)
    : QWidget(parent),
      images_(images),
      columns_(columns),
      rows_(rows),
      codes_(static_cast<size_t>(columns * rows), kOcean) {
    // For 15 columns the width is 2 * 2 + 15 * 16 - 1 = 243 and the height 244.
    setFixedSize(kBorder * 2 + columns * kPitch - 1, kBorder * 2 + rows * kPitch);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool SquareGrid::HasCell(Square square) const {
    return square.Column >= 0 && square.Column < columns_ && square.Row >= 0 && square.Row < rows_;
}

void SquareGrid::SetCode(Square square, CellCode code) {
    if (!HasCell(square)) return;
    // Cells lie column by column: cell (2, 3) on a 15-row grid is entry 2 * 15 + 3 = 33.
    CellCode& kept = codes_[static_cast<size_t>(square.Column * rows_ + square.Row)];
    if (kept == code) return;
    kept = code;
    // A field redrawn whole asks for one repaint rather than a rectangle per square: a region
    // of hundreds of rectangles costs more to build than the repaint it would spare.
    if (wholeRepaintPending_) return;
    // The seventeenth change since the last paint replaces the per-cell updates with one
    // whole-widget update; later changes add nothing until paintEvent resets the count.
    if (++squaresPending_ > kSquaresForWholeRepaint) {
        wholeRepaintPending_ = true;
        update();
        return;
    }
    update(CellRect(square));
}

CellCode SquareGrid::Code(Square square) const {
    if (!HasCell(square)) return kOcean;
    return codes_[static_cast<size_t>(square.Column * rows_ + square.Row)];
}

QRect SquareGrid::CellRect(Square square) const {
    return QRect(kBorder + square.Column * kPitch, kBorder + square.Row * kPitch, kSquarePixels,
                 kSquarePixels);
}

std::optional<Square> SquareGrid::SquareAt(QPoint point) const {
    const int x = point.x() - kBorder;
    const int y = point.y() - kBorder;
    if (x < 0 || y < 0) return std::nullopt;
    // Each 16-pixel step holds a picture and the grid line after it, so the line counts to the
    // cell on its left: x = 17 gives 15 / 16 = column 0, x = 18 gives column 1.
    const int column = x / kPitch;
    const int row = y / kPitch;
    if (column >= columns_ || row >= rows_) return std::nullopt;
    return Square{column, row};
}

void SquareGrid::SetFocusSquare(std::optional<Square> square) {
    if (square == focus_) return;
    if (focus_) update(CellRect(*focus_));
    focus_ = square;
    if (focus_) update(CellRect(*focus_));
}

void SquareGrid::PointAt(Square square, Qt::KeyboardModifiers modifiers) {
    // Going through the centre and SquareAt makes a cell outside the grid arrive as nothing, as a
    // mouse off the cells would.
    emit PointerMoved(SquareAt(CellRect(square).center()), modifiers);
}

void SquareGrid::Press(Square square, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // A keyboard press is reported as a release, the only button signal the grid has.
    emit ButtonReleased(SquareAt(CellRect(square).center()), button, modifiers);
}

void SquareGrid::paintEvent(QPaintEvent* event) {
    // Clearing here lets changes after this paint start counting from zero.
    squaresPending_ = 0;
    wholeRepaintPending_ = false;
    QPainter painter(this);
    // Whole-pixel scaling only: the pictures must stay crisp on a high-density screen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(rect(), kGridLine);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(kShadow);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(kDarkShadow);
    painter.drawLine(1, 1, right - 1, 1);
    painter.drawLine(1, 1, 1, bottom - 1);
    painter.setPen(kLight);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    for (int column = 0; column < columns_; ++column) {
        for (int row = 0; row < rows_; ++row) {
            const QRect cell = CellRect({column, row});
            // Only cells in the exposed rectangle are drawn, so a per-cell update repaints one
            // picture.
            if (event->rect().intersects(cell)) {
                painter.drawImage(cell, images_.Image(Code({column, row})));
            }
        }
    }
    // Drawn last, so the XOR pattern lands on the finished picture.
    if (focus_) DrawFocusRectangle(painter, CellRect(*focus_));
}

void SquareGrid::mouseMoveEvent(QMouseEvent* event) {
    emit PointerMoved(SquareAt(event->position().toPoint()), event->modifiers());
}

void SquareGrid::mouseReleaseEvent(QMouseEvent* event) {
    emit ButtonReleased(SquareAt(event->position().toPoint()), event->button(), event->modifiers());
}

}  // namespace marevold::ui
