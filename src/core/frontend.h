// What the rules ask of a screen and a speaker. The window, the text front-end and the tests
// each implement it; the engine never talks to a window system, a clock or a sound card.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/cell_codes.h"
#include "core/geometry.h"
#include "core/users_table.h"
#include "core/waves.h"

namespace marevold {

// The six information labels under the fields: LgLabel1..LgLabel6, caption and hint.
struct InfoLabels {
    std::array<std::string, 6> Captions;
    std::array<std::string, 6> Hints;
};

enum class LabelStrip { Column, Row };

// The users' confirmation dialog as the rules open it: what it confirms, its caption and the
// name it shows (typed over only when editable). The password field always starts empty.
struct ConfirmRequest {
    ConfirmMode Mode = ConfirmMode::None;
    std::string Caption;
    std::string Name;
    bool NameEditable = false;
};

class Frontend {
  public:
    virtual ~Frontend() = default;

    // The status line.
    virtual void ShowStatus(std::string_view text) = 0;
    // Paint picture `image` (0..28) on a square of a side's field.
    virtual void DrawSquare(Side side, Square square, CellCode image) = 0;
    // Highlight (aqua/navy) of one column letter or row number of a side.
    virtual void SetLabelLit(Side side, LabelStrip strip, int index, bool lit) = 0;
    // The block-number indicator of a side: "??" or "01".."25".
    virtual void ShowBlockNumber(Side side, std::string_view text) = 0;
    // Whether a side's field accepts the mouse.
    virtual void SetFieldEnabled(Side side, bool enabled) = 0;
    // The ">>" marker stands beside this side's field (the field to be shot at next).
    virtual void SetTurnMarker(Side side) = 0;
    virtual void PlayWave(Wave wave) = 0;
    virtual void ResetSoundEffects() = 0;
    // Let the given time pass while the window keeps painting. Returns at once in tests.
    virtual void Wait(double seconds) = 0;
    // The information box: a refusal or a notice.
    virtual void ShowInfo(std::string_view text) = 0;
    // The general error message of a failed file operation; the game goes on.
    virtual void ShowError(std::string_view text) = 0;
    // A line has been appended to the game log (the log window follows it).
    virtual void LogLineWritten(std::string_view line) = 0;
    // The game log has been started anew (the log window clears its text).
    virtual void LogRestarted() = 0;
    // The six information labels have been recomputed.
    virtual void SetInfoLabels(const InfoLabels& labels) = 0;
    // A plain right click in placement asks for the project dialog "Проект судна.".
    virtual void OpenProjectDialog() = 0;
    // The placement found no room for the next object: start a new game as "&Новая" does.
    virtual void RequestNewGame() = 0;
    // The computer has chosen the square of its next shot, right after the pause that follows
    // its "thinking" message. Only the self-play simulator listens: it times the choice.
    virtual void ComputerTargetChosen(Square target) { (void)target; }

    // The users windows. A front-end without them (the self-play simulator) ignores these.
    // The confirmation dialog opens as asked, with the window that opened it disabled.
    virtual void OpenConfirmDialog(const ConfirmRequest& request) { (void)request; }
    // The confirmation dialog is hidden; the window behind it takes the input again.
    virtual void CloseConfirmDialog() {}
    // The users table, the connected user or the selected row changed: refill the users grid.
    virtual void UsersChanged() {}
    // The main window's caption names the connected user.
    virtual void SetMainCaption(std::string_view text) { (void)text; }
};

}  // namespace marevold
