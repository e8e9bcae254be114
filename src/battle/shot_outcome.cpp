/*
 * Carries out the steps of one shot that are the same for either side, with the target always the
 * shooter's opponent. BeginShot runs first: it counts the move, spends a salvo shot, writes the
 * rule's new code into the target's square and returns whether effects may run. The caller then
 * applies HitCrossOrPart, BomberEffect or CrashPlane as the square demands, each writing into the
 * shared ShotReport. It ends with SettleShot and, while the target has something left, ReportShot.
 * Several steps set TurnSide, so the last one to set it decides who fires next.
 */
#include "battle/shot_outcome.h"

#include <cstdint>

#include "battle/effects.h"
#include "core/field_info.h"
#include "core/field_view.h"
#include "core/game_log.h"
#include "core/messages.h"

namespace marevold {

namespace {

// FirstCharacters cuts the list of squares a crash destroyed to this length before it is kept in
// DestroyedByCrash.
constexpr size_t kCrashListLength = 50;

}  // namespace

bool BeginShot(Game& game, Side shooter, Square square, const ShotRule& rule, ShotReport& report) {
    GameState& state = game.State;
    const Side target = Opponent(shooter);
    // CheckReport later reads these eight-bit counters as the number of shots each side has fired.
    std::uint8_t& moves = state.Of(shooter).Moves;
    moves = static_cast<std::uint8_t>(moves + 1);
    RefreshFieldInfo(game);
    if (LogIsOn(game))
        LogEvent(game, std::string(kMoveRecord[shooter]) + SquareName(square) + " [" +
                           BlockText(square) + "].");
    // A running salvo keeps the turn with the shooter; so does any hit once no salvo is left.
    std::uint8_t& extraShots = state.Of(shooter).ExtraShots;
    // With ExtraShots 3 this shot leaves 2 and keeps the turn; a count of 1 is left as it is and
    // does not keep the turn here.
    if (extraShots > 1) {
        extraShots = static_cast<std::uint8_t>(extraShots - 1);
        state.TurnSide = shooter;
    }
    // A hit keeps the turn only when neither side has salvo shots waiting. A hit while the target
    // still holds 2 extra shots does not keep the turn here.
    if (IsWholeCode(rule.Code) && extraShots == 0 && state.Of(target).ExtraShots == 0)
        state.TurnSide = shooter;

    const bool effects = EffectsAllowed(game, shooter);
    report.Message = rule.Message;
    CellCode& cell = state.Of(target).Field.At(square);
    // With FlashFirst the sound and the blink come before the square takes its new code. For
    // kWhole no sound plays here, because HitCrossOrPart chooses between the hit and the cross
    // sound.
    if (rule.FlashFirst) {
        game.Ui().PlayWave(rule.Sound);
        FlashSquare(game, square, target);
        cell = rule.NewCode;
    } else {
        cell = rule.NewCode;
        // A plain part sounds once the cross has been looked at.
        if (rule.Code != kWhole) game.Ui().PlayWave(rule.Sound);
    }
    return effects;
}

void HitCrossOrPart(Game& game, Side shooter, Square square, bool effects, ShotReport& report) {
    GameState& state = game.State;
    const Side target = Opponent(shooter);
    // A plain part keeps the message BeginShot took from the rule.
    if (!IsCrossSquare(game, target, square)) {
        game.Ui().PlayWave(Wave::Hit);
        return;
    }
    game.Ui().PlayWave(Wave::CrossHit);
    FlashSquare(game, square, target);
    CheckCrossCentre(game, target);
    // CrossAlive of 1 after CheckCrossCentre means the cross still stands. The in-salvo wording is
    // used when effects are not allowed.
    if (state.Of(target).CrossAlive == 1) {
        // A wounded cross hands the turn to its owner, unless a salvo is still running.
        report.Message = effects ? kCrossWounded[shooter] : kCrossWoundedInSalvo[shooter];
        if (state.Of(shooter).ExtraShots == 0) state.TurnSide = target;
    } else {
        report.Message = kCrossDestroyed[shooter];
        // A destroyed cross keeps the turn with the shooter, whatever BeginShot decided.
        state.TurnSide = shooter;
    }
}

void BomberEffect(Game& game, Side shooter, ShotReport& report) {
    // The returned squares are logged by ReportShot only while the message is still kBomberEffect.
    report.MineList = DestroyMinesOf(game, Opponent(shooter));
    report.Message = kBomberEffect[shooter];
}

bool CrashPlane(Game& game, Side shooter, ShotReport& report) {
    GameState& state = game.State;
    const Side target = Opponent(shooter);
    // The target is settled first, so destroying its last piece wins the game before any plane
    // crashes.
    SettleField(game, target);
    ShowMessageCode(game, kCarrierDestroyed[shooter]);
    PauseWait(game);
    if (state.Of(target).Remaining == 0) {
        FinishGame(game, shooter);
        return false;
    }
    // The column is drawn before the row, so the same seed gives the same crash square.
    const int column = game.Random(kFieldSize);
    const int row = game.Random(kFieldSize);
    const Square square{column, row};
    ShowBlockNumber(game, shooter, square);
    MoveHover(game, shooter, square);
    game.SetTurnMarker(shooter);
    PlaneAnimation(game, shooter, {column, row});
    PlaneCrash(game, shooter, {column, row});

    SettleField(game, shooter);
    report.DestroyedByCrash = FirstCharacters(game.Battle.LastDestroyedSquares, kCrashListLength);
    // The crash can wipe out the shooter's own last pieces, and then the target wins.
    if (state.Of(shooter).Remaining == 0) {
        ShowMessageCode(game, kPlaneCrashed[shooter]);
        PauseWait(game);
        FinishGame(game, target);
        return false;
    }
    report.Message = kPlaneCrashed[shooter];
    return true;
}

void SettleShot(Game& game, Side shooter, ShotReport& report) {
    const int destroyed = SettleField(game, Opponent(shooter));
    // Message ShipWounded with one object destroyed becomes ShipDestroyed. Two destroyed objects,
    // or any other message, leave it unchanged.
    if (destroyed == 1 && report.Message == kShipWounded[shooter])
        report.Message = kShipDestroyed[shooter];
}

void ReportShot(Game& game, Side shooter, const ShotReport& report) {
    ShowMessageCode(game, report.Message);
    PauseWait(game);
    if (report.Message == kBomberEffect[shooter])
        LogEvent(game, "Информация. Расположение уничтоженных мин: " + report.MineList);
    if (report.Message == kPlaneCrashed[shooter])
        LogEvent(game, CrashLogText(game, report.DestroyedByCrash));
}

}  // namespace marevold
