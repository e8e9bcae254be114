// One whole self-play game per iteration, at each intelligence level: placement of both
// fleets, every shot of both sides and every invariant check of the simulator.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "cli/selfplay.h"

namespace {

void BM_SelfPlayGame(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("marevold-selfplay-bench-" + std::to_string(state.range(0)));
    std::filesystem::create_directories(folder);
    const marevold::SelfPlaySettings settings{static_cast<int>(state.range(0)), false, true, 20};
    int index = 0;
    long shots = 0;
    for (auto _ : state) {
        const auto result = marevold::PlaySelfPlayGame(
            settings, marevold::SelfPlayGameSeed(1, settings.Level, index),
            marevold::SelfPlayStrategySeed(1, settings.Level, index), folder);
        ++index;
        shots += result.PlayerShots + result.ComputerShots;
        if (!result.Failure.empty()) {
            state.SkipWithError(result.Failure.c_str());
            break;
        }
    }
    state.counters["shots_per_game"] =
        benchmark::Counter(static_cast<double>(shots) / static_cast<double>(index));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_SelfPlayGame)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
