// What the computer can read off the player's field when it picks a target: for every square
// the facts that its 3 x 3 block gives away. One choice of target makes hundreds of draws and
// asks the same questions again and again, so the facts are gathered once per choice.
#pragma once

#include <array>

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

    CellCode At(int column, int row) const { return field_->At(column, row); }
    CellCode At(Square s) const { return field_->At(s); }

    // The anti-radar area once it is known to hold no whole part: nothing there is worth a shot.
    bool InRadarArea(int column, int row) const;

    // Block facts; a square outside the field has none of them.
    bool NextToDestroyed(int column, int row) const { return Has(column, row, kNearDestroyed); }
    bool NextToKnownLand(int column, int row) const { return Has(column, row, kNearKnownLand); }
    bool BlockHasWounded(int column, int row) const { return Has(column, row, kNearWounded); }
    bool BlockHasWhole(int column, int row) const { return Has(column, row, kNearWhole); }
    // Untouched, with no destroyed part and no known land around it: a ship may still lie here.
    bool IsFree(int column, int row) const { return Has(column, row, kFree); }

    int FreeLineLength(int column, int row, int orientation) const;
    bool CouldBeCrossCentre(int column, int row) const;

  private:
    enum : std::uint8_t {
        kNearDestroyed = 1,
        kNearKnownLand = 2,
        kNearWounded = 4,
        kNearWhole = 8,
        kFree = 16,
    };
    bool Has(int column, int row, std::uint8_t flag) const {
        return InField(column, row) &&
               (facts_[static_cast<size_t>(FieldIndex(column, row))] & flag) != 0;
    }
    int FreeRun(int column, int row, int stepColumn, int stepRow) const;

    const Field* field_;
    int level_;
    bool separation_;
    bool crossAlive_;
    bool radarKnownEmpty_;
    Square radarCorner_;
    std::array<std::uint8_t, kFieldSize * kFieldSize> facts_{};
};

}  // namespace marevold::ai
