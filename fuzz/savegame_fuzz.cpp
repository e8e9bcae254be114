// The saved-game loader on arbitrary bytes: it never reads outside them, a record it accepts
// is written back into the very same fields, and the game goes on from any accepted position:
// the refresh, the position report, the author check and one move of the player.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "battle/player_placement.h"
#include "battle/player_shot.h"
#include "core/silent_frontend.h"
#include "players/users_window.h"
#include "savegame/saved_game.h"

namespace {

using marevold::SilentFrontend;

void Require(bool condition) {
    if (!condition) std::abort();
}

const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marevold-savegame-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr);
        return std::filesystem::path(pattern);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marevold;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto parsed = ParseSavedGameRecord(bytes);
    if (!parsed) return 0;
    Require(size == kSavedGameRecordSize);
    const std::vector<std::uint8_t> again = SavedGameRecord(*parsed);
    const auto reparsed = ParseSavedGameRecord(again);
    Require(reparsed.has_value() && SavedGameRecord(*reparsed) == again);
    const bool sound = SavedGameFault(*parsed).empty();

    SilentFrontend ui;
    Game game(ui, DataDir(), 1u);
    game.Settings.PauseLength = 0;
    game.Settings.LogOption = 0;
    // Someone to find, confirm or register as the author.
    game.Users.Users = {NewUser("Ivan", "pass1"), NewUser("Olga", "pass2")};
    game.Users.CurrentUser = data[941] % 3;
    const bool loaded = LoadGameFromBytes(game, bytes, DataDir() / "fuzz.sav");
    Require(loaded == sound);
    if (!loaded || game.State.GamePhase == Phase::Over) return 0;

    // One move of the player from the loaded position, at a square the reserved bytes choose.
    const Square square{data[942] % kFieldSize, data[943] % kFieldSize};
    const bool ownField =
        game.State.GamePhase == Phase::Placement || game.State.GamePhase == Phase::GiveUpShip;
    if (ownField && game.View.FieldEnabled[0]) {
        PlayerFieldMouseMove(game, Modifiers{}, square);
        PlayerFieldMouseUp(game, MouseButton::Left, Modifiers{}, square);
    } else if (!ownField && game.View.FieldEnabled[1]) {
        ComputerFieldMouseMove(game, Modifiers{}, square);
        ComputerFieldMouseUp(game, MouseButton::Left, Modifiers{}, square);
    }
    return 0;
}
