// The finishing shot: following up a wounded object until it is destroyed.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "ai/shot_view.h"
#include "ai/target_selection.h"

namespace marevold {

namespace {

struct Step {
    int Column;
    int Row;
};

Square Moved(Square s, Step step, int times = 1) {
    return Square{s.Column + step.Column * times, s.Row + step.Row * times};
}

// The probe's four directions by the drawn number, and the order in which the cluster looks
// around each of its squares: left, down, right, up.
constexpr std::array<Step, 4> kAround = {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

Square FirstWounded(const ai::ShotView& view) {
    Square first = kNoSquare;
    ForEachSquare([&](Square s) {
        if (first == kNoSquare && view.At(s) == kWounded) first = s;
    });
    return first;
}

Square LastWounded(const ai::ShotView& view) {
    for (int c = kFieldSize - 1; c >= 0; --c)
        for (int r = kFieldSize - 1; r >= 0; --r)
            if (const Square s{c, r}; view.At(s) == kWounded) return s;
    return kNoSquare;
}

bool IsWoundedAt(const ai::ShotView& view, Square s) {
    return InField(s) && view.At(s) == kWounded;
}

// Squares the shooter already knows to be useless: refused by every finishing step.
bool Hopeless(const ai::ShotView& view, Square s) {
    return view.InRadarArea(s) || !InField(s) || IsDotOrMiss(view.At(s)) || view.NextToDestroyed(s);
}

bool StrongAvoidsLand(const ai::ShotView& view, Square s) {
    return view.Level() == 3 && view.Separation() && view.NextToKnownLand(s);
}

// An end of a wounded line is blocked when the object cannot go on there: the edge of the
// field, a dot or miss right after it, or a destroyed part or known land one square further on
// (nothing may touch a destroyed object, and land lies only away from every part).
bool EndBlocked(const ai::ShotView& view, Square end, Step outward) {
    const Square next = Moved(end, outward);
    if (!InField(next) || IsDotOrMiss(view.At(next))) return true;
    const Square beyond = Moved(end, outward, 2);
    for (int side = -1; side <= 1; ++side) {
        const Square s{beyond.Column + side * outward.Row, beyond.Row + side * outward.Column};
        if (InField(s) && (IsKilledCode(view.At(s)) || IsKnownLand(view.At(s)))) return true;
    }
    return false;
}

// The wounded squares of the object that holds the line: each one found brings in the wounded
// squares of its block.
std::vector<Square> GatherCluster(const ai::ShotView& view, std::vector<Square> cluster) {
    for (size_t i = 0; i < cluster.size(); ++i) {
        const Square entry = cluster[i];
        ForEachAround(entry, [&](Square s) {
            if (IsWoundedAt(view, s) &&
                std::find(cluster.begin(), cluster.end(), s) == cluster.end())
                cluster.push_back(s);
        });
    }
    return cluster;
}

struct ClusterChoice {
    Square Target;
    bool Accepted;  // false: every neighbour was refused and Target is the last one tried
};

ClusterChoice ClusterTarget(const ai::ShotView& view, const std::vector<Square>& line) {
    Square last = kNoSquare;
    for (const Square entry : GatherCluster(view, line)) {
        for (const Step step : kAround) {
            last = Moved(entry, step);
            if (Hopeless(view, last) || StrongAvoidsLand(view, last)) continue;
            if (view.At(last) == kWounded) continue;
            return {last, true};
        }
    }
    return {last, false};
}

// When neither the probe nor the extension has a square it would accept, drawing again can never
// end: that happens when the only open squares lie in an anti-radar area known to be empty
// while dots are off. The computer then looks around the whole wounded object instead, and
// searches afresh when even that finds nothing.
Square WhenStuck(Game& game, const ai::ShotView& view, const std::vector<Square>& line) {
    const ClusterChoice choice = ClusterTarget(view, line);
    return choice.Accepted ? choice.Target : SearchShot(game);
}

Square Probe(Game& game, const ai::ShotView& view, Square anchor) {
    const int alongRow = view.FreeLineLength(anchor, ai::kRowLine);
    const int alongColumn = view.FreeLineLength(anchor, ai::kColumnLine);
    std::array<bool, 4> acceptable{};
    for (size_t k = 0; k < kAround.size(); ++k) {
        const Square candidate = Moved(anchor, kAround[k]);
        if (Hopeless(view, candidate)) continue;
        if (view.Level() == 3) {
            // The strong computer probes first along the longer free stretch: a ship is more
            // likely to lie where it has room.
            if (StrongAvoidsLand(view, candidate)) continue;
            const bool rowDirection = k % 2 == 0;
            if (rowDirection && alongRow < alongColumn) continue;
            if (!rowDirection && alongColumn < alongRow) continue;
        }
        acceptable[k] = true;
    }
    if (std::none_of(acceptable.begin(), acceptable.end(), [](bool ok) { return ok; }))
        return WhenStuck(game, view, {anchor});
    for (;;) {
        const int k = game.Random(4);
        if (acceptable[static_cast<size_t>(k)])
            return Moved(anchor, kAround[static_cast<size_t>(k)]);
    }
}

Square Extend(Game& game, const ai::ShotView& view, const std::vector<Square>& line, Step step) {
    const std::array<Square, 2> ends = {Moved(line.front(), step, -1), Moved(line.back(), step)};
    std::array<bool, 2> acceptable{};
    for (size_t i = 0; i < ends.size(); ++i)
        acceptable[i] = !Hopeless(view, ends[i]) && !StrongAvoidsLand(view, ends[i]);
    if (!acceptable[0] && !acceptable[1]) return WhenStuck(game, view, line);
    for (;;) {
        const int i = game.Random(2);
        if (acceptable[static_cast<size_t>(i)]) return ends[static_cast<size_t>(i)];
    }
}

// While the player's cross stands, the strong computer that has wounded it aims straight at the
// squares where its centre may be: one hit there destroys the whole cross.
Square CrossCentreTarget(const Game& game, const ai::ShotView& view, Square target) {
    if (view.Level() != 3 || !view.CrossAlive()) return target;
    const ObjectTable& objects = game.State.Player().Objects;
    ForEachSquare([&](Square wounded) {
        if (view.At(wounded) != kWounded || !objects.HasSquare(kCrossObject, wounded)) return;
        static constexpr std::array<Step, 4> kArms = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        for (const Step arm : kArms) {
            const Square s = Moved(wounded, arm);
            if (view.CouldBeCrossCentre(s)) target = s;
        }
    });
    return target;
}

}  // namespace

Square FinishingShot(Game& game) {
    const ai::ShotView view(game);
    const bool fromStart = game.Random(2) == 0;
    const Square anchor = fromStart ? FirstWounded(view) : LastWounded(view);
    // Wounded one-square objects are destroyed within the shot that hits them, so a wounded
    // square is always a part of a larger object; without one there is nothing to follow up.
    if (!InField(anchor)) return SearchShot(game);

    std::optional<Step> step;
    if (IsWoundedAt(view, Moved(anchor, {1, 0}))) step = Step{1, 0};
    if (IsWoundedAt(view, Moved(anchor, {0, 1}))) step = Step{0, 1};

    Square target;
    if (!step) {
        target = Probe(game, view, anchor);
    } else {
        std::vector<Square> line = {anchor};
        while (IsWoundedAt(view, Moved(line.back(), *step)))
            line.push_back(Moved(line.back(), *step));
        const Step backward{-step->Column, -step->Row};
        const bool closed =
            EndBlocked(view, line.front(), backward) && EndBlocked(view, line.back(), *step);
        if (!closed) {
            target = Extend(game, view, line, *step);
        } else {
            const ClusterChoice choice = ClusterTarget(view, line);
            // Every neighbour refused: the last one tried stands, unless it lies off the field,
            // where no shot can go.
            target = InField(choice.Target) ? choice.Target : SearchShot(game);
        }
    }
    return CrossCentreTarget(game, view, target);
}

}  // namespace marevold
