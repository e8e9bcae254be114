// "Условные обозначения ...": what every picture of the battlefields means, nine strips of
// square pictures with their words.
#pragma once

#include <QDialog>
#include <array>

#include "core/cell_codes.h"

namespace marevold::ui {

class SquareGrid;
class SquareImages;
class WindowSettings;

struct LegendStrip {
    std::array<CellCode, 8> Codes;
    const char* Label;  // a line break where the words go on below
};

inline constexpr int kLegendStripCount = 9;
const std::array<LegendStrip, kLegendStripCount>& LegendStrips();

class LegendDialog : public QDialog {
    Q_OBJECT
  public:
    LegendDialog(const SquareImages& images, WindowSettings& settings, QWidget* parent = nullptr);

    const SquareGrid& Strip(int index) const { return *strips_[static_cast<size_t>(index)]; }
    // The pictures changed colour: every strip paints again.
    void Repaint();

  signals:
    void Closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    WindowSettings& settings_;
    std::array<SquareGrid*, kLegendStripCount> strips_{};
};

}  // namespace marevold::ui
