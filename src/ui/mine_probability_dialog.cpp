/*
 * Edits the mine failure probability in a non-modal dialog whose spin field writes every change
 * straight into the game settings. Open records the value in force and shows it without triggering
 * that write. "&Нет", Escape and the close box go through reject, which writes the recorded value
 * back, while "&Да" only hides. A hide made by the code stores the window's place and emits
 * Closed.
 */
#include "ui/mine_probability_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

// The settings section under which the dialog's placement is kept.
const QString kSection = QStringLiteral("VerOtkMinForm");

}  // namespace

MineProbabilityDialog::MineProbabilityDialog(Game& game, WindowSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      game_(game),
      settings_(settings),
      spin_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Вероятность отказа мины."));
    setModal(false);
    spin_->setRange(0, 100);
    // Limits the spin box's own line edit to three characters; if no such child is found, no limit
    // is set.
    if (auto* edit = spin_->findChild<QLineEdit*>()) edit->setMaxLength(3);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Вероятность отказа мины:"), this));
    row->addWidget(spin_);
    row->addWidget(new QLabel(QStringLiteral("%"), this));
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* yes = new QPushButton(QStringLiteral("&Да"), this);
    auto* no = new QPushButton(QStringLiteral("&Нет"), this);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    yes->setDefault(true);

    connect(spin_, &QSpinBox::valueChanged, this, [this](int value) {
        // The field's range of 0 to 100 keeps every value inside std::uint8_t.
        game_.Settings.MineFailureProbability = static_cast<std::uint8_t>(value);
    });
    connect(yes, &QPushButton::clicked, this, &MineProbabilityDialog::accept);
    connect(no, &QPushButton::clicked, this, &MineProbabilityDialog::reject);
}

void MineProbabilityDialog::Open() {
    adjustSize();
    settings_.ReadPlacement(kSection, *this);
    // opened_ keeps the raw stored value, so that reject restores it exactly (for example 150),
    // although the field can show at most 100.
    opened_ = game_.Settings.MineFailureProbability;
    {
        // Showing the value changes nothing: a stored value above 100 stays until the player
        // moves the field.
        const QSignalBlocker quiet(spin_);
        spin_->setValue(opened_);
    }
    show();
    raise();
    activateWindow();
    spin_->setFocus();
    // The text is selected so that typing replaces the value.
    spin_->selectAll();
}

void MineProbabilityDialog::accept() {
    // Keeps what the field has already written; nothing is stored here.
    hide();
}

void MineProbabilityDialog::reject() {
    game_.Settings.MineFailureProbability = opened_;
    hide();
}

void MineProbabilityDialog::closeEvent(QCloseEvent* event) {
    // The close is ignored so the dialog is only hidden, and it goes through reject.
    event->ignore();
    reject();
}

void MineProbabilityDialog::keyReleaseEvent(QKeyEvent* event) {
    // F1 acts once per press, on its release, and is not passed on to QDialog.
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) {
        emit HelpRequested();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void MineProbabilityDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Spontaneous hides from the window system store nothing and emit no Closed.
    if (event->spontaneous()) return;
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

}  // namespace marevold::ui
