/*
 * Turns the arrow, Tab and Enter keys into the hover and press calls the grids take from the
 * mouse. One focus square is kept for each field in squares_, and the current field in active_.
 * Before each key, FollowPhase asks the phase callback and switches to a new phase's field once.
 * After that it leaves a Tab choice alone until the phase changes again. The focus square stays
 * hidden until the first key handled sets shown_.
 */
#include "ui/keyboard_play.h"

#include <algorithm>

#include "core/game_state.h"

namespace marevold::ui {

namespace {

// Player is 0 and computer is 1, matching the order in which the constructor fills grids_;
// squares_ uses the same order.
size_t IndexOf(Side side) {
    return side == Side::Player ? 0 : 1;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

KeyboardPlay::KeyboardPlay(SquareGrid& player, SquareGrid& computer, std::function<Phase()> phase)
    : grids_{&player, &computer}, phase_(std::move(phase)) {}

Side KeyboardPlay::FieldOfPhase(Phase phase) {
    // Placement and GiveUpShip wait on the player's own field; every other phase waits on the
    // computer's field.
    return phase == Phase::Placement || phase == Phase::GiveUpShip ? Side::Player : Side::Computer;
}

SquareGrid& KeyboardPlay::Grid(Side side) const {
    return *grids_[IndexOf(side)];
}

std::optional<Side> KeyboardPlay::ActiveField() const {
    return shown_ ? std::optional<Side>(active_) : std::nullopt;
}

// A new phase puts the focus square on the field that phase waits on.
void KeyboardPlay::FollowPhase() {
    const Phase phase = phase_();
    // The same phase does not choose again, so a Tab to the other field lasts through later keys
    // in that phase.
    if (phase == chosenForPhase_) return;
    chosenForPhase_ = phase;
    if (FieldOfPhase(phase) != active_) {
        active_ = FieldOfPhase(phase);
        // Before the first key only the field is recorded; nothing is drawn.
        if (shown_) Show(active_);
    }
}

void KeyboardPlay::Show(Side side) {
    // The other grid's square is cleared so that only one focus square is visible.
    Grid(Opponent(side)).SetFocusSquare(std::nullopt);
    Grid(side).SetFocusSquare(squares_[IndexOf(side)]);
    shown_ = true;
}

bool KeyboardPlay::HandleKey(const QKeyEvent& key) {
    const int code = key.key();
    const bool arrow =
        code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Up || code == Qt::Key_Down;
    const bool tab = code == Qt::Key_Tab || code == Qt::Key_Backtab;
    if (!arrow && !tab && !IsEnter(code)) return false;
    FollowPhase();
    if (tab) {
        active_ = Opponent(active_);
        Show(active_);
        return true;
    }
    SquareGrid& grid = Grid(active_);
    Square& square = squares_[IndexOf(active_)];
    if (arrow) {
        // The first arrow only shows where the focus square stands.
        if (shown_) {
            const int dx = code == Qt::Key_Left ? -1 : code == Qt::Key_Right ? 1 : 0;
            const int dy = code == Qt::Key_Up ? -1 : code == Qt::Key_Down ? 1 : 0;
            // Clamped at the edges: Right at the last column leaves the square where it is.
            square.Column = std::clamp(square.Column + dx, 0, kFieldSize - 1);
            square.Row = std::clamp(square.Row + dy, 0, kFieldSize - 1);
        }
        Show(active_);
        // A disabled grid shows the focus square but gets no hover.
        if (grid.isEnabled()) grid.PointAt(square, Qt::NoModifier);
        return true;
    }
    // Enter: the buttons, on a field that takes them, as the mouse would press them there.
    Show(active_);
    // On a disabled grid Enter is still taken, so it goes no further, but it does nothing.
    if (!grid.isEnabled()) return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers held = Qt::NoModifier;
    // Shift wins over Ctrl, and Ctrl over Alt. Alt gives the right button with no modifier held.
    if (modifiers & Qt::ShiftModifier) {
        button = Qt::RightButton;
        held = Qt::ShiftModifier;
    } else if (modifiers & Qt::ControlModifier) {
        button = Qt::RightButton;
        held = Qt::ControlModifier;
    } else if (modifiers & Qt::AltModifier) {
        button = Qt::RightButton;
    }
    // Hover first, then press, as a mouse moves onto the square before it clicks.
    grid.PointAt(square, held);
    grid.Press(square, button, held);
    // The press can change the phase, for example by ending placement, so the focus square moves
    // to the new phase's field at once.
    FollowPhase();
    return true;
}

}  // namespace marevold::ui
