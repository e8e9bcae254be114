// The coordinate labels beside a battlefield: the column letters above it, the row numbers to
// its left. The letter and number under the pointer are lit navy.
#pragma once

#include <QWidget>
#include <array>

#include "core/frontend.h"
#include "core/geometry.h"

namespace marevold::ui {

// Half of a measured text extent, rounded to the nearest pixel with halves to even.
int HalfRounded(int extent);
// "А".."П" for the columns; the row number with two leading spaces below 10 for the rows.
QString LabelText(LabelStrip strip, int index);

class LabelStripView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kLabelLength = 17;  // the long side of a label cell

    LabelStripView(LabelStrip strip, QWidget* parent = nullptr);

    void SetLit(int index, bool lit);
    bool IsLit(int index) const;
    // The cell of a label in widget coordinates.
    QRect CellRect(int index) const;
    // Where the text of a label starts: the cell's centre less half the text.
    QPoint TextOrigin(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    LabelStrip strip_;
    std::array<bool, kFieldSize> lit_{};
};

}  // namespace marevold::ui
