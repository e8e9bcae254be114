#include "core/ocean_land.h"

#include <bit>

#include "core/field_masks.h"

namespace marevold {

namespace {

// Whether the 3 x 3 block around (column, row), inside the field, holds a code that `match`
// accepts.
template <typename Match>
bool BlockHolds(const Field& field, int column, int row, Match match) {
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r)
            if (InField(c, r) && match(field.At(c, r))) return true;
    return false;
}

}  // namespace

void RecomputeOceanLand(Game& game, Side side) {
    Field& field = game.State.Of(side).Field;
    Field result = field;
    for (int c = 0; c < kFieldSize; ++c) {
        for (int r = 0; r < kFieldSize; ++r) {
            CellCode& code = result.At(c, r);
            if (!game.Settings.SeparationOption) {
                code = ToOcean(code);
            } else if (BlockHolds(field, c, r, IsPartCode)) {
                code = ToOcean(code);
            } else {
                code = ToLand(code);
            }
        }
    }
    field = result;
}

void DotsPass(Game& game, Side side) {
    Field& field = game.State.Of(side).Field;
    Field result = field;
    if (game.Settings.DotsOption) {
        const SquareBytes area = game.State.Of(Opponent(side)).RadarArea;
        if (game.State.Of(Opponent(side)).RadarShown == 1 && area.IsSet()) {
            for (int c = area.Column; c <= area.Column + 2; ++c) {
                for (int r = area.Row; r <= area.Row + 2; ++r) {
                    if (!InField(c, r)) continue;
                    CellCode& code = result.At(c, r);
                    if (code == kOcean) code = kDotOcean;
                    if (code == kLand) code = kDotLand;
                }
            }
        }
        // Around a destroyed object nothing else can stand: its untouched ocean is dotted.
        const ColumnMasks nearDestroyed =
            Around(SquaresOf(game.SquareClasses(side), kClassDestroyed));
        for (int c = 0; c < kFieldSize; ++c) {
            for (unsigned rows = nearDestroyed[static_cast<size_t>(c)]; rows != 0;
                 rows &= rows - 1) {
                CellCode& code = result.At(c, std::countr_zero(rows));
                if (code == kOcean) code = kDotOcean;
            }
        }
    } else {
        for (CellCode& code : result.Cells) {
            if (code == kDotOcean) code = kOcean;
            if (code == kDotLand) code = kLand;
        }
    }
    field = result;
}

}  // namespace marevold
