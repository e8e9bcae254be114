// What must hold at every moment of a battle, whatever the two sides do. The self-play
// simulator checks it after every shot, effect and turn.
#pragma once

#include <array>
#include <string>

#include "core/game_state.h"

namespace marevold {

// The shots each side has fired so far, counted by the simulator itself.
struct ShotCounts {
    int Player = 0;
    int Computer = 0;
};

// The object tables as the battle began, with the owner of every square. Objects never move
// during a battle, so the tables are checked once and then only compared. Each field is kept
// as last found sound, so that a check reads again only the squares that changed.
class FleetLayout {
  public:
    // Empty when both fleets are sound: every object has its squares inside the field, the
    // parts hold codes of the object's family, no two objects share or touch a square.
    std::string Capture(const GameState& state);

    // Empty when the state agrees with the fleets and the counters:
    // - every square holds a stored code; a square of an object holds a code of its family,
    //   every other square an empty one;
    // - an object is destroyed whole or not at all, and the remaining counts equal the objects
    //   not destroyed;
    // - the move counters equal the shots fired (the counters are bytes), at most 225 a side;
    // - the object tables are those of the battle's start;
    // - the phase, the turn and the salvo counters hold values of the battle.
    std::string Check(const GameState& state, const ShotCounts& shots);

  private:
    // A side's field as last found sound, with the destroyed parts of each object on it.
    struct SideCheck {
        bool Known = false;
        Field Cells;
        std::array<int, kObjectCount + 1> KilledParts{};
        int Alive = 0;
    };
    std::string CheckSide(const GameState& state, Side side);
    std::string CheckSquare(Side side, int index, CellCode code) const;

    // The whole, wounded and destroyed codes of each object's family, by object number.
    std::array<std::array<CellCode, 3>, kObjectCount + 1> families_{};
    std::array<ObjectTable, 2> objects_{};
    std::array<std::array<int, kFieldSize * kFieldSize>, 2> owner_{};  // object number or 0
    std::array<SideCheck, 2> sides_{};
};

// Whether a code belongs to the family (whole, wounded, destroyed) of an object's kind.
bool InFamilyOf(int objectNo, CellCode code);

}  // namespace marevold
