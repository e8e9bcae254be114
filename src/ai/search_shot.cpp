// The search shot: a new target when no wounded object is in sight.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ai/shot_view.h"
#include "ai/target_selection.h"

namespace marevold {

namespace {

// How long the strong computer keeps its shots around a hint square before it gives the whole
// field a chance again.
constexpr int kRestrictedDraws = 675;

// The kinds that still have a ship without a scratch: the strong computer then fires only into
// gaps long enough to hold such a ship.
struct WholeShips {
    bool Destroyer;
    bool Cruiser;
    bool Battleship;
};

// Every refusal of a drawn square except the radar area and the restriction to the hint square,
// which are tested before it in their own order. None of these depends on the draw itself.
bool Acceptable(const ai::ShotView& view, const WholeShips& ships, Square s) {
    const CellCode code = view.At(s);
    if (IsDotOrMiss(code) || IsWoundedCode(code)) return false;
    if (view.NextToDestroyed(s)) return false;
    if (view.Level() < 3) return true;
    if (view.Separation() && view.NextToKnownLand(s)) return false;
    // While the cross stands, the strong computer only fires where its centre could be.
    if (view.CrossAlive() && !view.CouldBeCrossCentre(s)) return false;
    const bool measured =
        ships.Cruiser || ships.Battleship || (!view.CrossAlive() && ships.Destroyer);
    if (!measured) return true;
    const int length = view.FreeLineLength(s, ai::kLongerLine);
    if (!view.CrossAlive() && ships.Destroyer && length < KindSize(kDestroyer)) return false;
    if (ships.Cruiser && length < KindSize(kCruiser)) return false;
    if (ships.Battleship && length < KindSize(kBattleship)) return false;
    return true;
}

// Under separation a dot or miss on ocean means a part lies within one square of it. The last
// such square whose block shows a whole part and nothing hit is the one worth looking around.
Square FindHintSquare(const ai::ShotView& view) {
    Square hint = kNoSquare;
    if (!view.Separation()) return hint;
    ForEachSquare([&](Square s) {
        const CellCode code = view.At(s);
        if (code != kDotOcean && code != kMissOcean) return;
        if (view.BlockHasWounded(s) || view.NextToDestroyed(s)) return;
        if (view.BlockHasWhole(s)) hint = s;
    });
    return hint;
}

// An anti-radar area that still holds whole parts draws the computer's fire: at the strong
// level only to the parts themselves, below it to any untouched ocean square of the area too.
Square RadarAreaTarget(const Game& game, const ai::ShotView& view, Square target) {
    const Square area = game.State.Computer().RadarArea;
    if (game.State.Computer().RadarShown != 0 || !area.IsSet()) return target;
    ForEachInBlock(area, [&](Square s) {
        if (!InField(s)) return;
        const CellCode code = view.At(s);
        if (IsWholeCode(code) || (view.Level() < 3 && code == kOcean && !view.NextToDestroyed(s)))
            target = s;
    });
    return target;
}

// Only reached when the rules refuse every square of the field, which a position reached in
// play never does. The computer then takes the most sensible untouched square left, at random.
Square SearchFallback(Game& game, const ai::ShotView& view) {
    using Rule = bool (*)(const ai::ShotView&, Square);
    static constexpr std::array<Rule, 3> kTiers = {
        [](const ai::ShotView& v, Square s) { return !v.InRadarArea(s) && !v.NextToDestroyed(s); },
        [](const ai::ShotView& v, Square s) { return !v.InRadarArea(s); },
        [](const ai::ShotView&, Square) { return true; },
    };
    std::vector<Square> candidates;
    for (Rule rule : kTiers) {
        ForEachSquare([&](Square s) {
            if (IsUntouched(view.At(s)) && rule(view, s)) candidates.push_back(s);
        });
        if (!candidates.empty())
            return candidates[static_cast<size_t>(
                game.Random(static_cast<int>(candidates.size())))];
    }
    return Square{0, 0};
}

}  // namespace

Square SearchShot(Game& game) {
    const ai::ShotView view(game);
    const WholeShips ships{HasWholeObject(game, kDestroyer), HasWholeObject(game, kCruiser),
                           HasWholeObject(game, kBattleship)};

    // A square's acceptance is worked out when it is first needed and kept: the first
    // acceptable square in field order says whether there is any, and the draws then ask only
    // about the squares they land on.
    enum Verdict : std::uint8_t { kUnknown, kAccepted, kRefused };
    std::array<Verdict, kFieldSize * kFieldSize> verdicts{};
    const auto accepted = [&](Square s) {
        Verdict& verdict = verdicts[static_cast<size_t>(FieldIndex(s))];
        if (verdict == kUnknown)
            verdict = !view.InRadarArea(s) && Acceptable(view, ships, s) ? kAccepted : kRefused;
        return verdict == kAccepted;
    };
    bool anyAcceptable = false;
    for (int i = 0; i < kFieldSize * kFieldSize && !anyAcceptable; ++i)
        anyAcceptable = accepted(Square{i / kFieldSize, i % kFieldSize});
    if (!anyAcceptable) return RadarAreaTarget(game, view, SearchFallback(game, view));

    const Square hint = FindHintSquare(view);
    const bool restrict = hint != kNoSquare && view.Level() == 3;
    int restrictedDraws = 0;
    Square target;
    for (;;) {
        const int column = game.Random(kFieldSize);
        const Square drawn{column, game.Random(kFieldSize)};
        if (view.InRadarArea(drawn)) continue;
        if (restrict && restrictedDraws < kRestrictedDraws) {
            ++restrictedDraws;
            if (std::abs(drawn.Column - hint.Column) > 1 || std::abs(drawn.Row - hint.Row) > 1)
                continue;
        }
        if (!accepted(drawn)) continue;
        target = drawn;
        break;
    }
    return RadarAreaTarget(game, view, target);
}

}  // namespace marevold
