// "Вероятность отказа мины.": the chance, in per cent, that a mine hit fails. Every change of
// the spin field is in force at once; "&Нет" or Escape brings back the value the dialog opened
// with.
#pragma once

#include <QDialog>
#include <cstdint>

#include "core/game.h"

class QPushButton;
class QSpinBox;

namespace marevold::ui {

class WindowSettings;

class MineProbabilityDialog : public QDialog {
    Q_OBJECT
  public:
    MineProbabilityDialog(Game& game, WindowSettings& settings, QWidget* parent = nullptr);

    // Shows the dialog at its stored place with the value in force, the spin field focused.
    void Open();
    QSpinBox& Spin() { return *spin_; }

    // "&Да" (Enter) keeps the value; "&Нет", Escape and closing the window restore it.
    void accept() override;
    void reject() override;

  signals:
    // The dialog has gone (either way) and its place is stored.
    void Closed();
    // F1 released: the help on the mine probability, when the help file is there.
    void HelpRequested();

  protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    Game& game_;
    WindowSettings& settings_;
    QSpinBox* spin_;
    std::uint8_t opened_ = 0;
};

}  // namespace marevold::ui
