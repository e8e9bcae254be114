// What the computer can read off the player's field when it picks a target: for every square
// the facts that its 3 x 3 block gives away. One choice of target makes hundreds of draws and
// asks the same questions again and again, so the facts are gathered once per choice, as sets
// of squares a few shifts build.
#pragma once

#include <array>

#include "core/field_masks.h"
#include "core/game.h"

namespace marevold::ai {

inline constexpr int kRowLine = 1;     // along the row: the columns vary
inline constexpr int kColumnLine = 2;  // along the column: the rows vary
inline constexpr int kLongerLine = 3;

class ShotView {
  public:
    explicit ShotView(const Game& game);

    int Level() const { return level_; }
    bool Separation() const { return separation_; }
    bool CrossAlive() const { return crossAlive_; }

    CellCode At(Square s) const { return field_->At(s); }

    // The anti-radar area once it is known to hold no whole part: nothing there is worth a shot.
    bool InRadarArea(Square s) const { return radarKnownEmpty_ && InBlock(radarCorner_, s); }

    // Block facts; a square outside the field has none of them.
    bool NextToDestroyed(Square s) const { return Has(nearDestroyed_, s); }
    bool NextToKnownLand(Square s) const { return Has(nearKnownLand_, s); }
    bool BlockHasWounded(Square s) const { return Has(nearWounded_, s); }
    bool BlockHasWhole(Square s) const { return Has(nearWhole_, s); }
    // Untouched, with no destroyed part and no known land around it: a ship may still lie here.
    bool IsFree(Square s) const { return Has(free_, s); }

    int FreeLineLength(Square s, int orientation) const;
    bool CouldBeCrossCentre(Square s) const;

  private:
    ShotView(const Game& game, const ClassMasks& squares);
    static bool Has(const ColumnMasks& set, Square s) {
        return InField(s) && Contains(set, s.Column, s.Row);
    }
    int FreeRun(Square from, int stepColumn, int stepRow) const;

    const Field* field_;
    int level_;
    bool separation_;
    bool crossAlive_;
    bool radarKnownEmpty_;
    Square radarCorner_;
    ColumnMasks nearDestroyed_;
    ColumnMasks nearKnownLand_;
    ColumnMasks nearWounded_;
    ColumnMasks nearWhole_;
    ColumnMasks free_;  // by column: bit r of column c
};

}  // namespace marevold::ai
