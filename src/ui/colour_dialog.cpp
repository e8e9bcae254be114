/*
 * Edits the colour scheme that the battlefield pictures are drawn in. Each scheme entry has a
 * panel with the applied colour, a ">>" button that opens a colour picker, and a panel with the
 * colour to set. chosen_ holds the pending scheme and applied_ the one the images carry. Apply
 * recolours the SquareImages and copies chosen_ into applied_. Cancel and Exit restore chosen_
 * from applied_, and Defaults loads kDefaultColours. A scrolling legend grid shows every picture
 * with a tooltip naming it. Escape and the close button both go through Exit, so choices that were
 * not applied are discarded when the dialog hides that way.
 */
#include "ui/colour_dialog.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include "ui/square_grid.h"
#include "ui/square_images.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kSection = QStringLiteral("ColSetForm");
constexpr int kPanelWidth = 100;
constexpr int kPanelHeight = 24;
constexpr int kLegendRowsInView = 12;

// Packs the colour as 0x00BBGGRR, with red in the low byte: QColor(255, 0, 0) gives 0x000000FF.
// The top byte stays zero.
std::uint32_t SchemeColour(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) |
           (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

QFrame* ColourPanel(const QString& hint, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setFixedSize(kPanelWidth, kPanelHeight);
    panel->setAutoFillBackground(true);
    panel->setToolTip(hint);
    return panel;
}

// Sets the role that autoFillBackground paints, so the whole panel face shows the colour.
void Paint(QFrame& panel, std::uint32_t colour) {
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(SchemeRgb(colour)));
    panel.setPalette(palette);
}

}  // namespace

const std::array<const char*, kSchemeSize>& SchemeEntryWords() {
    // Word n describes scheme entry n; the constructor builds the three tooltips of row n from it.
    static const std::array<const char*, kSchemeSize> kWords = {"подсветка",
                                                                "контуры судов и объектов",
                                                                "океан",
                                                                "суша",
                                                                "тела целых судов и объектов",
                                                                "тела раненых судов и объектов",
                                                                "тела убитых судов и объектов"};
    return kWords;
}

const std::array<std::array<ColourLegendCell, 2>, kColourLegendRows>& ColourLegend() {
    // Each row holds a left and a right cell, each with the picture code the legend draws and its
    // hint text; callers index it [row][column].
    static const std::array<std::array<ColourLegendCell, 2>, kColourLegendRows> kCells = {{
        {{{6, "Океан."}, {23, "Суша."}}},
        {{{8, "Промах. Океан."}, {24, "Промах. Суша."}}},
        {{{0, "Точка. Океан."}, {22, "Точка. Суша."}}},
        {{{10, "Целая(ый) палуба судна, блок авианосца, базы или креста."}, {14, "Целая мина."}}},
        {{{16, "Целый анти-радар."}, {12, "Целый бомбер."}}},
        {{{2, "Раненая(ый) палуба судна, блок авианосца, базы или креста."}, {4, "Раненая мина."}}},
        {{{5, "Раненый анти-радар."}, {3, "Раненый бомбер."}}},
        {{{18, "Уничтоженая(ый) палуба судна, блок авианосца, базы или креста."},
          {20, "Уничтоженая мина."}}},
        {{{21, "Уничтоженый анти-радар."}, {19, "Уничтоженый бомбер."}}},
        {{{25, "Целый самолет."}, {26, "Раненый самолет."}}},
        {{{27, "Уничтоженый самолет."}, {28, "Подсвеченный самолет."}}},
        {{{9, "Подсвеченный промах."}, {1, "Подсвеченная точка."}}},
        {{{11, "Подсвеченная(ый) палуба судна, блок авианосца, базы или креста."},
          {15, "Подсвеченная мина."}}},
        {{{17, "Подсвеченный анти-радар."}, {13, "Подсвеченный бомбер."}}},
    }};
    return kCells;
}

bool HasEqualColours(const ColourScheme& scheme) {
    for (size_t i = 0; i < scheme.size(); ++i) {
        for (size_t j = i + 1; j < scheme.size(); ++j) {
            // Only the low 24 bits are compared, so values that differ only in the top byte count
            // as equal.
            if ((scheme[i] & 0x00FFFFFFu) == (scheme[j] & 0x00FFFFFFu)) return true;
        }
    }
    return false;
}

ColourDialog::ColourDialog(SquareImages& images, WindowSettings& settings,
                           const ColourScheme& chosen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      images_(images),
      settings_(settings),
      applied_(images.Applied()),
      chosen_(chosen),
      picker_([this](const QColor& preset) -> std::optional<QColor> {
          // The standard dialog returns an invalid colour when cancelled; that becomes nullopt,
          // and PickColour then leaves the entry alone.
          const QColor colour = QColorDialog::getColor(preset, this);
          if (!colour.isValid()) return std::nullopt;
          return colour;
      }),
      apply_(new QPushButton(QStringLiteral("&Применить"), this)),
      cancel_(new QPushButton(QStringLiteral("&Отменить"), this)),
      defaults_(new QPushButton(QStringLiteral("По &умолчанию"), this)),
      exit_(new QPushButton(QStringLiteral("В&ыход"), this)),
      legend_(new SquareGrid(images, 2, kColourLegendRows)),
      legendArea_(new QScrollArea(this)) {
    setWindowTitle(QStringLiteral("Настройка цветов ..."));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(6);
    for (int i = 0; i < kSchemeSize; ++i) {
        const size_t n = static_cast<size_t>(i);
        // The closing bracket completes the "(" that each tooltip prefix ends with.
        const QString words = QString::fromUtf8(SchemeEntryWords()[n]) + QLatin1Char(')');
        current_[n] = ColourPanel(QStringLiteral("Текущий цвет (") + words, this);
        toSet_[n] = ColourPanel(QStringLiteral("Устанавливаемый цвет (") + words, this);
        pick_[n] = new QPushButton(QStringLiteral(">>"), this);
        pick_[n]->setFixedSize(28, kPanelHeight);
        // With no focus on the ">>" buttons, the keyboard focus stays on Apply, which every action
        // hands it back to.
        pick_[n]->setFocusPolicy(Qt::NoFocus);
        pick_[n]->setToolTip(QStringLiteral("Изменить устанавливаемый цвет (") + words);
        connect(pick_[n], &QPushButton::clicked, this, [this, i] { PickColour(i); });
        rows->addWidget(current_[n], i, 0);
        rows->addWidget(pick_[n], i, 1);
        rows->addWidget(toSet_[n], i, 2);
    }
    top->addLayout(rows);

    // Every picture the battlefields use, in the colours they carry now.
    legend_->setMouseTracking(true);
    legend_->installEventFilter(this);
    legendArea_->setWidget(legend_);
    legendArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    legendArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legendArea_->setFrameStyle(QFrame::NoFrame);
    // The view shows kLegendRowsInView rows plus the grid's border on both sides; the remaining
    // rows scroll.
    const int legendHeight = SquareGrid::kBorder * 2 + kLegendRowsInView * SquareGrid::kPitch;
    legendArea_->setFixedSize(
        legend_->width() + legendArea_->verticalScrollBar()->sizeHint().width(), legendHeight);
    top->addWidget(legendArea_, 0, Qt::AlignTop);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {apply_, cancel_, defaults_, exit_}) {
        button->setMinimumWidth(90);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    apply_->setDefault(true);

    connect(apply_, &QPushButton::clicked, this, &ColourDialog::Apply);
    connect(cancel_, &QPushButton::clicked, this, &ColourDialog::Cancel);
    connect(defaults_, &QPushButton::clicked, this, &ColourDialog::Defaults);
    connect(exit_, &QPushButton::clicked, this, &ColourDialog::Exit);
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < kColourLegendRows; ++row) {
            // The grid takes {column, row}, while the legend table is indexed [row][column].
            legend_->SetCode(
                {column, row},
                ColourLegend()[static_cast<size_t>(row)][static_cast<size_t>(column)].Code);
        }
    }
    ShowPanels();
}

void ColourDialog::Open() {
    // Only a hidden dialog is shown, so an open one keeps its pending choices and is just brought
    // to the front.
    if (!isVisible()) show();
    raise();
    activateWindow();
    apply_->setFocus();
}

void ColourDialog::ShowPanels() {
    for (size_t i = 0; i < kSchemeSize; ++i) {
        Paint(*current_[i], applied_[i]);
        Paint(*toSet_[i], chosen_[i]);
    }
}

void ColourDialog::PickColour(int entry) {
    if (entry < 0 || entry >= kSchemeSize) return;
    const std::optional<QColor> colour =
        picker_(QColor::fromRgb(SchemeRgb(chosen_[static_cast<size_t>(entry)])));
    if (colour) ChooseColour(entry, *colour);
    apply_->setFocus();
}

bool ColourDialog::ChooseColour(int entry, const QColor& colour) {
    if (entry < 0 || entry >= kSchemeSize || !colour.isValid()) return false;
    const std::uint32_t value = SchemeColour(colour);
    // Refuses a colour already chosen for any entry, this entry included: picking an entry's own
    // current colour returns false and nothing repaints.
    for (std::uint32_t taken : chosen_) {
        if ((taken & 0x00FFFFFFu) == value) return false;
    }
    chosen_[static_cast<size_t>(entry)] = value;
    ShowPanels();
    return true;
}

void ColourDialog::Apply() {
    apply_->setFocus();
    // Apply does nothing while two pending colours are equal.
    if (HasEqualColours(chosen_)) return;
    // The dialog is disabled while the images are recoloured from their applied scheme to the
    // chosen one, then enabled again.
    setEnabled(false);
    images_.Recolour(images_.Applied(), chosen_);
    setEnabled(true);
    applied_ = chosen_;
    ShowPanels();
    // The legend draws from the images, so it is repainted to show the new colours.
    legend_->update();
    apply_->setFocus();
    // Emitted only after the images, applied_ and the panels all carry the new scheme.
    emit Applied();
}

void ColourDialog::Cancel() {
    chosen_ = applied_;
    ShowPanels();
    apply_->setFocus();
}

void ColourDialog::Defaults() {
    chosen_ = kDefaultColours;
    ShowPanels();
    apply_->setFocus();
}

void ColourDialog::Exit() {
    // Pending choices are dropped before the dialog hides.
    Cancel();
    hide();
}

void ColourDialog::reject() {
    // Escape goes through Exit, so the dialog hides with chosen_ restored instead of finishing
    // with a result.
    Exit();
}

void ColourDialog::closeEvent(QCloseEvent* event) {
    // The close is refused and the dialog only hidden, so the same object stays in use for the
    // next Open.
    event->ignore();
    Exit();
}

void ColourDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    settings_.ReadPlacement(kSection, *this);
    // On each show made by the program, applied_ is read from the images again and the legend
    // scrolls back to the top; chosen_ is kept.
    applied_ = images_.Applied();
    // With no remembered cell, the first hover after a show always sets a hint.
    legendCell_.reset();
    legendArea_->verticalScrollBar()->setValue(0);
    ShowPanels();
    apply_->setFocus();
}

void ColourDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

void ColourDialog::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeats of a held F1 are skipped, so one press asks for help once.
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) {
        emit HelpRequested();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void ColourDialog::mousePressEvent(QMouseEvent* event) {
    // A click on the dialog's own background sends the focus back to Apply.
    QDialog::mousePressEvent(event);
    apply_->setFocus();
}

bool ColourDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the legend grid's events are looked at; every event still goes on to the base filter.
    if (watched == legend_) {
        switch (event->type()) {
            case QEvent::MouseMove:
                ShowLegendHint(static_cast<QMouseEvent*>(event)->position().toPoint());
                break;
            case QEvent::ToolTip:
                ShowLegendHint(static_cast<QHelpEvent*>(event)->pos());
                // A tooltip is shown only while the pointer is over a cell.
                if (legendCell_) {
                    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                                       legend_->toolTip(), legend_);
                }
                // Returning true consumes the tooltip event, so it gets no further handling.
                return true;
            case QEvent::MouseButtonPress:
                apply_->setFocus();
                break;
            case QEvent::Leave:
                // Clearing the cell makes a return to the same cell count as a change, so its hint
                // is set again.
                legendCell_.reset();
                break;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Entering another cell withdraws the hint on show; the next one is that cell's meaning.
void ColourDialog::ShowLegendHint(QPoint position) {
    // A position off every square gives no square, and so an empty cell.
    const std::optional<Square> square = legend_->SquareAt(position);
    std::optional<std::pair<int, int>> cell;
    if (square) cell = std::make_pair(square->Column, square->Row);
    // Two empty optionals also compare equal, so moving across non-cell space leaves the tooltip
    // untouched.
    if (cell == legendCell_) return;
    QToolTip::hideText();
    legendCell_ = cell;
    // first is the column and second the row, read back into the [row][column] table; with no cell
    // the grid's tooltip is emptied.
    legend_->setToolTip(cell ? QString::fromUtf8(ColourLegend()[static_cast<size_t>(cell->second)]
                                                               [static_cast<size_t>(cell->first)]
                                                                   .Hint)
                             : QString());
}

}  // namespace marevold::ui
