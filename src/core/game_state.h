// The state of one game: both battlefields, the object tables, the placement state, the
// phase, whose turn it is, the counters and the state of the special effects. Field widths
// follow the saved-game record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "core/cell_codes.h"
#include "core/geometry.h"

namespace marevold {

// A 15 x 15 battlefield, stored column by column: square (c, r) at c * 15 + r.
struct Field {
    std::array<CellCode, kFieldSize * kFieldSize> Cells{};

    CellCode& At(int column, int row) {
        return Cells[static_cast<size_t>(FieldIndex(column, row))];
    }
    CellCode At(int column, int row) const {
        return Cells[static_cast<size_t>(FieldIndex(column, row))];
    }
    CellCode& At(Square s) { return At(s.Column, s.Row); }
    CellCode At(Square s) const { return At(s.Column, s.Row); }
    void Fill(CellCode code) { Cells.fill(code); }
    friend bool operator==(const Field&, const Field&) = default;
};

// Squares of the 22 objects of one side, part 1 first. Slots beyond an object's size are
// meaningless.
struct ObjectTable {
    std::array<std::array<Square, kMaxParts>, kObjectCount> Parts{};

    // Part p (1..5) of object n (1..22).
    Square& Part(int objectNo, int partNo) {
        return Parts[static_cast<size_t>(objectNo - 1)][static_cast<size_t>(partNo - 1)];
    }
    const Square& Part(int objectNo, int partNo) const {
        return Parts[static_cast<size_t>(objectNo - 1)][static_cast<size_t>(partNo - 1)];
    }
    // Whether the square is one of the ObjectSize(n) squares of object n.
    bool HasSquare(int objectNo, Square s) const;
    // The object (1..22) owning the square among objects first..last, or 0.
    int ObjectAt(Square s, int first = 1, int last = kObjectCount) const;
    friend bool operator==(const ObjectTable&, const ObjectTable&) = default;
};

// What the game waits for; stored as a byte in a saved game.
enum class Phase : std::uint8_t {
    Placement = 1,     // the player places his fleet
    PlayerShot = 2,    // the battle: the player's shot
    GiveUpShip = 3,    // a mine: the player gives up one of his ships
    RadarChoice = 4,   // an anti-radar: the player chooses a block to look into
    StrikeChoice = 5,  // a base: the player chooses a block to destroy
    Over = 10,
};

// What each side has of its own: its field and what the other side has seen of it, its
// objects, its counters, its last shot and the state of its special objects' effects.
struct SideState {
    marevold::Field Field;
    // The field's codes as they were last drawn (a saved game keeps them).
    marevold::Field FieldShown;
    ObjectTable Objects;
    Square LastShot;  // the side's last shot, at the other side's field
    std::uint8_t CrossAlive = 1;
    // The side's anti-radar effect: the block it looks into on the other side's field, and
    // whether that block is known to hold no whole part any more.
    std::uint8_t RadarShown = 0;
    Square RadarArea;
    std::uint8_t Moves = 0;  // shots fired
    std::uint8_t Remaining = kObjectCount;
    std::uint8_t ExtraShots = 0;  // the salvo still due to the side
    friend bool operator==(const SideState&, const SideState&) = default;
};

struct GameState {
    std::array<SideState, 2> Sides;
    std::array<std::array<CellCode, 5>, 5> ProjectGrid{};  // [i][j], i = column offset + 2
    std::uint8_t PlaceKind = 1;
    std::uint8_t PlaceKindIndex = 1;
    std::uint8_t ProjectModification = 1;
    std::array<std::uint8_t, 4> ProjectBounds{};  // smallest i, smallest j, largest i, largest j
    std::uint8_t PlaceObjectNo = 1;
    std::uint8_t PlacePartNo = 1;
    std::int32_t ProjectRotation = 0;
    Square LastPointedSquare;
    std::uint8_t PlacementFits = 0;
    Side TurnSide = Side::Player;  // the side to fire next
    Phase GamePhase = Phase::Placement;
    Square PlayerPointedArea;
    std::uint8_t GameSavable = 1;
    std::uint8_t ScoredLevel = 0;
    std::uint16_t GameId = 0;
    std::string StatusText;  // the last status message, UTF-8

    SideState& Of(Side s) { return Sides[static_cast<size_t>(SideIndex(s))]; }
    const SideState& Of(Side s) const { return Sides[static_cast<size_t>(SideIndex(s))]; }
    SideState& Player() { return Of(Side::Player); }
    const SideState& Player() const { return Of(Side::Player); }
    SideState& Computer() { return Of(Side::Computer); }
    const SideState& Computer() const { return Of(Side::Computer); }
};

// The initial values of a new game. The object tables are not cleared.
void ResetGameState(GameState& state, bool separation);

// Moves PlaceKind / PlaceKindIndex / PlaceObjectNo on after an object has been placed.
void AdvancePlacement(GameState& state);

}  // namespace marevold
