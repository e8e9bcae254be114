/*
 * Turns the map in game.Map into the player's fleet and opens the battle. The map's field and
 * objects are copied onto the player's side and redrawn, and the map sound is played. The reason
 * for the stop and the fleet listing are written to the log. Then the computer places its fleet
 * and the phase moves to the player's shot. The player's field hover is cleared last.
 */
#include "maps/map_battle.h"

#include <string>
#include <vector>

#include "battle/battle_support.h"
#include "core/computer_placement.h"
#include "core/field_view.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/text_codec.h"
#include "maps/map_texts.h"
#include "players/users_file.h"

namespace marevold {

namespace {

// Windows-1251 letters: Latin A..Z, Cyrillic А..Я and Ё.
char LowerCp1251(char c) {
    // Cast to unsigned char so that, where char is signed, bytes above 0x7F compare as 0x80..0xFF
    // and not as negative values.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + ('a' - 'A'));
    // In Windows-1251 each Cyrillic capital sits 0x20 below its small letter, so 0xC0 becomes
    // 0xE0; the capital at 0xA8 pairs with 0xB8 outside that block.
    if (b >= 0xC0 && b <= 0xDF) return static_cast<char>(b + 0x20);
    if (b == 0xA8) return static_cast<char>(0xB8);
    return c;
}

void LogReason(Game& game, const MapOrigin& origin) {
    if (origin.Reason == MapReason::Generation) {
        LogEvent(game, map_texts::kStoppedByGeneration);
        return;
    }
    LogEvent(game, map_texts::kStoppedByLoading);
    if (origin.DefaultMap)
        LogEvent(game, map_texts::kDefaultMapLoaded);
    else
        LogEvent(game,
                 std::string(map_texts::kMapLoaded) + " \"" + LowerCasePath(origin.Path) + "\".");
}

}  // namespace

// The path is treated as UTF-8 and lowered byte by byte in Windows-1251, so Cyrillic letters are
// lowered too; characters with no Windows-1251 form come back as '?'.
std::string LowerCasePath(const std::filesystem::path& path) {
    std::string text = Utf8ToCp1251(path.string());
    for (char& c : text) c = LowerCp1251(c);
    return Cp1251ToUtf8(text);
}

// Gives one line per object 1..kObjectCount; each line ends with ';' except the last, which ends
// with '.'.
std::vector<std::string> FleetListing(const ObjectTable& objects) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kObjectCount; ++n) {
        const std::string_view lead = n == 1 ? map_texts::kFleetFirst : map_texts::kFleetNext;
        lines.push_back(std::string(lead) + ObjectLogName(n) + " (" + JoinedSquares(objects, n) +
                        (n == kObjectCount ? ")." : ");"));
    }
    return lines;
}

void StartBattleFromMap(Game& game, const MapOrigin& origin) {
    GameState& state = game.State;
    state.Player().Field = game.Map.Data.MapField;
    state.Player().Objects = game.Map.Data.MapObjects;
    RedrawField(game, Side::Player, true);

    game.Ui().ResetSoundEffects();
    game.Ui().PlayWave(Wave::MapApplied);

    LogReason(game, origin);
    LogLine(game, map_texts::kPlayerFieldTitle);
    for (const std::string& line : FleetListing(state.Player().Objects)) LogLine(game, line);

    ShowMessageCode(game, Msg::ComputerPlacing);
    // From here on the player's field stays disabled; only the computer's field is enabled, once
    // the computer has placed its fleet.
    game.SetFieldEnabled(Side::Player, false);
    PlaceComputerFleet(game);
    state.GamePhase = Phase::PlayerShot;
    PauseWait(game);

    LogEvent(game, map_texts::kComputerPlaced);
    ShowMessageCode(game, Msg::Shoot);

    game.SetTurnMarker(Side::Computer);
    game.SetFieldEnabled(Side::Computer, true);
    state.ScoredLevel = game.Settings.IntelligenceLevel;
    // The connected user's list receives this game's new identifier.
    RegisterGameId(game);

    // The pointer last seen over the player's field no longer means anything there.
    const auto player = static_cast<std::size_t>(SideIndex(Side::Player));
    game.View.HoverActive[player] = false;
    ShowBlockNumber(game, Side::Player, kNoSquare);
    const Square hover = game.View.HoverCell[player];
    SetLabelHighlight(game, Side::Player, hover, false);
}

}  // namespace marevold
