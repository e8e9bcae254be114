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
    {kDotOcean, kMissOcean, Wave::Ocean, Msg::OceanMissByPlayer, false},
    {kOcean, kMissOcean, Wave::Ocean, Msg::OceanMissByPlayer, false},
    {kDotLand, kMissLand, Wave::Land, Msg::LandMissByPlayer, false},
    {kLand, kMissLand, Wave::Land, Msg::LandMissByPlayer, false},
    {kWhole, kWounded, Wave::Hit, Msg::ShipWoundedByPlayer, false},
    {kWholeBomber, kWoundedBomber, Wave::Hit, Msg::BomberDestroyedByPlayer, true},
    {kWholeMine, kWoundedMine, Wave::Hit, Msg::MineDestroyedByPlayer, true},
    {kWholeRadar, kWoundedRadar, Wave::Hit, Msg::RadarDestroyedByPlayer, true},
}};

// A pending effect cannot be carried out once the computer has nothing left: the winning shot
// reports only what it destroyed.
struct MessageSwap {
    Msg Pending;
    Msg Plain;
};
constexpr std::array<MessageSwap, 5> kWinningMessages = {{
    {Msg::BaseDestroyedByPlayerChooseBlock, Msg::BaseDestroyedByPlayer},
    {Msg::BomberDestroyedByPlayerMinesGone, Msg::BomberDestroyedByPlayer},
    {Msg::MineGiveUpShip, Msg::MineDestroyedByPlayer},
    {Msg::MineNoShipToGiveUp, Msg::MineDestroyedByPlayer},
    {Msg::RadarDestroyedByPlayerChooseBlock, Msg::RadarDestroyedByPlayer},
}};

constexpr int kBlinks = 3;
constexpr double kBlankTime = 0.5;
constexpr double kAnswerTime = 1.0;

const ShotRule* FindRule(CellCode code) {
    return FindShotRule(kPlayerShotRules, code);
}

void SetPointedArea(Game& game, Square corner) {
    game.State.PlayerPointedArea = Square{corner.Column, corner.Row};
}

void RedrawBlock(Game& game, Square corner) {
    ForEachInBlock(corner, [&](Square sq) { DrawFieldSquare(game, Side::Computer, sq); });
}

// The area a click in phases 4 and 5 chooses is the block under the click; a highlight left
// from another block is taken away first, and the chosen block is recorded and shown as the
// player knows it.
Square ChosenArea(Game& game, Square clicked) {
    const Square corner = BlockCorner(clicked);
    const Square old = game.State.PlayerPointedArea;
    if (old.IsSet() && old != corner) RedrawBlock(game, old);
    SetPointedArea(game, corner);
    game.Ui().PlayWave(Wave::AreaChosen);
    LogEvent(game, "Игрок выбрал квадрат [" + BlockText(corner) + "].");
    RedrawBlock(game, corner);
    return corner;
}

// A hit on a part of a ship, the cross, the carrier or the base: the computer's base leaves the
// player a block to destroy, its carrier's last plane crashes at once. Returns false when the
// game ended on the way.
bool HitPart(Game& game, Square square, bool effects, ShotReport& report) {
    GameState& state = game.State;
    HitCrossOrPart(game, Side::Player, square, effects, report);
    if (BaseKilledByShot(game, square, Side::Computer)) {
        FlashSquare(game, square, Side::Computer);
        report.Message = Msg::BaseDestroyedByPlayer;
        if (effects) {
            game.Ui().ResetSoundEffects();
            state.GamePhase = Phase::StrikeChoice;
            report.Message = Msg::BaseDestroyedByPlayerChooseBlock;
        }
    }
    if (CarrierKilledByShot(game, square, Side::Computer)) {
        FlashSquare(game, square, Side::Computer);
        report.Message = kCarrierDestroyed[Side::Player];
        if (effects) return CrashPlane(game, Side::Player, report);
    }
    return true;
}

void MineEffect(Game& game, ShotReport& report) {
    if (MineFails(game)) {
        report.Message = Msg::MineFailedUnderPlayer;
    } else if (!HasShipToGiveUp(game, Side::Player)) {
        report.Message = Msg::MineNoShipToGiveUp;
    } else {
        game.Ui().ResetSoundEffects();
        game.State.GamePhase = Phase::GiveUpShip;
        game.SetFieldEnabled(Side::Computer, false);
        game.SetFieldEnabled(Side::Player, true);
        game.SetTurnMarker(Side::Player);
        report.Message = Msg::MineGiveUpShip;
    }
}

// The end of every shot: count, report, and either go on or finish the game. Returns false
// when the handling of the click ends here.
bool ConcludeShot(Game& game, ShotReport& report) {
    GameState& state = game.State;
    SettleShot(game, Side::Player, report);
    if (state.Computer().Remaining > 0) {
        ReportShot(game, Side::Player, report);
        state.Computer().ExtraShots = static_cast<std::uint8_t>(SalvoShots(game, Side::Computer));
        if (state.GamePhase == Phase::RadarChoice || state.GamePhase == Phase::StrikeChoice) {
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
    state.TurnSide = Side::Computer;
    if (!pointed || !InField(*pointed)) {
        state.TurnSide = Side::Player;
        return true;
    }
    const Square square = *pointed;
    state.Player().LastShot = Square{square.Column, square.Row};
    const ShotRule* rule = FindRule(state.Computer().Field.At(square));
    if (rule == nullptr) {
        // A square that has been shot already: the player simply shoots again.
        state.TurnSide = Side::Player;
        return true;
    }

    ShotReport report;
    const bool effects = BeginShot(game, Side::Player, square, *rule, report);

    switch (rule->Code) {
        case kWhole:
            if (!HitPart(game, square, effects, report)) return false;
            break;
        case kWholeBomber:
            if (effects) BomberEffect(game, Side::Player, report);
            break;
        case kWholeMine:
            if (effects) MineEffect(game, report);
            break;
        case kWholeRadar:
            if (effects) {
                game.Ui().ResetSoundEffects();
                state.GamePhase = Phase::RadarChoice;
                report.Message = Msg::RadarDestroyedByPlayerChooseBlock;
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
    state.Player().RadarArea = state.PlayerPointedArea;
    const auto [parts, objects] = RadarCount(game, Side::Computer);
    if (parts == 0) {
        state.Player().RadarShown = 1;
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
    state.GamePhase = Phase::PlayerShot;
    // The choice completes the player's shot; he fires next, whatever the salvo counts said.
    state.TurnSide = Side::Player;
    ShowMessageCode(game, Msg::Shoot);
}

// Phase 5: the chosen block is destroyed. Returns false when that won the game.
bool StrikeChoice(Game& game, Square clicked) {
    GameState& state = game.State;
    const Square corner = ChosenArea(game, clicked);
    StrikeArea(game, Side::Computer, corner);
    game.Battle.ListDestroyedInArea = true;
    SettleField(game, Side::Computer);
    ShowMessageCode(game, Msg::BlockStruckByPlayer);
    PauseWait(game);
    if (state.Computer().Remaining == 0) {
        FinishGame(game, Side::Player);
        return false;
    }
    state.GamePhase = Phase::PlayerShot;
    state.TurnSide = Side::Player;
    ShowMessageCode(game, Msg::Shoot);
    return true;
}

}  // namespace

void ComputerFieldMouseUp(Game& game, MouseButton button, Modifiers, PointedSquare pointed) {
    GameState& state = game.State;
    game.SetFieldEnabled(Side::Computer, false);
    const bool left = button == MouseButton::Left;
    const bool onField = pointed.has_value() && InField(*pointed);
    if (left && state.GamePhase == Phase::PlayerShot) {
        if (!PlayerShot(game, pointed)) return;
        ComputerTurn(game);
        if (state.GamePhase == Phase::Over) return;
        if (state.GamePhase == Phase::PlayerShot) ShowMessageCode(game, Msg::Shoot);
    } else if (left && state.GamePhase == Phase::RadarChoice && onField) {
        RadarChoice(game, *pointed);
    } else if (left && state.GamePhase == Phase::StrikeChoice && onField) {
        if (!StrikeChoice(game, *pointed)) return;
    }

    const Phase phase = state.GamePhase;
    if (phase != Phase::PlayerShot && phase != Phase::RadarChoice && phase != Phase::StrikeChoice)
        return;
    game.SetFieldEnabled(Side::Computer, true);
    game.SetTurnMarker(Opponent(state.TurnSide));
}

void ComputerFieldMouseMove(Game& game, Modifiers, PointedSquare pointed) {
    GameState& state = game.State;
    const Square square = pointed.value_or(kNoSquare);
    bool& hover = game.View.HoverActive[SideIndex(Side::Computer)];
    const bool changed = square != state.LastPointedSquare;
    if (changed || !hover) {
        ShowBlockNumber(game, Side::Computer, square);
        MoveHover(game, Side::Computer, square);
    }
    const bool choosing =
        state.GamePhase == Phase::RadarChoice || state.GamePhase == Phase::StrikeChoice;
    if (choosing && InField(square)) {
        const Square corner = BlockCorner(square);
        const Square old = state.PlayerPointedArea;
        const bool moved = !old.IsSet() || old != corner;
        if (moved) {
            game.Ui().PlayWave(Wave::AreaChanged);
            if (old.IsSet()) {
                ForEachInBlock(old, [&](Square sq) {
                    MarkForRedraw(game, sq);
                    RedrawField(game, Side::Computer, false);
                });
            }
        }
        // Whole parts stay hidden in the highlight: the block shows only what the player knows.
        if (moved || changed || !hover)
            ForEachInBlock(corner, [&](Square sq) {
                PaintSquare(game, Side::Computer, sq,
                            HighlightCode(state.Computer().Field.At(sq), true));
            });
        SetPointedArea(game, corner);
    }
    state.LastPointedSquare = Square{square.Column, square.Row};
    hover = true;
}

}  // namespace marevold
