#include "ai/shot_view.h"

#include <algorithm>
#include <bit>

namespace marevold::ai {

namespace {

// The codes a cross arm may show while the cross can still stand there: whatever is not yet
// known to be empty or to belong to a destroyed object.
constexpr bool IsArmCode(CellCode code) {
    return code == kWounded || code == kOcean || code == kLand || IsWholeCode(code);
}

}  // namespace

ShotView::ShotView(const Game& game) : ShotView(game, game.SquareClasses(Side::Player)) {}

ShotView::ShotView(const Game& game, const ClassMasks& squares)
    : field_(&game.State.Player().Field),
      level_(std::clamp<int>(game.Settings.IntelligenceLevel, 1, 3)),
      separation_(game.Settings.SeparationOption != 0),
      crossAlive_(game.State.Player().CrossAlive == 1),
      radarKnownEmpty_(game.State.Computer().RadarShown == 1),
      radarCorner_(game.State.Computer().RadarArea),
      nearDestroyed_(Around(SquaresOf(squares, kClassDestroyed))),
      nearKnownLand_(Around(SquaresOf(squares, kClassKnownLand))),
      nearWounded_(Around(SquaresOf(squares, kClassWounded))),
      nearWhole_(Around(SquaresOf(squares, kClassWhole))),
      free_(SquaresOf(squares, kClassUntouched)) {
    for (int c = 0; c < kFieldSize; ++c) {
        const size_t i = static_cast<size_t>(c);
        free_[i] = static_cast<std::uint16_t>(free_[i] & ~(nearDestroyed_[i] | nearKnownLand_[i]));
    }
}

namespace {

// The free squares next to position `at` of a line, counted outward on each side until the
// first square that is not free or the field's edge.
int FreeAround(std::uint16_t line, int at) {
    const unsigned notFree = ~static_cast<unsigned>(line);
    const int before = at - std::bit_width(notFree & ((1u << at) - 1));
    const int after = std::countr_zero(notFree >> (at + 1));
    return before + after;
}

}  // namespace

int ShotView::FreeRun(Square from, int stepColumn, int stepRow) const {
    int count = 0;
    for (Square s{from.Column + stepColumn, from.Row + stepRow}; IsFree(s);
         s.Column += stepColumn, s.Row += stepRow)
        ++count;
    return count;
}

int ShotView::FreeLineLength(Square s, int orientation) const {
    // Along the row the line is walked square by square: a choice asks about a few squares
    // only, and the runs are short. Along the column the column's set answers at once; off the
    // field it is walked too.
    const int alongRow = 1 + FreeRun(s, -1, 0) + FreeRun(s, 1, 0);
    if (orientation == kRowLine) return alongRow;
    const int alongColumn = InField(s) ? 1 + FreeAround(free_[static_cast<size_t>(s.Column)], s.Row)
                                       : 1 + FreeRun(s, 0, -1) + FreeRun(s, 0, 1);
    if (orientation == kColumnLine) return alongColumn;
    return std::max(alongRow, alongColumn);
}

bool ShotView::CouldBeCrossCentre(Square centre) const {
    if (!InField(centre) || IsDotOrMiss(At(centre)) || NextToDestroyed(centre)) return false;
    struct Arm {
        int StepColumn;
        int StepRow;
    };
    static constexpr std::array<Arm, 4> kArms = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const Arm& arm : kArms) {
        const Square tip{centre.Column + arm.StepColumn, centre.Row + arm.StepRow};
        if (!InField(tip) || !IsArmCode(At(tip))) return false;
        // Beyond the arm's tip: the square straight on and its two neighbours across the arm.
        const Square beyond{tip.Column + arm.StepColumn, tip.Row + arm.StepRow};
        for (int side = -1; side <= 1; ++side) {
            const Square s{beyond.Column + side * arm.StepRow, beyond.Row + side * arm.StepColumn};
            if (InField(s) && IsKilledCode(At(s))) return false;
        }
    }
    return true;
}

}  // namespace marevold::ai
