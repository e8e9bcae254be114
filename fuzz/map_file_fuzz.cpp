// The map-file loader on arbitrary bytes: it never reads outside them, every map it takes is a
// fleet the game can play from, a battle starts from it, and the fleet saved again reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "maps/map_battle.h"
#include "maps/map_commands.h"
#include "maps/map_file.h"
#include "maps/map_generator.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// The battle reports to no one.
class SilentFrontend : public marevold::Frontend {
  public:
    void ShowStatus(std::string_view) override {}
    void DrawSquare(marevold::Side, int, int, marevold::CellCode) override {}
    void SetLabelLit(marevold::Side, marevold::LabelStrip, int, bool) override {}
    void ShowBlockNumber(marevold::Side, std::string_view) override {}
    void SetFieldEnabled(marevold::Side, bool) override {}
    void SetTurnMarker(marevold::Side) override {}
    void PlayWave(int) override {}
    void ResetSoundEffects() override {}
    void Wait(double) override {}
    void ShowInfo(std::string_view) override {}
    void ShowError(std::string_view) override {}
    void LogLineWritten(std::string_view) override {}
    void LogRestarted() override {}
    void SetInfoLabels(const marevold::InfoLabels&) override {}
    void OpenProjectDialog() override {}
    void RequestNewGame() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marevold;
    const auto map = DecodeMap(std::span<const std::uint8_t>(data, size));
    if (!map) return 0;
    Require(size == kMapFileSize);
    Require(MapIsPlayable(*map));

    static SilentFrontend frontend;
    Game game(frontend, "/nonexistent-marevold-fuzz", 1u);
    game.Settings.LogOption = 0;
    game.Settings.SeparationOption = data[7] & 1;
    game.Map.Data = *map;
    ApplySeparationToMap(game.Map.Data, game.Settings.SeparationOption != 0);
    Require(MapIsPlayable(game.Map.Data));
    StartBattleFromMap(game, MapOrigin{MapReason::Loading, false, "/x/y.map"});
    Require(game.State.GamePhase == kPhasePlayerShot);

    // What "&Сохранить" would write reads back as the same fleet.
    const auto saved = DecodeMap(EncodeMap(PlayerMap(game.State)));
    Require(saved.has_value() && saved->MapObjects == map->MapObjects);
    return 0;
}
