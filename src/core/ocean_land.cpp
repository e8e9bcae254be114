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
    // Each square's new code depends on its own code only, so the field is changed in place.
    Field& field = game.State.Of(side).Field;
    if (game.Settings.DotsOption) {
        // Around a destroyed object nothing else can stand: its untouched ocean is dotted.
        const ClassMasks& squares = game.SquareClasses(side);
        const ColumnMasks nearDestroyed = Around(SquaresOf(squares, kClassDestroyed));
        const ColumnMasks& ocean = SquaresOf(squares, kClassOcean);
        const Square area = game.State.Of(Opponent(side)).RadarArea;
        if (game.State.Of(Opponent(side)).RadarShown == 1 && area.IsSet()) {
            ForEachInBlock(area, [&](Square s) {
                if (!InField(s)) return;
                CellCode& code = field.At(s);
                if (code == kOcean) code = kDotOcean;
                if (code == kLand) code = kDotLand;
            });
        }
        for (int c = 0; c < kFieldSize; ++c) {
            const size_t i = static_cast<size_t>(c);
            for (unsigned rows = nearDestroyed[i] & ocean[i]; rows != 0; rows &= rows - 1)
                field.At(c, std::countr_zero(rows)) = kDotOcean;
        }
    } else {
        for (CellCode& code : field.Cells) {
            if (code == kDotOcean) code = kOcean;
            if (code == kDotLand) code = kLand;
        }
    }
}

}  // namespace marevold
