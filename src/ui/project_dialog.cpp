/*
 * Lets the player step the modification and rotation of the object to be placed. Each step is
 * written into game_.State, the project is rebuilt through BuildProject, and the result is shown
 * in two labels and a 5 by 5 preview. Open records the values it opens with; reject restores them
 * and rebuilds the project, while accept only hides. The range rules sit in the free functions
 * StepModification and StepRotation, apart from the dialog. A hide made by the code stores the
 * placement and emits Closed.
 */
#include "ui/project_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/catalogue.h"
#include "core/projects.h"
#include "ui/square_grid.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

// The settings section under which the dialog's placement is kept.
const QString kSection = QStringLiteral("ProektForm");

// A panel with a text and the small up/down arrows beside it.
QFrame* SpinPanel(QLabel* text, QToolButton*& up, QToolButton*& down, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(text, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    up = new QToolButton(panel);
    up->setArrowType(Qt::UpArrow);
    up->setFixedSize(16, 11);
    up->setFocusPolicy(Qt::NoFocus);
    down = new QToolButton(panel);
    down->setArrowType(Qt::DownArrow);
    down->setFixedSize(16, 11);
    down->setFocusPolicy(Qt::NoFocus);
    arrows->addWidget(up);
    arrows->addWidget(down);
    row->addLayout(arrows);
    return panel;
}

}  // namespace

// Clamps to the range from 1 to the kind's count. With 3 modifications, 3 + 1 stays 3 and 1 - 1
// stays 1; a count below 1 still allows 1.
int StepModification(int kind, int modification, int step) {
    return std::clamp(modification + step, 1, std::max(1, ModificationCount(kind)));
}

// Wraps at both ends: 270 + 90 = 360 becomes 0, and 0 - 90 = -90 becomes 270.
std::int32_t StepRotation(std::int32_t rotation, int step) {
    std::int32_t next = rotation + step * 90;
    if (next >= 360) next = 0;
    if (next < 0) next = 270;
    return next;
}

ProjectDialog::ProjectDialog(Game& game, const SquareImages& images, WindowSettings& settings,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      game_(game),
      settings_(settings),
      modification_(new QLabel(this)),
      rotation_(new QLabel(this)),
      preview_(new SquareGrid(images, 5, 5, this)),
      yes_(new QPushButton(QStringLiteral("&Да"), this)) {
    setWindowTitle(QStringLiteral("Проект судна."));
    setModal(false);
    QToolButton* modUp = nullptr;
    QToolButton* modDown = nullptr;
    QToolButton* rotUp = nullptr;
    QToolButton* rotDown = nullptr;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SpinPanel(modification_, modUp, modDown, this));
    layout->addWidget(SpinPanel(rotation_, rotUp, rotDown, this));
    auto* caption = new QLabel(QStringLiteral("Проект судна:"), this);
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    // The preview is disabled so it takes no mouse or key input and only shows the shape.
    preview_->setEnabled(false);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    auto* no = new QPushButton(QStringLiteral("&Нет"), this);
    buttons->addWidget(yes_);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    yes_->setDefault(true);

    connect(modUp, &QToolButton::clicked, this, &ProjectDialog::ModificationUp);
    connect(modDown, &QToolButton::clicked, this, &ProjectDialog::ModificationDown);
    connect(rotUp, &QToolButton::clicked, this, &ProjectDialog::RotationUp);
    connect(rotDown, &QToolButton::clicked, this, &ProjectDialog::RotationDown);
    connect(yes_, &QPushButton::clicked, this, &ProjectDialog::accept);
    connect(no, &QPushButton::clicked, this, &ProjectDialog::reject);
    // Fills the labels and preview from the current state before the first Open.
    ShowProject();
}

QString ProjectDialog::ModificationText() const {
    return QStringLiteral("  Модификация №") + QString::number(game_.State.ProjectModification);
}

QString ProjectDialog::RotationText() const {
    return QStringLiteral("  Расположение - ") + QString::number(game_.State.ProjectRotation) +
           QStringLiteral(" град.");
}

void ProjectDialog::Open() {
    adjustSize();
    settings_.ReadPlacement(kSection, *this);
    openedModification_ = game_.State.ProjectModification;
    openedRotation_ = game_.State.ProjectRotation;
    // Shows the project as it stands without rebuilding it.
    ShowProject();
    show();
    raise();
    activateWindow();
    yes_->setFocus();
}

void ProjectDialog::StepModificationBy(int step) {
    // The sound plays on every step, even at the upper or lower bound where the modification does
    // not change.
    game_.Ui().PlayWave(Wave::Modify);
    game_.State.ProjectModification = static_cast<std::uint8_t>(
        StepModification(game_.State.PlaceKind, game_.State.ProjectModification, step));
    Rebuild();
}

void ProjectDialog::StepRotationBy(int step) {
    game_.Ui().PlayWave(Wave::Rotate);
    game_.State.ProjectRotation = StepRotation(game_.State.ProjectRotation, step);
    Rebuild();
}

void ProjectDialog::Rebuild() {
    // Rebuilds the project grid from the state, passing SeparationOption as a flag, then redraws
    // the labels and preview.
    BuildProject(game_.State, game_.Settings.SeparationOption != 0);
    ShowProject();
}

void ProjectDialog::ShowProject() {
    modification_->setText(ModificationText());
    rotation_->setText(RotationText());
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            preview_->SetCode(
                {i, j}, game_.State.ProjectGrid[static_cast<size_t>(i)][static_cast<size_t>(j)]);
        }
    }
}

void ProjectDialog::accept() {
    hide();
}

void ProjectDialog::reject() {
    game_.State.ProjectModification = openedModification_;
    game_.State.ProjectRotation = openedRotation_;
    // Rebuilding after the restore makes ProjectGrid match the restored modification and rotation
    // again.
    Rebuild();
    hide();
}

void ProjectDialog::closeEvent(QCloseEvent* event) {
    // The close is ignored so the dialog is only hidden, and it goes through reject.
    event->ignore();
    reject();
}

void ProjectDialog::keyReleaseEvent(QKeyEvent* event) {
    // F1 acts once per press, on its release, and is not passed on to QDialog.
    if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) {
        emit HelpRequested();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void ProjectDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Spontaneous hides from the window system store nothing and emit no Closed.
    if (event->spontaneous()) return;
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

}  // namespace marevold::ui
