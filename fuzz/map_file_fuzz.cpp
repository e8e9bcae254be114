// The map-file loader on arbitrary bytes: it never reads outside them, every map it takes is a
// fleet the game can play from, a battle starts from it, and the fleet saved again reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/silent_frontend.h"
#include "maps/map_battle.h"
#include "maps/map_commands.h"
#include "maps/map_file.h"
#include "maps/map_generator.h"

namespace {

using marevold::SilentFrontend;

void Require(bool condition) {
    if (!condition) std::abort();
}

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
    Require(game.State.GamePhase == Phase::PlayerShot);

    // What "&Сохранить" would write reads back as the same fleet.
    const auto saved = DecodeMap(EncodeMap(PlayerMap(game.State)));
    Require(saved.has_value() && saved->MapObjects == map->MapObjects);
    return 0;
}
