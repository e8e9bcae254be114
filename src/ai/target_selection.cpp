#include "ai/target_selection.h"

#include "ai/shot_view.h"

namespace marevold {

Square ChooseComputerTarget(Game& game) {
    Square target = HasWoundedSquare(game) ? FinishingShot(game) : SearchShot(game);
    // The weak computer never follows up a hit, and a salvo granted by the computer's own wounded
    // cross is spent on fresh squares. The first choice has still drawn its numbers.
    const bool salvo = game.State.Computer().ExtraShots > 0 && game.State.Player().ExtraShots == 0;
    if (game.Settings.IntelligenceLevel <= 1 || salvo) target = SearchShot(game);
    return target;
}

bool HasWoundedSquare(const Game& game) {
    for (const CellCode code : game.State.Player().Field.Cells)
        if (IsWoundedCode(code)) return true;
    return false;
}

bool HasWholeObject(const Game& game, int kind) {
    if (kind < 1 || kind > kKindCount) return false;
    const ObjectTable& objects = game.State.Player().Objects;
    const int first = FirstObjectOfKind(kind);
    for (int n = first; n < first + KindCount(kind); ++n) {
        bool whole = true;
        for (int p = 1; p <= ObjectSize(n) && whole; ++p) {
            const Square s = objects.Part(n, p);
            whole = InField(s) && game.State.Player().Field.At(s) == KindWholeCode(kind);
        }
        if (whole) return true;
    }
    return false;
}

int FreeLineLength(const Game& game, Square s, int orientation) {
    return ai::ShotView(game).FreeLineLength(s, orientation);
}

bool CouldBeCrossCentre(const Game& game, Square s) {
    return ai::ShotView(game).CouldBeCrossCentre(s);
}

}  // namespace marevold
