#include "battle/player_shot.h"

#include <array>
#include <string>

#include "battle/battle_support.h"
#include "battle/computer_turn.h"
#include "battle/effects.h"
#include "battle/shot_outcome.h"
#include "core/field_view.h"
#include "core/messages.h"
#include "core/ocean_land.h"

namespace marevold {

namespace {

constexpr std::array<ShotRule, 8> kPlayerShotRules = {{
    {kDotOcean, kMissOcean, 5, 13, false},
    {kOcean, kMissOcean, 5, 13, false},
    {kDotLand, kMissLand, 6, 14, false},
    {kLand, kMissLand, 6, 14, false},
    {kWhole, kWounded, 8, 15, false},
    {kWholeBomber, kWoundedBomber, 8, 49, true},
    {kWholeMine, kWoundedMine, 8, 50, true},
    {kWholeRadar, kWoundedRadar, 8, 51, true},
}};

// A pending effect cannot be carried out once the computer has nothing left: the winning shot
// reports only what it destroyed.
struct MessageSwap {
    int Pending;
    int Plain;
};
constexpr std::array<MessageSwap, 5> kWinningMessages = {{
    {24, 52},
    {18, 49},
    {19, 50},
    {23, 50},
    {20, 51},
}};

constexpr int kWaveAreaChanged = 9;
constexpr int kWaveAreaChosen = 10;

constexpr int kMessageShoot = 12;
constexpr int kMessageGiveUpShip = 19;
constexpr int kMessageRadarEffect = 20;
constexpr int kMessageMineFailed = 22;
constexpr int kMessageNoShipToGiveUp = 23;
constexpr int kMessageBaseEffect = 24;
constexpr int kMessageAreaStruck = 42;
constexpr int kMessageBaseKilled = 52;

constexpr int kBlinks = 3;
constexpr double kBlankTime = 0.5;
constexpr double kAnswerTime = 1.0;

constexpr ShooterRules kPlayerRules = {
    .Rules = kPlayerShotRules,
    .MoveRecord = "Ход игрока: ",
    .ShipKilled = 21,
    .CrossWounded = 16,
    .CrossWoundedInSalvo = 57,
    .CrossKilled = 17,
    .BomberEffect = 18,
    .CarrierKilled = 45,
    .PlaneCrashed = 46,
};

const ShotRule* FindRule(CellCode code) {
    return FindShotRule(kPlayerShotRules, code);
}

void SetPointedArea(Game& game, Square corner) {
    game.State.PlayerPointedArea = SquareBytes{static_cast<std::uint8_t>(corner.Column),
                                               static_cast<std::uint8_t>(corner.Row)};
}

void RedrawBlock(Game& game, Square corner) {
    for (int c = corner.Column; c <= corner.Column + 2; ++c)
        for (int r = corner.Row; r <= corner.Row + 2; ++r)
            DrawFieldSquare(game, Side::Computer, c, r);
}

// The area a click in phases 4 and 5 chooses is the block under the click; a highlight left
// from another block is taken away first, and the chosen block is recorded and shown as the
// player knows it.
Square ChosenArea(Game& game, Square clicked) {
    const Square corner = BlockCorner(clicked);
    const SquareBytes old = game.State.PlayerPointedArea;
    if (old.IsSet() && old.ToSquare() != corner) RedrawBlock(game, old.ToSquare());
    SetPointedArea(game, corner);
    game.Ui().PlayWave(kWaveAreaChosen);
    LogEvent(game, "Игрок выбрал квадрат [" + BlockText(corner.Column, corner.Row) + "].");
    RedrawBlock(game, corner);
    return corner;
}

// A hit on a part of a ship, the cross, the carrier or the base: the computer's base leaves the
// player a block to destroy, its carrier's last plane crashes at once. Returns false when the
// game ended on the way.
bool HitPart(Game& game, Square square, bool effects, ShotReport& report) {
    GameState& state = game.State;
    HitCrossOrPart(game, Side::Player, square, effects, kPlayerRules, report);
    if (BaseKilledByShot(game, square.Column, square.Row, Side::Computer)) {
        FlashSquare(game, square.Column, square.Row, Side::Computer);
        report.Message = kMessageBaseKilled;
        if (effects) {
            game.Ui().ResetSoundEffects();
            state.GamePhase = kPhaseStrikeChoice;
            report.Message = kMessageBaseEffect;
        }
    }
    if (CarrierKilledByShot(game, square.Column, square.Row, Side::Computer)) {
        FlashSquare(game, square.Column, square.Row, Side::Computer);
        report.Message = kPlayerRules.CarrierKilled;
        if (effects) return CrashPlane(game, Side::Player, kPlayerRules, report);
    }
    return true;
}

void MineEffect(Game& game, ShotReport& report) {
    if (MineFails(game)) {
        report.Message = kMessageMineFailed;
    } else if (!HasShipToGiveUp(game, Side::Player)) {
        report.Message = kMessageNoShipToGiveUp;
    } else {
        game.Ui().ResetSoundEffects();
        game.State.GamePhase = kPhaseGiveUpShip;
        game.SetFieldEnabled(Side::Computer, false);
        game.SetFieldEnabled(Side::Player, true);
        game.SetTurnMarker(Side::Player);
        report.Message = kMessageGiveUpShip;
    }
}

// The end of every shot: count, report, and either go on or finish the game. Returns false
// when the handling of the click ends here.
bool ConcludeShot(Game& game, ShotReport& report) {
    GameState& state = game.State;
    SettleShot(game, Side::Player, kPlayerRules, report);
    if (state.ComputerRemaining > 0) {
        ReportShot(game, kPlayerRules, report);
        state.ComputerExtraShots = static_cast<std::uint8_t>(SalvoShots(game, Side::Computer));
        if (state.GamePhase == kPhaseRadarChoice || state.GamePhase == kPhaseStrikeChoice) {
            game.SetFieldEnabled(Side::Computer, true);
            return false;
        }
        return true;
    }
    for (const MessageSwap& swap : kWinningMessages)
        if (swap.Pending == report.Message) {
            report.Message = swap.Plain;
            break;
        }
    ShowMessageCode(game, report.Message);
    PauseWait(game);
    FinishGame(game, Side::Player);
    return false;
}

// The player's shot at the computer's field. Returns false when the handling of the click ends
// with it (the game is over, or the player now picks an area).
bool PlayerShot(Game& game, PointedSquare pointed) {
    GameState& state = game.State;
    state.TurnSide = 2;
    if (!pointed || !InField(*pointed)) {
        state.TurnSide = 1;
        return true;
    }
    const Square square = *pointed;
    state.PlayerLastShot = SquareInts{square.Column, square.Row};
    const ShotRule* rule = FindRule(state.ComputerField.At(square));
    if (rule == nullptr) {
        // A square that has been shot already: the player simply shoots again.
        state.TurnSide = 1;
        return true;
    }

    ShotReport report;
    const bool effects = BeginShot(game, Side::Player, square, *rule, kPlayerRules, report);

    switch (rule->Code) {
        case kWhole:
            if (!HitPart(game, square, effects, report)) return false;
            break;
        case kWholeBomber:
            if (effects) BomberEffect(game, Side::Player, kPlayerRules, report);
            break;
        case kWholeMine:
            if (effects) MineEffect(game, report);
            break;
        case kWholeRadar:
            if (effects) {
                game.Ui().ResetSoundEffects();
                state.GamePhase = kPhaseRadarChoice;
                report.Message = kMessageRadarEffect;
            }
            break;
        default:
            break;
    }
    return ConcludeShot(game, report);
}

// Phase 4: the player learns how many whole parts the chosen block holds.
void RadarChoice(Game& game, Square clicked) {
    GameState& state = game.State;
    ChosenArea(game, clicked);
    state.PlayerRadarArea = state.PlayerPointedArea;
    const auto [parts, objects] = RadarCount(game, Side::Computer);
    if (parts == 0) {
        state.PlayerRadarShown = 1;
        DotsPass(game, Side::Computer);
        RedrawField(game, Side::Computer, false);
    }
    const std::string answer = "Информация о выбранном квадрате: кол-во целых палуб - " +
                               std::to_string(parts) + ", кол-во объектов их включающих - " +
                               std::to_string(objects);
    // The answer blinks so that the player does not miss it.
    for (int blink = 0; blink < kBlinks; ++blink) {
        ShowStatusText(game, "");
        Wait(game, kBlankTime);
        ShowStatusText(game, answer);
        Wait(game, kAnswerTime);
    }
    PauseWait(game);
    LogEvent(game, "Сообщение. " + answer);
    state.GamePhase = kPhasePlayerShot;
    // The choice completes the player's shot; he fires next, whatever the salvo counts said.
    state.TurnSide = 1;
    ShowMessageCode(game, kMessageShoot);
}

// Phase 5: the chosen block is destroyed. Returns false when that won the game.
bool StrikeChoice(Game& game, Square clicked) {
    GameState& state = game.State;
    const Square corner = ChosenArea(game, clicked);
    StrikeArea(game, Side::Computer, corner.Column, corner.Row);
    game.Battle.ListDestroyedInArea = true;
    SettleField(game, Side::Computer);
    ShowMessageCode(game, kMessageAreaStruck);
    PauseWait(game);
    if (state.ComputerRemaining == 0) {
        FinishGame(game, Side::Player);
        return false;
    }
    state.GamePhase = kPhasePlayerShot;
    state.TurnSide = 1;
    ShowMessageCode(game, kMessageShoot);
    return true;
}

}  // namespace

void ComputerFieldMouseUp(Game& game, MouseButton button, Modifiers, PointedSquare pointed) {
    GameState& state = game.State;
    game.SetFieldEnabled(Side::Computer, false);
    const bool left = button == MouseButton::Left;
    const bool onField = pointed.has_value() && InField(*pointed);
    if (left && state.GamePhase == kPhasePlayerShot) {
        if (!PlayerShot(game, pointed)) return;
        ComputerTurn(game);
        if (state.GamePhase == kPhaseOver) return;
        if (state.GamePhase == kPhasePlayerShot) ShowMessageCode(game, kMessageShoot);
    } else if (left && state.GamePhase == kPhaseRadarChoice && onField) {
        RadarChoice(game, *pointed);
    } else if (left && state.GamePhase == kPhaseStrikeChoice && onField) {
        if (!StrikeChoice(game, *pointed)) return;
    }

    const std::uint8_t phase = state.GamePhase;
    if (phase != kPhasePlayerShot && phase != kPhaseRadarChoice && phase != kPhaseStrikeChoice)
        return;
    game.SetFieldEnabled(Side::Computer, true);
    game.SetTurnMarker(state.TurnSide == 1 ? Side::Computer : Side::Player);
}

void ComputerFieldMouseMove(Game& game, Modifiers, PointedSquare pointed) {
    GameState& state = game.State;
    const Square square = pointed.value_or(kNoSquare);
    bool& hover = game.View.HoverActive[SideIndex(Side::Computer)];
    const bool changed = square != state.LastPointedSquare.ToSquare();
    if (changed || !hover) {
        ShowBlockNumber(game, Side::Computer, square);
        MoveHover(game, Side::Computer, square);
    }
    const bool choosing =
        state.GamePhase == kPhaseRadarChoice || state.GamePhase == kPhaseStrikeChoice;
    if (choosing && InField(square)) {
        const Square corner = BlockCorner(square);
        const SquareBytes old = state.PlayerPointedArea;
        const bool moved = !old.IsSet() || old.ToSquare() != corner;
        if (moved) {
            game.Ui().PlayWave(kWaveAreaChanged);
            if (old.IsSet()) {
                for (int c = old.Column; c <= old.Column + 2; ++c)
                    for (int r = old.Row; r <= old.Row + 2; ++r) {
                        MarkForRedraw(game, Square{c, r});
                        RedrawField(game, Side::Computer, false);
                    }
            }
        }
        // Whole parts stay hidden in the highlight: the block shows only what the player knows.
        if (moved || changed || !hover)
            for (int c = corner.Column; c <= corner.Column + 2; ++c)
                for (int r = corner.Row; r <= corner.Row + 2; ++r)
                    PaintSquare(game, Side::Computer, c, r,
                                HighlightCode(state.ComputerField.At(c, r), true));
        SetPointedArea(game, corner);
    }
    state.LastPointedSquare = SquareInts{square.Column, square.Row};
    hover = true;
}

}  // namespace marevold
