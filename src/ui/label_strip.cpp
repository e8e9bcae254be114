/*
 * Draws the column letters or the row numbers beside a field as cells laid on the grid's pitch, so
 * each label lines up with its column or row of squares. SetLit changes one cell's flag and
 * repaints only that cell's rectangle. paintEvent redraws the sunken frame, then each exposed cell
 * with its text clipped to the cell. CellRect and TextOrigin give the same geometry that painting
 * uses.
 */
#include "ui/label_strip.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ui/square_grid.h"

namespace marevold::ui {
namespace {

const QColor kNormalBack(0, 255, 255);
const QColor kLitBack(0, 0, 128);

}  // namespace

// nearbyint in the default rounding mode sends halves to even: 7 gives 3.5 and then 4, and 5 gives
// 2.5 and then 2.
int HalfRounded(int extent) {
    return static_cast<int>(std::nearbyint(extent / 2.0));
}

QString LabelText(LabelStrip strip, int index) {
    // An index outside the field gives an empty string.
    if (index < 0 || index >= kFieldSize) return {};
    if (strip == LabelStrip::Column) return QString::fromStdString(ColumnLetter(index));
    const int number = index + 1;
    // Index 0 gives "  1" and index 9 gives "10", so the one-digit numbers take about the width of
    // two digits.
    return (number < 10 ? QStringLiteral("  ") : QString()) + QString::number(number);
}

LabelStripView::LabelStripView(LabelStrip strip, QWidget* parent) : QWidget(parent), strip_(strip) {
    // Along the field: both borders and one pitch per square. Across: one border, the label length
    // and 3 pixels.
    const int along = SquareGrid::kBorder * 2 + kFieldSize * SquareGrid::kPitch;
    const int across = SquareGrid::kBorder + kLabelLength + 3;
    if (strip_ == LabelStrip::Column) {
        setFixedSize(along - 1, across);
    } else {
        setFixedSize(across, along);
    }
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelStripView::SetLit(int index, bool lit) {
    // An unchanged flag or an index outside the field causes no repaint.
    if (index < 0 || index >= kFieldSize || lit_[static_cast<size_t>(index)] == lit) return;
    lit_[static_cast<size_t>(index)] = lit;
    update(CellRect(index));
}

bool LabelStripView::IsLit(int index) const {
    return index >= 0 && index < kFieldSize && lit_[static_cast<size_t>(index)];
}

QRect LabelStripView::CellRect(int index) const {
    // Index 2, for example, starts at the border plus two pitches, the same place as the grid's
    // third square.
    const int start = SquareGrid::kBorder + index * SquareGrid::kPitch;
    if (strip_ == LabelStrip::Column) {
        return QRect(start, SquareGrid::kBorder, kSquarePixels, kLabelLength);
    }
    return QRect(SquareGrid::kBorder, start, kLabelLength, kSquarePixels);
}

QPoint LabelStripView::TextOrigin(int index) const {
    const QFontMetrics metrics(font());
    const QString text = LabelText(strip_, index);
    const int halfWidth = HalfRounded(metrics.horizontalAdvance(text));
    const int halfHeight = HalfRounded(metrics.height());
    const QRect cell = CellRect(index);
    if (strip_ == LabelStrip::Column) {
        // Column cells centre the text about (7, 8) from the cell's corner, row cells about (8,
        // 7). Text 15 wide and 13 high gives halves of 8 and 6, so the origin is at left - 1 and
        // top + 2.
        return QPoint(cell.left() + 7 - halfWidth, cell.top() + 8 - halfHeight);
    }
    return QPoint(cell.left() + 8 - halfWidth, cell.top() + 7 - halfHeight);
}

void LabelStripView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The grey top and left lines and the white bottom and right lines give a sunken edge.
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(Qt::white);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    const QFontMetrics metrics(font());
    for (int index = 0; index < kFieldSize; ++index) {
        const QRect cell = CellRect(index);
        // Cells outside the exposed area are skipped, so SetLit's update repaints only its own
        // cell.
        if (!event->rect().intersects(cell)) continue;
        const bool lit = lit_[static_cast<size_t>(index)];
        painter.fillRect(cell, lit ? kLitBack : kNormalBack);
        painter.setPen(lit ? Qt::white : Qt::black);
        // The clip keeps text that starts left of its cell, as in the example above, from spilling
        // into its neighbours.
        painter.setClipRect(cell);
        const QPoint origin = TextOrigin(index);
        // drawText at a point takes the baseline, so the ascent is added to place the origin at
        // the top of the text.
        painter.drawText(origin.x(), origin.y() + metrics.ascent(), LabelText(strip_, index));
        painter.setClipping(false);
    }
}

}  // namespace marevold::ui
