// "Проект судна.": the player picks the modification and the rotation of the object he is about
// to place, and sees the shape in a 5 x 5 preview.
#pragma once

#include <QDialog>
#include <cstdint>

#include "core/game.h"
#include "ui/square_images.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace marevold::ui {

class SquareGrid;
class WindowSettings;

// One step of the modification: up to the kind's number of projects, never below 1.
int StepModification(int kind, int modification, int step);
// One step of the rotation, a quarter turn round the clock in either direction.
std::int32_t StepRotation(std::int32_t rotation, int step);

class ProjectDialog : public QDialog {
    Q_OBJECT
  public:
    ProjectDialog(Game& game, const SquareImages& images, WindowSettings& settings,
                  QWidget* parent = nullptr);

    // Shows the dialog at its stored place with the project as it stands.
    void Open();

    void ModificationUp() { StepModificationBy(+1); }
    void ModificationDown() { StepModificationBy(-1); }
    void RotationUp() { StepRotationBy(+1); }
    void RotationDown() { StepRotationBy(-1); }

    QString ModificationText() const;
    QString RotationText() const;
    const SquareGrid& Preview() const { return *preview_; }

    // "&Да" keeps the choice, "&Нет" restores the project the dialog opened with; Escape and
    // closing the window mean "&Нет".
    void accept() override;
    void reject() override;

  signals:
    // The dialog has gone (either way) and its place is stored.
    void Closed();
    // F1 released: the help on ship projects, when the help file is there.
    void HelpRequested();

  protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void StepModificationBy(int step);
    void StepRotationBy(int step);
    void Rebuild();
    void ShowProject();

    Game& game_;
    WindowSettings& settings_;
    QLabel* modification_;
    QLabel* rotation_;
    SquareGrid* preview_;
    QPushButton* yes_;
    std::uint8_t openedModification_ = 1;
    std::int32_t openedRotation_ = 0;
};

}  // namespace marevold::ui
