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
    {kOcean, kMissOcean, Wave::Ocean, Msg::OceanMissByComputer, false},
    {kLand, kMissLand, Wave::Land, Msg::LandMissByComputer, false},
    {kWhole, kWounded, Wave::Hit, Msg::ShipWoundedByComputer, false},
    {kWholeBomber, kWoundedBomber, Wave::Hit, Msg::BomberDestroyedByComputer, true},
    {kWholeMine, kWoundedMine, Wave::Hit, Msg::MineDestroyedByComputer, true},
    {kWholeRadar, kWoundedRadar, Wave::Hit, Msg::RadarDestroyedByComputer, true},
}};

const ShotRule* FindRule(CellCode code) {
    return FindShotRule(kComputerShotRules, code);
}

// The computer has won before its effect could be carried out: the object's own message, a short
// pause, and the end of the game.
void ComputerWinsWith(Game& game, Msg message) {
    ShowMessageCode(game, message);
    PauseWait(game);
    FinishGame(game, Side::Computer);
}

// Before an effect of one of the player's special objects is carried out, the losses so far are
// counted: the computer may have won already, and then it is told the object's own message.
// Otherwise the effect is announced. Returns false when the game ended.
bool AnnounceEffect(Game& game, Msg killedMessage, Msg effectMessage) {
    SettleField(game, Side::Player, false);
    if (game.State.Player().Remaining == 0) {
        ComputerWinsWith(game, killedMessage);
        return false;
    }
    ShowMessageCode(game, effectMessage);
    PauseWait(game);
    return true;
}

void LogChosenBlock(Game& game, Square corner) {
    LogEvent(game, "Компьютер выбрал квадрат [" + BlockText(corner) + "].");
}

// The player's carrier is down: its last plane crashes into the computer's field, after which
// the marker goes back to the player's field the computer fires at. Returns false when that
// ended the game.
bool CrashOnComputer(Game& game, ShotReport& report) {
    if (!CrashPlane(game, Side::Computer, report)) return false;
    game.SetTurnMarker(Side::Player);
    return true;
}

// The player's base is down: the computer destroys a block of the player's field. Returns false
// when the game ended first.
bool StrikeOnPlayer(Game& game, ShotReport& report) {
    if (!AnnounceEffect(game, Msg::BaseDestroyedByComputer,
                        Msg::BaseDestroyedByComputerChoosesBlock))
        return false;
    // The next count lists what the strike destroyed.
    game.Battle.ListDestroyedInArea = true;
    const Square corner = ComputerPicksStrikeArea(game);
    LogChosenBlock(game, corner);
    StrikeArea(game, Side::Player, corner);
    report.Message = Msg::BlockStruckByComputer;
    return true;
}

// A hit on a part of a ship, the cross, the carrier or the base: the player's base and carrier
// take effect at once. Returns false when the game ended on the way.
bool HitPart(Game& game, Square square, bool effects, ShotReport& report) {
    HitCrossOrPart(game, Side::Computer, square, effects, report);
    if (BaseKilledByShot(game, square, Side::Player)) {
        FlashSquare(game, square, Side::Player);
        report.Message = Msg::BaseDestroyedByComputer;
        if (effects && !StrikeOnPlayer(game, report)) return false;
    }
    if (CarrierKilledByShot(game, square, Side::Player)) {
        FlashSquare(game, square, Side::Player);
        report.Message = kCarrierDestroyed[Side::Computer];
        if (effects) return CrashOnComputer(game, report);
    }
    return true;
}

// The computer ran onto one of the player's mines. Returns false when the game ended.
bool MineEffect(Game& game, ShotReport& report) {
    if (MineFails(game)) {
        report.Message = Msg::MineFailedUnderComputer;
        return true;
    }
    if (!HasShipToGiveUp(game, Side::Computer)) {
        report.Message = Msg::MineHitByComputerNoShipToGiveUp;
        return true;
    }
    if (!AnnounceEffect(game, Msg::MineDestroyedByComputer, Msg::MineHitByComputer)) return false;
    game.SetTurnMarker(Side::Computer);
    ComputerGivesUpShip(game);
    if (game.State.GamePhase == Phase::Over) {
        ShowMessageCode(game, Msg::ShipGivenUpByComputer);
        PauseWait(game);
        ShowMessageCode(game, Msg::PlayerWon);
        return false;
    }
    report.Message = Msg::ShipGivenUpByComputer;
    return true;
}

// The computer destroyed the player's anti-radar and looks into a block of the player's field.
bool RadarEffect(Game& game, ShotReport& report) {
    if (!AnnounceEffect(game, Msg::RadarDestroyedByComputer,
                        Msg::RadarDestroyedByComputerChoosesBlock))
        return false;
    ComputerPicksRadarArea(game);
    LogChosenBlock(game, game.State.Computer().RadarArea);
    report.Message = Msg::ComputerRadarAnswered;
    return true;
}

// One shot of the computer at a target square. Returns false when the game ended.
bool ComputerShot(Game& game, Square square, const ShotRule& rule) {
    ShotReport report;
    const bool effects = BeginShot(game, Side::Computer, square, rule, report);

    bool goOn = true;
    switch (rule.Code) {
        case kWhole:
            goOn = HitPart(game, square, effects, report);
            break;
        case kWholeBomber:
            if (effects) BomberEffect(game, Side::Computer, report);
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

    SettleShot(game, Side::Computer, report);
    if (game.State.Player().Remaining == 0) {
        ComputerWinsWith(game, report.Message == kBomberEffect[Side::Computer]
                                   ? Msg::BomberDestroyedByComputer
                                   : report.Message);
        return false;
    }
    ReportShot(game, Side::Computer, report);
    return true;
}

}  // namespace

void ComputerTurn(Game& game) {
    GameState& state = game.State;
    // Every shot turns a square the computer knows nothing about into a known one, and a pass
    // without a shot hands the turn back, so the loop always ends.
    while (state.TurnSide == Side::Computer && state.GamePhase == Phase::PlayerShot) {
        game.SetTurnMarker(Side::Player);
        state.GameSavable = 0;
        ShowMessageCode(game, Msg::ComputerThinking);
        PauseWait(game);
        state.TurnSide = Side::Player;

        const Square target = ChooseComputerTarget(game);
        game.Ui().ComputerTargetChosen(target);
        state.Computer().LastShot = Square{target.Column, target.Row};
        ShowBlockNumber(game, Side::Player, target);
        MoveHover(game, Side::Player, target);

        const ShotRule* rule =
            InField(target) ? FindRule(state.Player().Field.At(target)) : nullptr;
        if (rule != nullptr && !ComputerShot(game, target, *rule)) {
            // A finished game may be saved like any other position.
            state.GameSavable = 1;
            return;
        }
        state.Player().ExtraShots = static_cast<std::uint8_t>(SalvoShots(game, Side::Player));
        state.GameSavable = 1;
    }
}

}  // namespace marevold
