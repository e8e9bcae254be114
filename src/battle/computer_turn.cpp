#include "battle/computer_turn.h"

#include <array>
#include <string>

#include "ai/target_selection.h"
#include "battle/battle_support.h"
#include "battle/effects.h"
#include "battle/shot_outcome.h"
#include "core/field_view.h"
#include "core/messages.h"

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

constexpr int kMessageComputerThinking = 25;
constexpr int kMessageMineHit = 32;
constexpr int kMessageRadarEffect = 33;
constexpr int kMessageMineFailed = 35;
constexpr int kMessageNoShipToGiveUp = 36;
constexpr int kMessageBaseEffect = 37;
constexpr int kMessageShipGivenUp = 40;
constexpr int kMessageAreaStruck = 44;
constexpr int kMessageBomberKilled = 53;
constexpr int kMessageMineKilled = 54;
constexpr int kMessageRadarKilled = 55;
constexpr int kMessageBaseKilled = 56;
constexpr int kMessagePlayerWon = 60;
constexpr int kMessageRadarAnswered = 61;

constexpr ShooterRules kComputerRules = {
    .Rules = kComputerShotRules,
    .MoveRecord = "Ход компьютера: ",
    .ShipKilled = 34,
    .CrossWounded = 29,
    .CrossWoundedInSalvo = 58,
    .CrossKilled = 30,
    .BomberEffect = 31,
    .CarrierKilled = 47,
    .PlaneCrashed = 48,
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

// Before an effect of one of the player's special objects is carried out, the losses so far are
// counted: the computer may have won already, and then it is told the object's own message.
// Otherwise the effect is announced. Returns false when the game ended.
bool AnnounceEffect(Game& game, int killedMessage, int effectMessage) {
    SettleField(game, Side::Player, false);
    if (game.State.PlayerRemaining == 0) {
        ComputerWinsWith(game, killedMessage);
        return false;
    }
    ShowMessageCode(game, effectMessage);
    PauseWait(game);
    return true;
}

void LogChosenBlock(Game& game, Square corner) {
    LogEvent(game, "Компьютер выбрал квадрат [" + BlockText(corner.Column, corner.Row) + "].");
}

// The player's carrier is down: its last plane crashes into the computer's field, after which
// the marker goes back to the player's field the computer fires at. Returns false when that
// ended the game.
bool CrashOnComputer(Game& game, ShotReport& report) {
    if (!CrashPlane(game, Side::Computer, kComputerRules, report)) return false;
    game.SetTurnMarker(Side::Player);
    return true;
}

// The player's base is down: the computer destroys a block of the player's field. Returns false
// when the game ended first.
bool StrikeOnPlayer(Game& game, ShotReport& report) {
    if (!AnnounceEffect(game, kMessageBaseKilled, kMessageBaseEffect)) return false;
    // The next count lists what the strike destroyed.
    game.Battle.ListDestroyedInArea = true;
    const Square corner = ComputerPicksStrikeArea(game);
    LogChosenBlock(game, corner);
    StrikeArea(game, Side::Player, corner.Column, corner.Row);
    report.Message = kMessageAreaStruck;
    return true;
}

// A hit on a part of a ship, the cross, the carrier or the base: the player's base and carrier
// take effect at once. Returns false when the game ended on the way.
bool HitPart(Game& game, Square square, bool effects, ShotReport& report) {
    HitCrossOrPart(game, Side::Computer, square, effects, kComputerRules, report);
    if (BaseKilledByShot(game, square.Column, square.Row, Side::Player)) {
        FlashSquare(game, square.Column, square.Row, Side::Player);
        report.Message = kMessageBaseKilled;
        if (effects && !StrikeOnPlayer(game, report)) return false;
    }
    if (CarrierKilledByShot(game, square.Column, square.Row, Side::Player)) {
        FlashSquare(game, square.Column, square.Row, Side::Player);
        report.Message = kComputerRules.CarrierKilled;
        if (effects) return CrashOnComputer(game, report);
    }
    return true;
}

// The computer ran onto one of the player's mines. Returns false when the game ended.
bool MineEffect(Game& game, ShotReport& report) {
    if (MineFails(game)) {
        report.Message = kMessageMineFailed;
        return true;
    }
    if (!HasShipToGiveUp(game, Side::Computer)) {
        report.Message = kMessageNoShipToGiveUp;
        return true;
    }
    if (!AnnounceEffect(game, kMessageMineKilled, kMessageMineHit)) return false;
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
bool RadarEffect(Game& game, ShotReport& report) {
    if (!AnnounceEffect(game, kMessageRadarKilled, kMessageRadarEffect)) return false;
    ComputerPicksRadarArea(game);
    LogChosenBlock(game, game.State.ComputerRadarArea.ToSquare());
    report.Message = kMessageRadarAnswered;
    return true;
}

// One shot of the computer at a target square. Returns false when the game ended.
bool ComputerShot(Game& game, Square square, const ShotRule& rule) {
    ShotReport report;
    const bool effects = BeginShot(game, Side::Computer, square, rule, kComputerRules, report);

    bool goOn = true;
    switch (rule.Code) {
        case kWhole:
            goOn = HitPart(game, square, effects, report);
            break;
        case kWholeBomber:
            if (effects) BomberEffect(game, Side::Computer, kComputerRules, report);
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

    SettleShot(game, Side::Computer, kComputerRules, report);
    if (game.State.PlayerRemaining == 0) {
        ComputerWinsWith(game, report.Message == kComputerRules.BomberEffect ? kMessageBomberKilled
                                                                             : report.Message);
        return false;
    }
    ReportShot(game, kComputerRules, report);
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
