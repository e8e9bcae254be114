// Time to generate one complete map in the map dialog, dead-end restarts included, and to read
// a map record.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_support.h"
#include "maps/map_file.h"
#include "maps/map_generator.h"

namespace {

using namespace marevold;

using bench::SilentFrontend;

void GenerateWholeMap(benchmark::State& state) {
    SilentFrontend frontend;
    Game game(frontend, std::filesystem::temp_directory_path(), 2024u);
    // The benchmark argument sets SeparationOption: Arg(0) times generation with it off, Arg(1)
    // with it on.
    game.Settings.SeparationOption = state.range(0) != 0 ? 1 : 0;
    // The game is built once, outside the timed loop, so each iteration times only GenerateMap.
    for (auto _ : state) {
        GenerateMap(game);
        // Marks the map as used so the optimiser cannot drop the generation.
        benchmark::DoNotOptimize(game.Map.Data);
    }
}
BENCHMARK(GenerateWholeMap)->Arg(0)->Arg(1)->ArgName("separation")->Unit(benchmark::kMicrosecond);

void DecodeMapRecord(benchmark::State& state) {
    SilentFrontend frontend;
    Game game(frontend, std::filesystem::temp_directory_path(), 2024u);
    // Generation and encoding run before the loop, so each iteration times only DecodeMap on one
    // fixed record.
    GenerateMap(game);
    const auto record = EncodeMap(game.Map.Data);
    for (auto _ : state) benchmark::DoNotOptimize(DecodeMap(record));
}
BENCHMARK(DecodeMapRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
