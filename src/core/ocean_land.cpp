#include "core/ocean_land.h"

#include <bit>

#include "core/field_masks.h"

namespace marevold {

namespace {

// Whether the 3 x 3 block around the square, inside the field, holds a code that `match`
// accepts.
template <typename Match>
bool BlockHolds(const Field& field, Square centre, Match match) {
    return AnyAround(centre, [&](Square s) { return InField(s) && match(field.At(s)); });
}

}  // namespace

void RecomputeOceanLand(Game& game, Side side) {
    Field& field = game.State.Of(side).Field;
    Field result = field;
    ForEachSquare([&](Square s) {
        CellCode& code = result.At(s);
        if (!game.Settings.SeparationOption) {
            code = ToOcean(code);
        } else if (BlockHolds(field, s, IsPartCode)) {
            code = ToOcean(code);
        } else {
            code = ToLand(code);
        }
    });
    field = result;
}

void DotsPass(Game& game, Side side) {
    Field& field = game.State.Of(side).Field;
    Field result = field;
    if (game.Settings.DotsOption) {
        const Square area = game.State.Of(Opponent(side)).RadarArea;
        if (game.State.Of(Opponent(side)).RadarShown == 1 && area.IsSet()) {
            ForEachInBlock(area, [&](Square s) {
                if (!InField(s)) return;
                CellCode& code = result.At(s);
                if (code == kOcean) code = kDotOcean;
                if (code == kLand) code = kDotLand;
            });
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
