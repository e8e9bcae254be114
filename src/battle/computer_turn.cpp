#include "battle/computer_turn.h"

#include <array>
#include <string>

#include "ai/field_info.h"
#include "ai/target_selection.h"
#include "battle/battle_support.h"
#include "battle/effects.h"
#include "core/field_view.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/ocean_land.h"

namespace marevold {

namespace {

// The computer fires only at squares it knows nothing about: dots and misses are never targets.
constexpr std::array<ShotRule, 6> kComputerShotRules = {{
    {kOcean, kMissOcean, 5, 26, false},
    {kLand, kMissLand, 6, 27, false},
    {kWhole, kWounded, 8, 28, false},
    {kWholeBomber, kWoundedBomber, 8, 53, true},
    {kWholeMine, kWoundedMine, 8, 54, true},
    {kWholeRadar, kWoundedRadar, 8, 55, true},
}};

constexpr int kWaveCrossHit = 7;

constexpr int kMessageComputerThinking = 25;
constexpr int kMessageCrossWounded = 29;
constexpr int kMessageCrossKilled = 30;
constexpr int kMessageBomberEffect = 31;
constexpr int kMessageMineHit = 32;
constexpr int kMessageRadarEffect = 33;
constexpr int kMessageShipKilled = 34;
constexpr int kMessageMineFailed = 35;
constexpr int kMessageNoShipToGiveUp = 36;
constexpr int kMessageBaseEffect = 37;
constexpr int kMessageShipGivenUp = 40;
constexpr int kMessageAreaStruck = 44;
constexpr int kMessageCarrierKilled = 47;
constexpr int kMessagePlaneCrashed = 48;
constexpr int kMessageBomberKilled = 53;
constexpr int kMessageMineKilled = 54;
constexpr int kMessageRadarKilled = 55;
constexpr int kMessageBaseKilled = 56;
constexpr int kMessageCrossWoundedInSalvo = 58;
constexpr int kMessagePlayerWon = 60;
constexpr int kMessageRadarAnswered = 61;

constexpr size_t kCrashListLength = 50;

// What one shot of the computer has produced so far.
struct ComputerShotReport {
    int Message = 0;
    std::string MineList;
    std::string DestroyedByCrash;
};

const ShotRule* FindRule(CellCode code) {
    return FindShotRule(kComputerShotRules, code);
}

// The computer has won before its effect could be carried out: the object's own message, a short
// pause, and the end of the game.
void ComputerWinsWith(Game& game, int message) {
    ShowMessageCode(game, message);
    PauseWait(game);
    FinishGame(game, Side::Computer);
}

void LogChosenBlock(Game& game, Square corner) {
    LogEvent(game, "Компьютер выбрал квадрат [" + BlockText(corner.Column, corner.Row) + "].");
}

// The player's carrier is down: its last plane crashes into the computer's field. Returns
// false when that ended the game.
bool CrashOnComputer(Game& game, ComputerShotReport& report) {
    GameState& state = game.State;
    SettleField(game, Side::Player);
    ShowMessageCode(game, kMessageCarrierKilled);
    PauseWait(game);
    if (state.PlayerRemaining == 0) {
        FinishGame(game, Side::Computer);
        return false;
    }
    const int column = game.Random(kFieldSize);
    const int row = game.Random(kFieldSize);
    const Square square{column, row};
    ShowBlockNumber(game, Side::Computer, square);
    MoveHover(game, Side::Computer, square);
    game.SetTurnMarker(Side::Computer);
    PlaneAnimation(game, Side::Computer, column, row);
    PlaneCrash(game, Side::Computer, column, row);

    const int destroyed = CountNewlyDestroyed(game, Side::Computer);
    report.DestroyedByCrash = FirstCharacters(game.Battle.LastDestroyedSquares, kCrashListLength);
    Lose(game, Side::Computer, destroyed);
    RadarRecheck(game, Side::Computer);
    DotsPass(game, Side::Computer);
    RedrawField(game, Side::Computer, false);
    RefreshFieldInfo(game);
    if (state.ComputerRemaining == 0) {
        ShowMessageCode(game, kMessagePlaneCrashed);
        PauseWait(game);
        FinishGame(game, Side::Player);
        return false;
    }
    game.SetTurnMarker(Side::Player);
    report.Message = kMessagePlaneCrashed;
    return true;
}

// The player's base is down: the computer destroys a block of the player's field. Returns false
// when the game ended first.
bool StrikeOnPlayer(Game& game, ComputerShotReport& report) {
    SettleField(game, Side::Player, false);
    if (game.State.PlayerRemaining == 0) {
        ComputerWinsWith(game, kMessageBaseKilled);
        return false;
    }
    ShowMessageCode(game, kMessageBaseEffect);
    PauseWait(game);
    // The next count lists what the strike destroyed.
    game.Battle.ListDestroyedInArea = true;
    const Square corner = ComputerPicksStrikeArea(game);
    LogChosenBlock(game, corner);
    StrikeArea(game, Side::Player, corner.Column, corner.Row);
    report.Message = kMessageAreaStruck;
    return true;
}

bool HitPart(Game& game, Square square, bool effects, ComputerShotReport& report) {
    GameState& state = game.State;
    if (IsCrossSquare(game, Side::Player, square.Column, square.Row)) {
        game.Ui().PlayWave(kWaveCrossHit);
        FlashSquare(game, square.Column, square.Row, Side::Player);
        CheckCrossCentre(game, Side::Player);
        if (state.PlayerCrossAlive == 1) {
            report.Message = effects ? kMessageCrossWounded : kMessageCrossWoundedInSalvo;
            if (state.ComputerExtraShots == 0) state.TurnSide = 1;
        } else {
            report.Message = kMessageCrossKilled;
            state.TurnSide = 2;
        }
    } else {
        game.Ui().PlayWave(FindRule(kWhole)->Wave);
    }
    if (BaseKilledByShot(game, square.Column, square.Row, Side::Player)) {
        FlashSquare(game, square.Column, square.Row, Side::Player);
        report.Message = kMessageBaseKilled;
        if (effects && !StrikeOnPlayer(game, report)) return false;
    }
    if (CarrierKilledByShot(game, square.Column, square.Row, Side::Player)) {
        FlashSquare(game, square.Column, square.Row, Side::Player);
        report.Message = kMessageCarrierKilled;
        if (effects) return CrashOnComputer(game, report);
    }
    return true;
}

// The computer ran onto one of the player's mines. Returns false when the game ended.
bool MineEffect(Game& game, ComputerShotReport& report) {
    if (MineFails(game)) {
        report.Message = kMessageMineFailed;
        return true;
    }
    if (!HasShipToGiveUp(game, Side::Computer)) {
        report.Message = kMessageNoShipToGiveUp;
        return true;
    }
    SettleField(game, Side::Player, false);
    if (game.State.PlayerRemaining == 0) {
        ComputerWinsWith(game, kMessageMineKilled);
        return false;
    }
    ShowMessageCode(game, kMessageMineHit);
    PauseWait(game);
    game.SetTurnMarker(Side::Computer);
    ComputerGivesUpShip(game);
    if (game.State.GamePhase == kPhaseOver) {
        ShowMessageCode(game, kMessageShipGivenUp);
        PauseWait(game);
        ShowMessageCode(game, kMessagePlayerWon);
        return false;
    }
    report.Message = kMessageShipGivenUp;
    return true;
}

// The computer destroyed the player's anti-radar and looks into a block of the player's field.
bool RadarEffect(Game& game, ComputerShotReport& report) {
    SettleField(game, Side::Player, false);
    if (game.State.PlayerRemaining == 0) {
        ComputerWinsWith(game, kMessageRadarKilled);
        return false;
    }
    ShowMessageCode(game, kMessageRadarEffect);
    PauseWait(game);
    ComputerPicksRadarArea(game);
    LogChosenBlock(game, game.State.ComputerRadarArea.ToSquare());
    report.Message = kMessageRadarAnswered;
    return true;
}

// One shot of the computer at a target square. Returns false when the game ended.
bool ComputerShot(Game& game, Square square, const ShotRule& rule) {
    GameState& state = game.State;
    CellCode& cell = state.PlayerField.At(square);
    const CellCode code = cell;

    state.ComputerMoves = static_cast<std::uint8_t>(state.ComputerMoves + 1);
    RefreshFieldInfo(game);
    LogEvent(game, "Ход компьютера: " + SquareName(square) + " [" +
                       BlockText(square.Column, square.Row) + "].");
    if (state.ComputerExtraShots > 1) {
        state.ComputerExtraShots = static_cast<std::uint8_t>(state.ComputerExtraShots - 1);
        state.TurnSide = 2;
    }
    if (IsWholeCode(code) && state.ComputerExtraShots == 0 && state.PlayerExtraShots == 0)
        state.TurnSide = 2;

    const bool effects = EffectsAllowed(game, Side::Computer);
    ComputerShotReport report;
    report.Message = rule.Message;
    if (rule.FlashFirst) {
        game.Ui().PlayWave(rule.Wave);
        FlashSquare(game, square.Column, square.Row, Side::Player);
        cell = rule.NewCode;
    } else {
        cell = rule.NewCode;
        if (code != kWhole) game.Ui().PlayWave(rule.Wave);
    }

    bool goOn = true;
    switch (code) {
        case kWhole:
            goOn = HitPart(game, square, effects, report);
            break;
        case kWholeBomber:
            if (effects) {
                report.MineList = DestroyMinesOf(game, Side::Player);
                report.Message = kMessageBomberEffect;
            }
            break;
        case kWholeMine:
            if (effects) goOn = MineEffect(game, report);
            break;
        case kWholeRadar:
            if (effects) goOn = RadarEffect(game, report);
            break;
        default:
            break;
    }
    if (!goOn) return false;

    const int destroyed = SettleField(game, Side::Player);
    if (destroyed == 1 && report.Message == FindRule(kWhole)->Message)
        report.Message = kMessageShipKilled;
    if (state.PlayerRemaining == 0) {
        ComputerWinsWith(
            game, report.Message == kMessageBomberEffect ? kMessageBomberKilled : report.Message);
        return false;
    }
    ShowMessageCode(game, report.Message);
    PauseWait(game);
    if (report.Message == kMessageBomberEffect)
        LogEvent(game, "Информация. Расположение уничтоженных мин: " + report.MineList);
    if (report.Message == kMessagePlaneCrashed)
        LogEvent(game, CrashLogText(game, report.DestroyedByCrash));
    return true;
}

}  // namespace

void ComputerTurn(Game& game) {
    GameState& state = game.State;
    // Every shot turns a square the computer knows nothing about into a known one, and a pass
    // without a shot hands the turn back, so the loop always ends.
    while (state.TurnSide == 2 && state.GamePhase == kPhasePlayerShot) {
        game.SetTurnMarker(Side::Player);
        state.GameSavable = 0;
        ShowMessageCode(game, kMessageComputerThinking);
        PauseWait(game);
        state.TurnSide = 1;

        const Square target = ChooseComputerTarget(game);
        state.ComputerLastShot = SquareInts{target.Column, target.Row};
        ShowBlockNumber(game, Side::Player, target);
        MoveHover(game, Side::Player, target);

        const ShotRule* rule = InField(target) ? FindRule(state.PlayerField.At(target)) : nullptr;
        if (rule != nullptr && !ComputerShot(game, target, *rule)) {
            // A finished game may be saved like any other position.
            state.GameSavable = 1;
            return;
        }
        state.PlayerExtraShots = static_cast<std::uint8_t>(SalvoShots(game, Side::Player));
        state.GameSavable = 1;
    }
}

}  // namespace marevold
