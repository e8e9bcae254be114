/*
 * Applies the battle's special effects to one side's field and object table: it counts and marks
 * destroyed objects, counts the radar's 3 x 3 block, and carries out the base strike, a plane
 * crash's fire zone, the loss of mines with a bomber and the end of the game. CountNewlyDestroyed,
 * StrikeArea and PlaneCrash each edit a copy of the side's Field and write it back once they
 * finish. Texts meant for the log are left in game.Battle (LastDestroyedSquares, CrashMisses,
 * CrashWounds), where CrashLogText and other callers read them. The count of the cross's whole
 * parts drives both EffectsAllowed and SalvoShots.
 */
#include "battle/effects.h"

#include <array>

#include "battle/battle_support.h"
#include "core/field_view.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "players/statistics.h"
#include "players/users_file.h"

namespace marevold {

namespace {

// The text of an empty square list. CloseList and CountNewlyDestroyed use it, and it is the
// starting value of LastDestroyedSquares.
constexpr const char* kNoneText = "отсутствуют.";
constexpr int kCrossCentrePart = 3;
// How many leading characters of the destroyed-squares text CrashLogText keeps.
constexpr size_t kCrashListLength = 50;

// The pictures of a crashing plane, each shown for the long pause.
constexpr std::array<CellCode, 3> kPlaneFall = {kPlaneWhole, kPlaneWounded, kPlaneKilled};
// How many lit and unlit alternations FlashSquare and PlaneAnimation show.
constexpr int kBlinks = 3;

// The short and the long pause of the animations; shorter still when the player wants no pauses.
double ShortPause(const Game& game) {
    return game.Settings.PauseLength > 0 ? 0.5 : 0.1;
}
double LongPause(const Game& game) {
    return game.Settings.PauseLength > 0 ? 1.0 : 0.2;
}

// The square of part partNo of the side's object objectNo, read from that side's object table.
Square PartSquare(const Game& game, Side side, int objectNo, int partNo) {
    return game.State.Of(side).Objects.Part(objectNo, partNo);
}

// True only when the shot square belongs to this object and every part holds exactly kWounded. A
// shot elsewhere returns false even if the object is already down.
bool KilledByShot(const Game& game, Square shot, Side side, int objectNo) {
    return game.State.Of(side).Objects.HasSquare(objectNo, shot) &&
           ObjectAllHold(game, side, objectNo, kWounded);
}

// A part off the field counts as not wounded, so such an object is never reported as destroyed.
bool AllPartsWounded(const Field& field, const ObjectTable& objects, int objectNo) {
    for (int p = 1; p <= ObjectSize(objectNo); ++p) {
        const Square sq = objects.Part(objectNo, p);
        if (!InField(sq) || !IsWoundedCode(field.At(sq))) return false;
    }
    return true;
}

// A list of squares being collected: "(" then "Б7, " per square; closed by ")." or "отсутствуют.".
void CloseList(std::string& list) {
    const std::string separator = ", ";
    if (list.size() > 1 && list.ends_with(separator))
        list.replace(list.size() - separator.size(), separator.size(), ").");
    else
        list = kNoneText;
}

}  // namespace

// Only squares holding exactly kWhole count; wounded parts and parts off the field do not.
int CrossWholeParts(const Game& game, Side side) {
    const Field& field = game.State.Of(side).Field;
    int whole = 0;
    for (int p = 1; p <= ObjectSize(kCrossObject); ++p) {
        const Square sq = PartSquare(game, side, kCrossObject, p);
        if (InField(sq) && field.At(sq) == kWhole) ++whole;
    }
    return whole;
}

bool IsCrossSquare(const Game& game, Side side, Square square) {
    return game.State.Of(side).Objects.HasSquare(kCrossObject, square);
}

void CheckCrossCentre(Game& game, Side side) {
    Field& field = game.State.Of(side).Field;
    const Square centre = PartSquare(game, side, kCrossObject, kCrossCentrePart);
    // Nothing happens unless the centre square holds exactly kWounded.
    if (!InField(centre) || field.At(centre) != kWounded) return;
    // A hit on the centre brings the whole cross down at once.
    for (int p = 1; p <= ObjectSize(kCrossObject); ++p) {
        const Square sq = PartSquare(game, side, kCrossObject, p);
        if (InField(sq)) field.At(sq) = kWounded;
    }
    game.State.Of(side).CrossAlive = 0;
}

bool HasShipToGiveUp(const Game& game, Side side) {
    for (int n = kFirstShipObject; n <= kLastShipObject; ++n)
        if (ObjectAllHold(game, side, n, kWhole)) return true;
    return false;
}

bool MineFails(Game& game) {
    // With MineFailureProbability 30, draws 1..30 make the mine fail. With 0, it never fails.
    const int draw = game.Random(100) + 1;
    return draw <= game.Settings.MineFailureProbability;
}

bool BaseKilledByShot(const Game& game, Square shot, Side side) {
    return KilledByShot(game, shot, side, kBaseObject);
}

bool CarrierKilledByShot(const Game& game, Square shot, Side side) {
    return KilledByShot(game, shot, side, kCarrierObject);
}

int CountNewlyDestroyed(Game& game, Side side) {
    GameState& state = game.State;
    const ObjectTable& objects = state.Of(side).Objects;
    // Every object is checked and marked on this copy, which replaces the side's field only at the
    // end.
    Field field = state.Of(side).Field;
    // Each destroyed object overwrites this text, so it ends with the squares of the
    // highest-numbered object found, not all of them.
    game.Battle.LastDestroyedSquares = kNoneText;
    std::string list;
    int count = 0;
    for (int n = 1; n <= kObjectCount; ++n) {
        if (!AllPartsWounded(field, objects, n)) continue;
        ++count;
        // Each entry is a space, the quoted name, its squares and a comma. The last comma becomes
        // the closing full stop below.
        list +=
            std::string(" \"") + ObjectKind(n).Name + "\" " + ObjectSquareList(objects, n) + ",";
        if (n == kCrossObject) state.Of(side).CrossAlive = 0;
        for (int p = 1; p <= ObjectSize(n); ++p) {
            CellCode& code = field.At(objects.Part(n, p));
            // Each part of a destroyed object is turned into its killed code through KilledOf.
            code = KilledOf(code);
        }
        game.Battle.LastDestroyedSquares = "(" + JoinedSquares(objects, n) + ").";
    }
    state.Of(side).Field = field;
    if (count > 0) game.Ui().PlayWave(Wave::Destroyed);

    // The flag is reset after one logged list, so a later count logs nothing unless it is set
    // again.
    if (game.Battle.ListDestroyedInArea) {
        if (count > 0)
            list.back() = '.';
        else
            list = kNoneText;
        LogEvent(game, "Информация. Суда и объекты, попавшие в квадрат: " + list);
        game.Battle.ListDestroyedInArea = false;
    }
    return count;
}

// The block is the corner plus two columns and two rows. A corner at column 4, row 7 covers
// columns 4..6 and rows 7..9. An unset area gives {0, 0}.
std::pair<int, int> RadarCount(const Game& game, Side side) {
    const Square area = game.State.Of(Opponent(side)).RadarArea;
    if (!area.IsSet()) return {0, 0};
    const Field& field = game.State.Of(side).Field;
    const ObjectTable& objects = game.State.Of(side).Objects;
    int parts = 0;
    int holders = 0;
    for (int n = 1; n <= kObjectCount; ++n) {
        int inArea = 0;
        for (int p = 1; p <= ObjectSize(n); ++p) {
            const Square sq = objects.Part(n, p);
            // Only parts whose code is a whole code are counted.
            if (!InField(sq) || !IsWholeCode(field.At(sq))) continue;
            if (sq.Column >= area.Column && sq.Column <= area.Column + 2 && sq.Row >= area.Row &&
                sq.Row <= area.Row + 2)
                ++inArea;
        }
        parts += inArea;
        // A ship with two whole parts in the block adds 2 to parts but only 1 to holders.
        if (inArea > 0) ++holders;
    }
    return {parts, holders};
}

void RadarRecheck(Game& game, Side side) {
    if (!game.State.Of(Opponent(side)).RadarArea.IsSet()) return;
    // An area with no whole part left is known to be empty and gets dotted over.
    if (RadarCount(game, side).first == 0) game.State.Of(Opponent(side)).RadarShown = 1;
}

// Every field square of the 3 x 3 block is handled. Free squares become misses, and bombers, mines
// and radars become their wounded codes. Any square of a ship among objects 1..kLastShipObject
// wounds that whole ship. The copy is written back after the block.
void StrikeArea(Game& game, Side side, Square corner) {
    const ObjectTable& objects = game.State.Of(side).Objects;
    Field field = game.State.Of(side).Field;
    ForEachInBlock(corner, [&](Square sq) {
        if (!InField(sq)) return;
        CellCode& code = field.At(sq);
        switch (code) {
            case kDotOcean:
            case kOcean:
                code = kMissOcean;
                game.Ui().PlayWave(Wave::Ocean);
                break;
            case kDotLand:
            case kLand:
                code = kMissLand;
                game.Ui().PlayWave(Wave::Land);
                break;
            case kWholeBomber:
            case kWholeMine:
            case kWholeRadar:
                code = WoundedOf(code);
                game.Ui().PlayWave(Wave::Hit);
                break;
            case kWounded:
            case kWhole: {
                game.Ui().PlayWave(Wave::Hit);
                // One square of an object in the area is enough: the whole object goes down.
                const int owner = objects.ObjectAt(sq, 1, kLastShipObject);
                // No ship owns the square, so only this square is wounded.
                if (owner == 0) {
                    code = kWounded;
                    break;
                }
                for (int p = 1; p <= ObjectSize(owner); ++p) {
                    const Square part = objects.Part(owner, p);
                    if (InField(part)) field.At(part) = kWounded;
                }
                break;
            }
            default:
                break;
        }
    });
    game.State.Of(side).Field = field;
}

// The centre square is always tried; each other square around it is tried only when the draw gives
// 1. Both lists restart from "(" on every call and are closed by CloseList.
void PlaneCrash(Game& game, Side side, Square centre) {
    const ObjectTable& objects = game.State.Of(side).Objects;
    const bool separation = game.Settings.SeparationOption != 0;
    Field field = game.State.Of(side).Field;
    std::string& misses = game.Battle.CrashMisses;
    std::string& wounds = game.Battle.CrashWounds;
    misses = "(";
    wounds = "(";
    ForEachAround(centre, [&](Square sq) {
        if (!InField(sq)) return;
        const bool drawn = game.Random(2) == 1;
        if (!drawn && sq != centre) return;
        CellCode& code = field.At(sq);
        if (code == kDotOcean || code == kOcean) {
            code = kMissOcean;
            game.Ui().PlayWave(Wave::Ocean);
            // Under separation each miss carries a tag that tells an ocean square from a land
            // square.
            misses += SquareName(sq) + (separation ? " [о], " : ", ");
        } else if (code == kDotLand || code == kLand) {
            code = kMissLand;
            game.Ui().PlayWave(Wave::Land);
            misses += SquareName(sq) + (separation ? " [с], " : ", ");
        } else if (code == kWhole && objects.ObjectAt(sq, kCrossObject, kBaseObject) == 0) {
            // The cross, the carrier and the base are armoured against the fire.
            code = kWounded;
            game.Ui().PlayWave(Wave::Hit);
            wounds += SquareName(sq) + ", ";
        }
    });
    CloseList(misses);
    CloseList(wounds);
    game.State.Of(side).Field = field;
}

void FlashSquare(Game& game, Square square, Side side) {
    if (!InField(square)) return;
    game.Ui().PlayWave(Wave::Flash);
    const CellCode code = game.State.Of(side).Field.At(square);
    // The lit picture is the next code after the square's own, or kLitWhole for a wounded square.
    const CellCode lit = code == kWounded ? kLitWhole : CellCode(code + 1);
    const double pause = ShortPause(game);
    for (int blink = 1; blink <= kBlinks; ++blink) {
        PaintSquare(game, side, square, lit);
        Wait(game, pause);
        PaintSquare(game, side, square, code);
        // The last blink ends on the square's own code with no pause after it.
        if (blink < kBlinks) Wait(game, pause);
    }
}

// The three crash pictures are shown one after another, then the killed plane blinks. After that
// the square is marked and the side's field is redrawn.
void PlaneAnimation(Game& game, Side side, Square square) {
    if (!InField(square)) return;
    for (CellCode image : kPlaneFall) {
        PaintSquare(game, side, square, image);
        Wait(game, LongPause(game));
    }
    for (int blink = 1; blink <= kBlinks; ++blink) {
        PaintSquare(game, side, square, kPlaneLit);
        Wait(game, ShortPause(game));
        PaintSquare(game, side, square, kPlaneKilled);
        Wait(game, ShortPause(game));
    }
    MarkForRedraw(game, square);
    RedrawField(game, side, false);
}

void Wait(Game& game, double seconds) {
    game.Ui().Wait(seconds);
}

// Both fields are disabled first, so no further click reaches the battle while the result is
// recorded.
void StopBattle(Game& game, Side winner) {
    game.SetFieldEnabled(Side::Player, false);
    game.SetFieldEnabled(Side::Computer, false);
    game.Ui().ResetSoundEffects();
    game.Ui().PlayWave(winner == Side::Player ? Wave::PlayerWon : Wave::ComputerWon);
    game.State.GamePhase = Phase::Over;
    // The end of the game uncovers the computer's fleet.
    RedrawField(game, Side::Computer, true);
    // The connected user's statistics, then this game's identifier leaves his list.
    RecordGameResult(game);
    ForgetGameId(game);
}

void FinishGame(Game& game, Side winner) {
    StopBattle(game, winner);
    ShowMessageCode(game, winner == Side::Player ? Msg::PlayerWon : Msg::ComputerWon);
}

// Effects work when the cross is whole or fully wounded. A cross with 0 or all parts whole allows
// them; 3 whole parts does not.
bool EffectsAllowed(const Game& game, Side shooter) {
    const int whole = CrossWholeParts(game, shooter);
    return whole == 0 || whole == ObjectSize(kCrossObject);
}

// Example: 4 whole parts give 3 salvo shots, 2 give 1, and 1 or a whole cross gives 0.
int SalvoShots(const Game& game, Side side) {
    const int whole = CrossWholeParts(game, side);
    return whole >= 2 && whole <= 4 ? whole - 1 : 0;
}

// This edits the side's real field directly. Only the first part of each mine is checked, and only
// a kWholeMine there is changed.
std::string DestroyMinesOf(Game& game, Side side) {
    Field& field = game.State.Of(side).Field;
    std::string list = "(";
    for (int n = kFirstMineObject; n <= kLastMineObject; ++n) {
        const Square sq = PartSquare(game, side, n, 1);
        if (!InField(sq) || field.At(sq) != kWholeMine) continue;
        field.At(sq) = kWoundedMine;
        list += SquareName(sq) + ", ";
    }
    CloseList(list);
    return list;
}

// The destroyed-squares text is cut to kCrashListLength characters, while both crash lists go in
// whole.
std::string CrashLogText(const Game& game, const std::string& destroyedAfterCrash) {
    return "Информация. При крушении самолета образованы зоны пожаров. Промахи: " +
           game.Battle.CrashMisses + " Ранения судов: " + game.Battle.CrashWounds +
           " Уничтоженные палубы судов: " + FirstCharacters(destroyedAfterCrash, kCrashListLength);
}

}  // namespace marevold
