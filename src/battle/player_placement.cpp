#include "battle/player_placement.h"

#include <cstdlib>

#include "battle/battle_support.h"
#include "battle/effects.h"
#include "core/computer_placement.h"
#include "core/field_info.h"
#include "core/field_view.h"
#include "core/messages.h"
#include "core/ocean_land.h"
#include "core/projects.h"
#include "players/users_file.h"

namespace marevold {

namespace {

constexpr int kPreviewReach = 3;  // a preview with its ocean ring spans 7 x 7 squares
constexpr int kGridSize = 5;
constexpr int kAnchor = 2;
constexpr int kRightAngle = 90;
constexpr int kLastRotation = 270;

constexpr double kNoRoomPause = 5.0;
constexpr double kNoRoomShortPause = 1.0;

Square Pointed(const Game& game) {
    return game.State.LastPointedSquare;
}

void SetPointed(Game& game, Square square) {
    game.State.LastPointedSquare = Square{square.Column, square.Row};
}

bool& HoverActive(Game& game) {
    return game.View.HoverActive[SideIndex(Side::Player)];
}

// Erases a preview (with its ocean ring) around the square by drawing the field itself again.
void ErasePreview(Game& game, Square centre) {
    if (!InField(centre)) return;
    for (int c = centre.Column - kPreviewReach; c <= centre.Column + kPreviewReach; ++c)
        for (int r = centre.Row - kPreviewReach; r <= centre.Row + kPreviewReach; ++r)
            DrawFieldSquare(game, Side::Player, {c, r});
}

bool IsGridPart(CellCode code) {
    return !IsFreeCode(code);
}

CellCode GridAt(const GameState& state, int i, int j) {
    return state.ProjectGrid[static_cast<size_t>(i)][static_cast<size_t>(j)];
}

bool NextToGridPart(const GameState& state, Square anchor, Square square) {
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j) {
            if (!IsGridPart(GridAt(state, i, j))) continue;
            const int pc = anchor.Column + i - kAnchor;
            const int pr = anchor.Row + j - kAnchor;
            if (std::abs(pc - square.Column) <= 1 && std::abs(pr - square.Row) <= 1) return true;
        }
    return false;
}

// The project under the mouse, drawn over the field without touching it. Under separation the
// player also sees the ring of ocean that the object will bring with it.
void DrawPreview(Game& game, Square anchor) {
    const GameState& state = game.State;
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j) {
            const CellCode code = GridAt(state, i, j);
            if (IsGridPart(code))
                PaintSquare(game, Side::Player,
                            {anchor.Column + i - kAnchor, anchor.Row + j - kAnchor}, code);
        }
    if (!game.Settings.SeparationOption) return;
    for (int c = anchor.Column - kPreviewReach; c <= anchor.Column + kPreviewReach; ++c)
        for (int r = anchor.Row - kPreviewReach; r <= anchor.Row + kPreviewReach; ++r) {
            if (!InField(c, r)) continue;
            const int i = c - anchor.Column + kAnchor;
            const int j = r - anchor.Row + kAnchor;
            const bool isPart = i >= 0 && i < kGridSize && j >= 0 && j < kGridSize &&
                                IsGridPart(GridAt(state, i, j));
            if (!isPart && NextToGridPart(state, anchor, {c, r}))
                PaintSquare(game, Side::Player, {c, r}, kOcean);
        }
}

// The player's ship among destroyers, cruisers, battleships and boats that stands whole on the
// square; 0 when there is none (a wounded ship can no longer be given up).
int IntactShipAt(const Game& game, Square square) {
    if (!InField(square)) return 0;
    const int ship =
        game.State.Player().Objects.ObjectAt(square, kFirstShipObject, kLastShipObject);
    if (ship == 0 || !ObjectAllHold(game, Side::Player, ship, kWhole)) return 0;
    return ship;
}

void DrawShip(Game& game, int ship, bool lit) {
    for (int p = 1; p <= ObjectSize(ship); ++p) {
        const Square sq = game.State.Player().Objects.Part(ship, p);
        if (lit)
            PaintSquare(game, Side::Player, sq, kLitWhole);
        else
            DrawFieldSquare(game, Side::Player, sq);
    }
}

void RebuildProject(Game& game) {
    BuildProject(game.State, game.Settings.SeparationOption != 0);
}

bool Clockwise(const Game& game) {
    return game.Settings.RotationDirection != 2;
}

void Rotate(Game& game) {
    std::int32_t& rotation = game.State.ProjectRotation;
    rotation += Clockwise(game) ? kRightAngle : -kRightAngle;
    if (rotation > kLastRotation) rotation = 0;
    if (rotation < 0) rotation = kLastRotation;
}

void Modify(Game& game) {
    const int count = ModificationCount(game.State.PlaceKind);
    int next = game.State.ProjectModification + (Clockwise(game) ? 1 : -1);
    if (next > count) next = 1;
    if (next < 1) next = count;
    game.State.ProjectModification = static_cast<std::uint8_t>(next);
}

void RightClick(Game& game, Modifiers modifiers, PointedSquare square) {
    if (modifiers.Shift || modifiers.Ctrl) {
        if (modifiers.Shift && !modifiers.Ctrl) {
            game.Ui().PlayWave(Wave::Rotate);
            Rotate(game);
            RebuildProject(game);
        } else if (modifiers.Ctrl && !modifiers.Shift) {
            game.Ui().PlayWave(Wave::Modify);
            Modify(game);
            RebuildProject(game);
        }
        // The preview is drawn afresh at the mouse, whatever changed.
        SetPointed(game, kNoSquare);
        PlayerFieldMouseMove(game, modifiers, square);
        return;
    }
    ShowBlockNumber(game, Side::Player, kNoSquare);
    const Square hover = game.View.HoverCell[SideIndex(Side::Player)];
    SetLabelHighlight(game, Side::Player, hover, false);
    HoverActive(game) = false;
    game.Ui().OpenProjectDialog();
}

// Places the current object where the mouse last showed that it fits. Returns false when no
// room is left for the next object and a new game has been asked for.
bool Place(Game& game) {
    GameState& state = game.State;
    const Square anchor = Pointed(game);
    const int objectNo = state.PlaceObjectNo;
    if (!InField(anchor) || objectNo < 1 || objectNo > kObjectCount) return true;

    game.Ui().PlayWave(Wave::Place);
    state.PlacePartNo = 1;
    PutProject(state, anchor, state.Player().Field, state.Player().Objects, objectNo);
    for (int p = 1; p <= ObjectSize(objectNo); ++p) {
        const Square sq = state.Player().Objects.Part(objectNo, p);
        DrawFieldSquare(game, Side::Player, sq);
    }
    state.PlacementFits = 0;
    LogEvent(game, "Игрок установил " + ObjectLogName(objectNo) + " " +
                       ObjectSquareList(state.Player().Objects, objectNo) + ".");

    AdvancePlacement(state);
    if (game.Settings.SeparationOption) {
        RecomputeOceanLand(game, Side::Player);
        RedrawField(game, Side::Player, false);
    }
    state.ProjectModification = 1;
    state.ProjectRotation = 0;
    RebuildProject(game);
    if (state.PlaceKind <= kKindCount) ShowMessageCode(game, PlacementPrompt(state.PlaceKind));

    // Some arrangements leave no room for the next object: the fleet has to be placed again.
    const bool room = ProjectFitsAnywhere(state, state.Player().Field);
    // The search above leaves its own answer behind; the next object is placed only where the
    // mouse shows that it fits.
    state.PlacementFits = 0;
    if (!room) {
        ShowMessageCode(game, Msg::NoRoomToPlace);
        Wait(game, game.Settings.PauseLength > 0 ? kNoRoomPause : kNoRoomShortPause);
        game.Ui().RequestNewGame();
        return false;
    }
    if (state.PlaceKind == kPlacedAllKind) EndOfPlacement(game);
    return true;
}

void GiveUpShip(Game& game) {
    GameState& state = game.State;
    const int ship = IntactShipAt(game, Pointed(game));
    if (ship == 0) {
        // Not a ship that can be given up: the player still has to choose one.
        game.SetFieldEnabled(Side::Player, true);
        return;
    }
    game.Ui().PlayWave(Wave::GiveUp);
    for (int p = 1; p <= ObjectSize(ship); ++p) {
        const Square sq = state.Player().Objects.Part(ship, p);
        PaintSquare(game, Side::Player, sq, state.Player().Field.At(sq));
        state.Player().Field.At(sq) = kWounded;
    }
    LogEvent(game, std::string("Игрок сдал свое судно \"") + ObjectKind(ship).Name + "\" " +
                       ObjectSquareList(state.Player().Objects, ship) + ".");

    game.SetFieldEnabled(Side::Player, false);
    Lose(game, Side::Player, CountNewlyDestroyed(game, Side::Player));
    RadarRecheck(game, Side::Player);
    DotsPass(game, Side::Player);
    RedrawField(game, Side::Player, false);
    RefreshFieldInfo(game);

    ShowMessageCode(game, Msg::ShipGivenUpByPlayer);
    PauseWait(game);
    if (state.Player().Remaining == 0) {
        FinishGame(game, Side::Computer);
    } else {
        state.GamePhase = Phase::PlayerShot;
        // The mine has been paid for; whatever the salvo counts said, the player fires next.
        state.TurnSide = Side::Player;
        ShowMessageCode(game, Msg::Shoot);
        game.SetFieldEnabled(Side::Computer, true);
    }
    game.SetTurnMarker(Side::Computer);
}

}  // namespace

void PlayerFieldMouseMove(Game& game, Modifiers, PointedSquare pointed) {
    GameState& state = game.State;
    const Square square = pointed.value_or(kNoSquare);
    const Square last = Pointed(game);
    const bool changed = square != last;
    // Leaving the window takes the preview (or the lit ship) away; coming back onto the same
    // square must show it again, or the player would place or give up what he cannot see.
    const bool returning = !HoverActive(game);
    if (changed || returning) {
        ShowBlockNumber(game, Side::Player, square);
        MoveHover(game, Side::Player, square);
    }
    if (state.GamePhase == Phase::Placement) {
        state.PlacementFits = 1;
        if (changed) ErasePreview(game, last);
        const bool fits = InField(square) && ProjectFits(state, square, state.Player().Field);
        state.PlacementFits = fits ? 1 : 0;
        if (fits && (changed || returning)) DrawPreview(game, square);
    } else if (state.GamePhase == Phase::GiveUpShip && (changed || returning)) {
        if (const int old = IntactShipAt(game, last)) DrawShip(game, old, false);
        if (const int now = IntactShipAt(game, square)) DrawShip(game, now, true);
    }
    SetPointed(game, square);
    HoverActive(game) = true;
}

void PlayerFieldMouseUp(Game& game, MouseButton button, Modifiers modifiers, PointedSquare square) {
    GameState& state = game.State;
    if (state.GamePhase == Phase::Placement) {
        game.SetFieldEnabled(Side::Player, false);
        ErasePreview(game, Pointed(game));
        bool goOn = true;
        if (button == MouseButton::Right)
            RightClick(game, modifiers, square);
        else if (state.PlacementFits == 1)
            goOn = Place(game);
        // Placement goes on with the next object unless it is over or starts again.
        if (goOn && state.GamePhase == Phase::Placement && state.PlaceKind <= kKindCount)
            game.SetFieldEnabled(Side::Player, true);
    } else if (state.GamePhase == Phase::GiveUpShip) {
        game.SetFieldEnabled(Side::Player, false);
        GiveUpShip(game);
    }
}

void ProjectDialogClosed(Game& game) {
    RebuildProject(game);
    // The next move over the field draws the new project afresh.
    SetPointed(game, kNoSquare);
    if (game.State.GamePhase == Phase::Placement && game.State.PlaceKind <= kKindCount)
        game.SetFieldEnabled(Side::Player, true);
}

void EndOfPlacement(Game& game) {
    GameState& state = game.State;
    ShowMessageCode(game, Msg::ComputerPlacing);
    game.SetFieldEnabled(Side::Player, false);
    PlaceComputerFleet(game);
    game.Ui().ResetSoundEffects();
    state.GamePhase = Phase::PlayerShot;
    PauseWait(game);
    LogEvent(game, "Компьютер установил свои суда и объекты.");
    ShowMessageCode(game, Msg::Shoot);
    game.SetTurnMarker(Side::Computer);
    game.SetFieldEnabled(Side::Computer, true);
    state.ScoredLevel = game.Settings.IntelligenceLevel;
    // The connected user's list receives this game's new identifier.
    RegisterGameId(game);
}

}  // namespace marevold
