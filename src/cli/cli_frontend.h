// The text front-end's screen and speaker: every event the player must know about becomes one
// line on the output, flushed at once so that a script driving the game sees it as it happens.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "core/frontend.h"

namespace marevold {

class CliFrontend : public Frontend {
  public:
    explicit CliFrontend(std::ostream& out) : out_(&out) {}

    // With tracing on, the drawing calls are written too (draw, lit, block, enable, marker, ...).
    void SetTrace(bool on) { trace_ = on; }

    // One event line: "KIND: TEXT", line breaks inside TEXT written as \n.
    void Event(std::string_view kind, std::string_view text);

    // The requests the rules made during the last command (each is taken once).
    bool TakeNewGameRequest() { return Take(newGameRequested_); }
    bool TakeProjectDialogRequest() { return Take(projectDialogRequested_); }

    void ShowStatus(std::string_view text) override;
    void DrawSquare(Side side, Square square, CellCode image) override;
    void SetLabelLit(Side side, LabelStrip strip, int index, bool lit) override;
    void ShowBlockNumber(Side side, std::string_view text) override;
    void SetFieldEnabled(Side side, bool enabled) override;
    void SetTurnMarker(Side side) override;
    void PlayWave(Wave wave) override;
    void ResetSoundEffects() override;
    // Pauses cost nothing in a terminal: the next line follows at once.
    void Wait(double seconds) override;
    void ShowInfo(std::string_view text) override;
    void ShowError(std::string_view text) override;
    void LogLineWritten(std::string_view line) override;
    void LogRestarted() override;
    void SetInfoLabels(const InfoLabels& labels) override;
    void OpenProjectDialog() override;
    void RequestNewGame() override;
    // "dialog: CAPTION | NAME | editable|fixed" when the users' confirmation dialog opens;
    // "caption: TEXT" whenever the main window's caption changes.
    void OpenConfirmDialog(const ConfirmRequest& request) override;
    void SetMainCaption(std::string_view text) override;
    const ConfirmRequest& LastConfirmRequest() const { return confirm_; }

  private:
    static bool Take(bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    }
    void Trace(std::string_view kind, std::string_view text);

    std::ostream* out_;
    bool trace_ = false;
    bool newGameRequested_ = false;
    bool projectDialogRequested_ = false;
    ConfirmRequest confirm_;
    std::string caption_ = "Marevold PRO 2.0 for Windows";
};

// "player" / "computer", the words of the command language.
std::string_view SideWord(Side side);

}  // namespace marevold
