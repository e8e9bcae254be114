// How long the computer takes to choose its target, at each level, on positions from games it
// plays against a fleet placed at random. A choice draws until a square is accepted, so late
// positions, where few squares are still worth a shot, are the slow ones.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "ai/target_selection.h"
#include "bench_support.h"
#include "core/computer_placement.h"
#include "core/ocean_land.h"

namespace marevold {
namespace {

using bench::SilentFrontend;

SilentFrontend silent;

// Just enough of a shot to give the field the look the computer reads: misses, wounds, a hit
// on the cross's centre, destroyed objects, land and dots.
void Fire(Game& game, Square square) {
    GameState& state = game.State;
    Field& field = state.Player().Field;
    CellCode& code = field.At(square);
    if (code == kOcean) {
        code = kMissOcean;
    } else if (code == kLand) {
        code = kMissLand;
    } else if (IsWholeCode(code)) {
        code = WoundedOf(code);
    } else {
        return;
    }
    const ObjectTable& objects = state.Player().Objects;
    if (state.Player().CrossAlive && field.At(objects.Part(kCrossObject, 3)) == kWounded)
        for (int p = 1; p <= ObjectSize(kCrossObject); ++p)
            field.At(objects.Part(kCrossObject, p)) = kWounded;
    for (int n = 1; n <= kObjectCount; ++n) {
        bool destroyed = true;
        for (int p = 1; p <= ObjectSize(n); ++p)
            destroyed = destroyed && IsWoundedCode(field.At(objects.Part(n, p)));
        if (!destroyed) continue;
        for (int p = 1; p <= ObjectSize(n); ++p) {
            CellCode& part = field.At(objects.Part(n, p));
            part = KilledOf(part);
        }
        if (n == kCrossObject) state.Player().CrossAlive = 0;
        --state.Player().Remaining;
    }
    RecomputeOceanLand(game, Side::Player);
    DotsPass(game, Side::Player);
}

// The player's field after `shots` choices of the computer at `level`, recorded once.
Game& Position(int level, int shots, bool separation) {
    using Key = std::tuple<int, int, bool>;
    static std::map<Key, std::unique_ptr<Game>> positions;
    std::unique_ptr<Game>& game = positions[Key{level, shots, separation}];
    if (game) return *game;
    game = std::make_unique<Game>(silent, std::filesystem::temp_directory_path(), 2024u);
    game->Settings.IntelligenceLevel = std::uint8_t(level);
    game->Settings.SeparationOption = separation;
    game->Settings.DotsOption = 1;
    ResetGameState(game->State, separation);
    PlaceFleetAtRandom(*game, Side::Player);
    RecomputeOceanLand(*game, Side::Player);
    game->State.GamePhase = Phase::PlayerShot;
    for (int i = 0; i < shots && game->State.Player().Remaining > 1; ++i)
        Fire(*game, ChooseComputerTarget(*game));
    return *game;
}

void ChooseTarget(benchmark::State& bench) {
    Game& game = Position(int(bench.range(0)), int(bench.range(1)), bench.range(2) != 0);
    for (auto _ : bench) benchmark::DoNotOptimize(ChooseComputerTarget(game));
    bench.counters["left"] = game.State.Player().Remaining;
}

BENCHMARK(ChooseTarget)
    ->ArgNames({"level", "shots", "separation"})
    ->ArgsProduct({{1, 2, 3}, {0, 40, 90, 140}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marevold

BENCHMARK_MAIN();
