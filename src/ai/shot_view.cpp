#include "ai/shot_view.h"

#include <algorithm>

namespace marevold::ai {

namespace {

// The codes a cross arm may show while the cross can still stand there: whatever is not yet
// known to be empty or to belong to a destroyed object.
constexpr bool IsArmCode(CellCode code) {
    return code == kWounded || code == kOcean || code == kLand || IsWholeCode(code);
}

}  // namespace

ShotView::ShotView(const Game& game)
    : field_(&game.State.Player().Field),
      level_(std::clamp<int>(game.Settings.IntelligenceLevel, 1, 3)),
      separation_(game.Settings.SeparationOption != 0),
      crossAlive_(game.State.Player().CrossAlive == 1),
      radarKnownEmpty_(game.State.Computer().RadarShown == 1),
      radarCorner_(game.State.Computer().RadarArea.ToSquare()) {
    // Each square's code is spread over the blocks it belongs to.
    std::array<std::uint8_t, kFieldSize * kFieldSize> near{};
    for (int c = 0; c < kFieldSize; ++c) {
        for (int r = 0; r < kFieldSize; ++r) {
            const CellCode code = field_->At(c, r);
            std::uint8_t flag = 0;
            if (IsKilledCode(code)) flag = kNearDestroyed;
            if (IsKnownLand(code)) flag = kNearKnownLand;
            if (IsWoundedCode(code)) flag = kNearWounded;
            if (IsWholeCode(code)) flag = kNearWhole;
            if (flag == 0) continue;
            for (int nc = c - 1; nc <= c + 1; ++nc)
                for (int nr = r - 1; nr <= r + 1; ++nr)
                    if (InField(nc, nr)) near[static_cast<size_t>(FieldIndex(nc, nr))] |= flag;
        }
    }
    for (int c = 0; c < kFieldSize; ++c) {
        for (int r = 0; r < kFieldSize; ++r) {
            const size_t i = static_cast<size_t>(FieldIndex(c, r));
            facts_[i] = near[i];
            if (IsUntouched(field_->At(c, r)) && (near[i] & (kNearDestroyed | kNearKnownLand)) == 0)
                facts_[i] |= kFree;
        }
    }
}

bool ShotView::InRadarArea(int column, int row) const {
    return radarKnownEmpty_ && column >= radarCorner_.Column && column <= radarCorner_.Column + 2 &&
           row >= radarCorner_.Row && row <= radarCorner_.Row + 2;
}

int ShotView::FreeRun(int column, int row, int stepColumn, int stepRow) const {
    int count = 0;
    for (int c = column + stepColumn, r = row + stepRow; IsFree(c, r);
         c += stepColumn, r += stepRow)
        ++count;
    return count;
}

int ShotView::FreeLineLength(int column, int row, int orientation) const {
    const int alongRow = 1 + FreeRun(column, row, -1, 0) + FreeRun(column, row, 1, 0);
    if (orientation == kRowLine) return alongRow;
    const int alongColumn = 1 + FreeRun(column, row, 0, -1) + FreeRun(column, row, 0, 1);
    if (orientation == kColumnLine) return alongColumn;
    return std::max(alongRow, alongColumn);
}

bool ShotView::CouldBeCrossCentre(int column, int row) const {
    if (!InField(column, row) || IsDotOrMiss(At(column, row)) || NextToDestroyed(column, row))
        return false;
    struct Arm {
        int StepColumn;
        int StepRow;
    };
    static constexpr std::array<Arm, 4> kArms = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const Arm& arm : kArms) {
        const int ac = column + arm.StepColumn;
        const int ar = row + arm.StepRow;
        if (!InField(ac, ar) || !IsArmCode(At(ac, ar))) return false;
        // Beyond the arm's tip: the square straight on and its two neighbours across the arm.
        const int bc = ac + arm.StepColumn;
        const int br = ar + arm.StepRow;
        for (int side = -1; side <= 1; ++side) {
            const int sc = bc + side * arm.StepRow;
            const int sr = br + side * arm.StepColumn;
            if (InField(sc, sr) && IsKilledCode(At(sc, sr))) return false;
        }
    }
    return true;
}

}  // namespace marevold::ai
