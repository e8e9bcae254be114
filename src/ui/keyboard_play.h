// Playing without the mouse. The arrow keys move a focus square over the field the game waits
// on and give the hover the mouse gives there (preview, highlighted block, labels); Enter acts
// as the left button; Shift+Enter, Ctrl+Enter and Alt+Enter as the right button with Shift,
// with Ctrl and alone (rotate, change the modification, the project dialog); Tab moves the focus
// square to the other field, for the phase that asks for the player's own field. The keys reach
// the game through the grids' own mouse signals, so the game cannot tell them from the mouse.
#pragma once

#include <QKeyEvent>
#include <array>
#include <functional>
#include <optional>

#include "core/game_state.h"
#include "core/geometry.h"
#include "ui/square_grid.h"

namespace marevold::ui {

class KeyboardPlay {
  public:
    // phase: the game's GamePhase at the moment of a key.
    KeyboardPlay(SquareGrid& player, SquareGrid& computer, std::function<Phase()> phase);

    // True when the key is one of keyboard play's and has been taken.
    bool HandleKey(const QKeyEvent& key);

    // The field the focus square is on, once a key has shown it.
    std::optional<Side> ActiveField() const;

  private:
    static Side FieldOfPhase(Phase phase);
    SquareGrid& Grid(Side side) const;
    void Show(Side side);
    void FollowPhase();

    std::array<SquareGrid*, 2> grids_;
    std::function<Phase()> phase_;
    std::array<Square, 2> squares_{{{7, 7}, {7, 7}}};
    Side active_ = Side::Player;
    bool shown_ = false;
    std::optional<Phase>
        chosenForPhase_;  // the phase whose field is active; a new one chooses again
};

}  // namespace marevold::ui
