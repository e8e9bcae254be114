// Time to place one complete computer fleet, dead-end tests included.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/computer_placement.h"

namespace {

using namespace marevold;

// The placement reports nothing to the screen; this frontend only has to exist.
class SilentFrontend : public Frontend {
  public:
    void ShowStatus(std::string_view) override {}
    void DrawSquare(Side, int, int, CellCode) override {}
    void SetLabelLit(Side, LabelStrip, int, bool) override {}
    void ShowBlockNumber(Side, std::string_view) override {}
    void SetFieldEnabled(Side, bool) override {}
    void SetTurnMarker(Side) override {}
    void PlayWave(int) override {}
    void ResetSoundEffects() override {}
    void Wait(double) override {}
    void ShowInfo(std::string_view) override {}
    void ShowError(std::string_view) override {}
    void LogLineWritten(std::string_view) override {}
    void LogRestarted() override {}
    void SetInfoLabels(const InfoLabels&) override {}
    void OpenProjectDialog() override {}
    void RequestNewGame() override {}
};

void ComputerFleetPlacement(benchmark::State& state) {
    SilentFrontend frontend;
    Game game(frontend, std::filesystem::temp_directory_path(), 2024u);
    const bool separation = state.range(0) != 0;
    game.Settings.SeparationOption = separation ? 1 : 0;
    for (auto _ : state) {
        // Each fleet starts on an empty field, as in a new game.
        game.State.ComputerField.Fill(separation ? kLand : kOcean);
        PlaceComputerFleet(game);
        benchmark::DoNotOptimize(game.State.ComputerObjects);
    }
}
BENCHMARK(ComputerFleetPlacement)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("separation")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
