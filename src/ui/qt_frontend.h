// The engine's frontend in the window: every request of the rules lands on a widget of the
// main window, a message box, or the game-log window.
#pragma once

#include "core/frontend.h"

namespace marevold::ui {

class MainWindow;

class QtFrontend : public Frontend {
  public:
    explicit QtFrontend(MainWindow& window) : window_(window) {}

    void ShowStatus(std::string_view text) override;
    void DrawSquare(Side side, Square square, CellCode image) override;
    void SetLabelLit(Side side, LabelStrip strip, int index, bool lit) override;
    void ShowBlockNumber(Side side, std::string_view text) override;
    void SetFieldEnabled(Side side, bool enabled) override;
    void SetTurnMarker(Side side) override;
    void PlayWave(Wave wave) override;
    void ResetSoundEffects() override;
    // A pause of the computer: a local event loop ends by a timer, so the window keeps painting
    // and no processor time is spent; both fields refuse the mouse meanwhile.
    void Wait(double seconds) override;
    void ShowInfo(std::string_view text) override;
    void ShowError(std::string_view text) override;
    void LogLineWritten(std::string_view line) override;
    void LogRestarted() override;
    void SetInfoLabels(const InfoLabels& labels) override;
    void OpenProjectDialog() override;
    void RequestNewGame() override;
    void OpenConfirmDialog(const ConfirmRequest& request) override;
    void CloseConfirmDialog() override;
    void UsersChanged() override;
    void SetMainCaption(std::string_view text) override;

  private:
    MainWindow& window_;
};

}  // namespace marevold::ui
