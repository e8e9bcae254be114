/*
 * Checks a self-play battle against the rules that must hold whatever the two sides do. Capture
 * must run first: it records each side's object table, the three codes of every object's family
 * and the object owning each square, and it rejects fleets that leave the field, carry foreign
 * codes or touch. Check then runs CheckSide for the player and then the computer. CheckSide
 * compares the tables byte for byte and rereads only the squares changed since the last sound
 * field, updating the destroyed-part counts and the alive count as it goes. Check then tests the
 * shot, move, phase, turn and salvo counters.
 */
#include "cli/selfplay_invariants.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "core/field_masks.h"

namespace marevold {

namespace {

// One shot per square of the field at most: with 15 columns and 15 rows this is 225, the figure
// the error text in Check prints.
constexpr int kMaxShots = kFieldSize * kFieldSize;

std::string SideName(Side side) {
    return side == Side::Player ? "игрока" : "компьютера";
}

// Places an error message on a board: the side's field and the square's name.
std::string Where(Side side, Square square) {
    return "поле " + SideName(side) + ", " + SquareName(square);
}

// The phases Check accepts during a battle; any other value is reported as an error.
bool IsLegalBattlePhase(Phase phase) {
    return phase == Phase::PlayerShot || phase == Phase::GiveUpShip ||
           phase == Phase::RadarChoice || phase == Phase::StrikeChoice || phase == Phase::Over;
}

}  // namespace

// The family is built from the object's kind: the whole code, its wounded form, and the destroyed
// form of that wounded code. A code equal to any of the three passes.
bool InFamilyOf(int objectNo, CellCode code) {
    const CellCode whole = KindWholeCode(ObjectKind(objectNo).Kind);
    const CellCode wounded = WoundedOf(whole);
    return code == whole || code == wounded || code == KilledOf(wounded);
}

// Must run before Check. It rebuilds families_, copies both object tables and the square owners,
// and resets sides_ so that the next CheckSide reads each field whole. It returns at the first
// error, so when the player's fleet fails, the computer's side is left uncaptured.
std::string FleetLayout::Capture(const GameState& state) {
    for (int n = 1; n <= kObjectCount; ++n) {
        const CellCode whole = KindWholeCode(ObjectKind(n).Kind);
        families_[static_cast<size_t>(n)] = {whole, WoundedOf(whole), KilledOf(WoundedOf(whole))};
    }
    for (Side side : {Side::Player, Side::Computer}) {
        const size_t s = static_cast<size_t>(SideIndex(side));
        objects_[s] = state.Of(side).Objects;
        owner_[s].fill(0);
        sides_[s] = SideCheck{};
        const Field& field = state.Of(side).Field;
        for (int n = 1; n <= kObjectCount; ++n) {
            for (int p = 1; p <= ObjectSize(n); ++p) {
                const Square square = objects_[s].Part(n, p);
                if (!InField(square))
                    return "объект " + std::to_string(n) + " " + SideName(side) + " вне поля";
                if (!InFamilyOf(n, field.At(square)))
                    return "объект " + std::to_string(n) + ": чужой код " +
                           std::to_string(field.At(square)) + ", " + Where(side, square);
                // Marks the object as the owner of this square; CheckSquare later expects every
                // unowned square to hold an empty code.
                owner_[s][static_cast<size_t>(FieldIndex(square))] = n;
            }
        }
        // Two objects touch when squares of both lie within one square of each other.
        for (int n = 1; n <= kObjectCount; ++n) {
            for (int p = 1; p <= ObjectSize(n); ++p) {
                const Square a = objects_[s].Part(n, p);
                // Each pair is tried once, with m above n. The test is a distance of at most one
                // in both column and row, so it catches diagonal contact and also two objects on
                // the same square.
                for (int m = n + 1; m <= kObjectCount; ++m) {
                    for (int q = 1; q <= ObjectSize(m); ++q) {
                        const Square b = objects_[s].Part(m, q);
                        if (std::abs(a.Column - b.Column) <= 1 && std::abs(a.Row - b.Row) <= 1)
                            return "объекты " + std::to_string(n) + " и " + std::to_string(m) +
                                   " соприкасаются, " + Where(side, a);
                    }
                }
            }
        }
    }
    return {};
}

std::string FleetLayout::CheckSquare(Side side, int index, CellCode code) const {
    const size_t s = static_cast<size_t>(SideIndex(side));
    // Indexes run column by column: with 15 squares to a column, index 17 is column 1, row 2.
    const int column = index / kFieldSize;
    const int row = index % kFieldSize;
    const int owner = owner_[s][static_cast<size_t>(index)];
    if (!IsStoredCode(code))
        return "недопустимый код " + std::to_string(code) + ", " + Where(side, {column, row});
    // A square owned by no object may hold only an empty code.
    if (owner == 0 && !IsEmptyCode(code))
        return "код части " + std::to_string(code) + " вне объектов, " + Where(side, {column, row});
    // For owner 0 this reads the zeroed entry at index 0, which the next test uses only when owner
    // is not 0.
    const auto& family = families_[static_cast<size_t>(owner)];
    if (owner != 0 && code != family[0] && code != family[1] && code != family[2])
        return "объект " + std::to_string(owner) + ": чужой код " + std::to_string(code) + ", " +
               Where(side, {column, row});
    return {};
}

// Only the squares that changed since the last sound field are checked again; the others
// passed then and still hold the same codes. The destroyed parts of each object are counted
// the same way, so the whole field is as checked as if it were read anew.
std::string FleetLayout::CheckSide(const GameState& state, Side side) {
    const size_t s = static_cast<size_t>(SideIndex(side));
    // The tables are plain bytes: compared as such, at every event.
    static_assert(std::has_unique_object_representations_v<ObjectTable>);
    // The static_assert rules out padding bits, so byte equality is value equality. Objects never
    // move in battle, so any difference is an error.
    if (std::memcmp(&state.Of(side).Objects, &objects_[s], sizeof(ObjectTable)) != 0)
        return "таблица объектов " + SideName(side) + " изменилась в бою";
    const Field& field = state.Of(side).Field;
    SideCheck& last = sides_[s];
    // When the field equals the last sound one, nothing is reread; only the remaining counter
    // below is compared with the stored alive count.
    if (!last.Known || !(field == last.Cells)) {
        // These are working copies. last is updated only after the whole field passes, so a failed
        // check keeps the previous sound field as the base for the next one.
        std::array<int, kObjectCount + 1> killedParts = last.KilledParts;
        std::uint32_t touched = 0;  // the owners of the squares read again, one bit each
        std::string error;
        // Each square read again is checked, and its owner's destroyed parts counted anew.
        const auto checkSquare = [&](int i) {
            const size_t index = static_cast<size_t>(i);
            const CellCode code = field.Cells[index];
            const CellCode before = last.Cells.Cells[index];
            error = CheckSquare(side, i, code);
            if (!error.empty()) return false;
            const size_t owner = static_cast<size_t>(owner_[s][index]);
            if (owner == 0) return true;
            // One bit per object number, so object numbers must stay below 32.
            touched |= std::uint32_t{1} << owner;
            // A square that was destroyed and still is cancels out: minus one for the old code,
            // plus one for the new. Before the first sound field there is no old count to undo.
            if (last.Known && IsKilledCode(before)) --killedParts[owner];
            if (IsKilledCode(code)) ++killedParts[owner];
            return true;
        };
        if (last.Known) {
            // Only the squares whose codes changed since the last sound field.
            if (!EachChangedSquare(ChangedSquares(field, last.Cells), checkSquare)) return error;
        } else {
            for (int i = 0; i < kFieldSize * kFieldSize; ++i)
                if (!checkSquare(i)) return error;
        }
        // The objects none of whose squares changed are as sound as before.
        int alive = last.Known ? last.Alive : kObjectCount;
        for (int n = 1; n <= kObjectCount; ++n) {
            if ((touched >> n & 1u) == 0) continue;
            const int killed = killedParts[static_cast<size_t>(n)];
            // A partly destroyed object is an error: for an object of size 3, counts of 0 or 3
            // pass, while 1 or 2 fail.
            if (killed != 0 && killed != ObjectSize(n))
                return "объект " + std::to_string(n) + " " + SideName(side) +
                       " уничтожен не целиком";
            const bool wasAlive = !last.Known || last.KilledParts[static_cast<size_t>(n)] == 0;
            // Only the change in status moves the count. An object going from 0 destroyed parts to
            // all of them adds 0 and subtracts 1, so an alive count of 22 becomes 21. An unchanged
            // status adds nothing.
            alive += (killed == 0 ? 1 : 0) - (wasAlive ? 1 : 0);
        }
        last.Known = true;
        last.Cells = field;
        last.KilledParts = killedParts;
        last.Alive = alive;
    }
    const int remaining = state.Of(side).Remaining;
    // Runs whether or not the field changed, because the counter can go wrong without any square
    // changing.
    if (remaining != last.Alive)
        return "осталось объектов " + SideName(side) + ": счётчик " + std::to_string(remaining) +
               ", на поле " + std::to_string(last.Alive);
    return {};
}

// The fleets are checked first, the player before the computer, and the first error found is
// returned. Capture must already have run on this battle.
std::string FleetLayout::Check(const GameState& state, const ShotCounts& shots) {
    for (Side side : {Side::Player, Side::Computer})
        if (std::string error = CheckSide(state, side); !error.empty()) return error;
    if (shots.Player > kMaxShots || shots.Computer > kMaxShots)
        return "больше 225 выстрелов одной стороны: игрок " + std::to_string(shots.Player) +
               ", компьютер " + std::to_string(shots.Computer);
    // The counters are bytes, so shots are compared modulo 256. Since at most 225 shots were just
    // enforced, the two values must match exactly.
    if (state.Player().Moves != shots.Player % 256)
        return "ходов игрока: счётчик " + std::to_string(state.Player().Moves) + ", выстрелов " +
               std::to_string(shots.Player);
    if (state.Computer().Moves != shots.Computer % 256)
        return "ходов компьютера: счётчик " + std::to_string(state.Computer().Moves) +
               ", выстрелов " + std::to_string(shots.Computer);
    if (!IsLegalBattlePhase(state.GamePhase))
        return "недопустимый этап игры " + std::to_string(static_cast<int>(state.GamePhase));
    // An enum value outside the two sides fails here.
    if (state.TurnSide != Side::Player && state.TurnSide != Side::Computer)
        return "недопустимая очередь хода " + std::to_string(static_cast<int>(state.TurnSide));
    // A salvo is at most three shots: a cross with four whole parts of five.
    if (state.Player().ExtraShots > 3 || state.Computer().ExtraShots > 3)
        return "недопустимый залп: игрок " + std::to_string(state.Player().ExtraShots) +
               ", компьютер " + std::to_string(state.Computer().ExtraShots);
    return {};
}

}  // namespace marevold
