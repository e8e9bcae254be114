// Time to place one complete computer fleet, dead-end tests included.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "core/computer_placement.h"

namespace {

using namespace marevold;

using bench::SilentFrontend;

void ComputerFleetPlacement(benchmark::State& state) {
    SilentFrontend frontend;
    Game game(frontend, std::filesystem::temp_directory_path(), 2024u);
    const bool separation = state.range(0) != 0;
    game.Settings.SeparationOption = separation ? 1 : 0;
    for (auto _ : state) {
        // Each fleet starts on an empty field, as in a new game.
        game.State.Computer().Field.Fill(separation ? kLand : kOcean);
        PlaceComputerFleet(game);
        benchmark::DoNotOptimize(game.State.Computer().Objects);
    }
}
BENCHMARK(ComputerFleetPlacement)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("separation")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
