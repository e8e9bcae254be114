/*
 * Builds the legend window from a fixed table. Each row pairs a SquareGrid showing eight picture
 * codes with its caption. The grids take no mouse input, and Repaint only schedules their redraw.
 * The stored placement is read when the dialog is shown by the program and written when it is
 * hidden, and then Closed is emitted.
 */
#include "ui/legend_dialog.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/square_grid.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kSection = QStringLiteral("UslOboznForm");

}  // namespace

const std::array<LegendStrip, kLegendStripCount>& LegendStrips() {
    // Each row holds eight picture codes, one for each square from left to right, and a caption as
    // UTF-8 bytes in which "\n" starts a second line. The function-local static is built once, on
    // the first call.
    static const std::array<LegendStrip, kLegendStripCount> kStrips = {{
        {{6, 6, 6, 6, 6, 6, 6, 6}, "-  зона, соответствующая океану;"},
        {{23, 23, 23, 23, 23, 23, 23, 23}, "-  зона, соответствующая суше;"},
        {{8, 24, 8, 24, 8, 24, 8, 24}, "-  зона, соответствующая промаху;"},
        {{0, 22, 0, 22, 0, 22, 0, 22}, "-  точка (зона, выстрел по которой\nне имеет смысла);"},
        {{10, 14, 16, 12, 10, 14, 16, 12}, "-  целые суда и объекты;"},
        {{2, 4, 5, 3, 2, 4, 5, 3}, "-  раненые суда и объекты;"},
        {{18, 20, 21, 19, 18, 20, 21, 19}, "-  убитые суда и объекты;"},
        {{7, 9, 1, 11, 15, 17, 13, 28}, "-  подсвеченные зоны и объекты;"},
        {{25, 26, 27, 28, 25, 26, 27, 28}, "-  целый, раненый, убитый и\nподсвеченный самолеты."},
    }};
    return kStrips;
}

LegendDialog::LegendDialog(const SquareImages& images, WindowSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      settings_(settings) {
    setWindowTitle(QStringLiteral("Условные обозначения ..."));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < kLegendStripCount; ++i) {
        const LegendStrip& strip = LegendStrips()[static_cast<size_t>(i)];
        auto* pictures = new SquareGrid(images, 8, 1, this);
        // The strips only show pictures: mouse events pass through them, so they get no hover or
        // press.
        pictures->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Square n of the strip takes the table's code n.
        for (int n = 0; n < 8; ++n) pictures->SetCode({n, 0}, strip.Codes[static_cast<size_t>(n)]);
        strips_[static_cast<size_t>(i)] = pictures;
        grid->addWidget(pictures, i, 0, Qt::AlignVCenter);
        // The captions are stored as UTF-8 bytes, so they are decoded before display.
        grid->addWidget(new QLabel(QString::fromUtf8(strip.Label), this), i, 1, Qt::AlignVCenter);
    }
    layout->addLayout(grid);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LegendDialog::Repaint() {
    // Schedules a redraw of every strip.
    for (SquareGrid* strip : strips_) strip->update();
}

void LegendDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows and hides that come from the window system, such as restoring from minimised, neither
    // read nor write the placement and do not emit Closed.
    if (event->spontaneous()) return;
    settings_.ReadPlacement(kSection, *this);
}

void LegendDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

}  // namespace marevold::ui
