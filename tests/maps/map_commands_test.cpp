// Starting the battle from a map, saving and loading maps, and the default map.
#include "maps/map_commands.h"

#include <algorithm>
#include <fstream>

#include "battle/battle_support.h"
#include "battle/player_placement.h"
#include "battle/player_shot.h"
#include "core/game_log.h"
#include "core/new_game.h"
#include "maps/map_battle.h"
#include "maps/map_generator.h"
#include "maps/map_texts.h"
#include "maps_fixture.h"

namespace marevold::testing {
namespace {

// The log line without its time stamp.
std::string Text(const std::string& line) {
    // Returns what follows the first "] >> " marker, skipping its five characters, so "[t] >> Ход"
    // gives "Ход"; a line without the marker comes back whole, which lets listing lines with no
    // time stamp be compared as they are.
    const auto mark = line.find("] >> ");
    return mark == std::string::npos ? line : line.substr(mark + 5);
}

// A stamped line both starts with "[" and holds the "] >> " marker; listing lines such as "  >>
// судно" fail the first check.
bool HasTimeStamp(const std::string& line) {
    return line.rfind("[", 0) == 0 && line.find("] >> ") != std::string::npos;
}

// Each test starts from a fresh game with a two-second pause, logging on and level 3; tests that
// change settings call NewGame afterwards so the new values take effect.
class MapCommandsTest : public MapsTest {
  protected:
    void SetUp() override {
        game.Settings.PauseLength = 2.0;
        game.Settings.LogOption = 1;
        game.Settings.IntelligenceLevel = 3;
        InitNewGame(game, false);
    }

    // Loading the default map right after the reset means a new game goes straight to battle
    // whenever a default map file exists, as the default-map tests rely on.
    void NewGame() {
        InitNewGame(game, false);
        LoadDefaultMap(game);
    }

    // A missing event yields Events.size(), so in EXPECT_LT a missing left-hand event fails, while
    // a missing right-hand event only makes the check pass.
    std::size_t IndexOf(const std::string& event) const {
        const auto it = std::find(ui.Events.begin(), ui.Events.end(), event);
        return static_cast<std::size_t>(it - ui.Events.begin());
    }

    // A simple player's next move in whatever phase the battle waits in.
    void PlayerActs(int& next) {
        // While a ship must be given up, clicks the first part of the first object numbered 4 to
        // 17 that is still wholly kWhole; if none is whole it falls through to a click on the
        // computer's field.
        GameState& state = game.State;
        if (state.GamePhase == Phase::GiveUpShip) {
            for (int n = 4; n <= 17; ++n) {
                bool whole = true;
                for (int p = 1; p <= ObjectSize(n); ++p)
                    whole = whole &&
                            state.Player().Field.At(state.Player().Objects.Part(n, p)) == kWhole;
                if (!whole) continue;
                const Square sq = state.Player().Objects.Part(n, 1);
                PlayerFieldMouseMove(game, {}, sq);
                PlayerFieldMouseUp(game, MouseButton::Left, {}, sq);
                return;
            }
        }
        // The counter walks the computer's field square by square: with next equal to kFieldSize +
        // 2 the click goes to Square{1, 2}.
        const Square sq{next / kFieldSize, next % kFieldSize};
        // The counter advances only on a real shot, so in other phases the same square is clicked
        // again.
        if (state.GamePhase == Phase::PlayerShot) ++next;
        ComputerFieldMouseMove(game, {}, sq);
        ComputerFieldMouseUp(game, MouseButton::Left, {}, sq);
    }
};

// Clearing the recorder after generating leaves only what starting the battle itself logs and asks
// of the window.
TEST_F(MapCommandsTest, AppliedMapStartsTheBattleInOrderWithItsLogLines) {
    GenerateMap(game);
    ui.Clear();
    StartBattleFromMap(game, MapOrigin{});

    EXPECT_EQ(game.State.Player().Field, game.Map.Data.MapField);
    EXPECT_EQ(game.State.Player().Objects, game.Map.Data.MapObjects);
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    EXPECT_EQ(game.State.ScoredLevel, 3);
    EXPECT_TRUE(game.View.FieldEnabled[1]);
    EXPECT_FALSE(game.View.FieldEnabled[0]);
    EXPECT_EQ(game.View.TurnMarker, Side::Computer);
    EXPECT_FALSE(game.View.HoverActive[0]);
    int computerParts = 0;
    for (CellCode code : game.State.Computer().Field.Cells) computerParts += IsWholeCode(code);
    EXPECT_EQ(computerParts, 49);

    // The stop notice and the heading, 22 listing lines (indices 2 to 23, one per object), and the
    // computer's placement notice.
    ASSERT_EQ(ui.LogLines.size(), 2u + 22u + 1u);
    EXPECT_TRUE(HasTimeStamp(ui.LogLines[0]));
    EXPECT_EQ(Text(ui.LogLines[0]), map_texts::kStoppedByGeneration);
    EXPECT_EQ(ui.LogLines[1], "П О Л Е   Б И Т В Ы   И Г Р О К А.");
    const auto& map = game.Map.Data.MapObjects;
    EXPECT_EQ(ui.LogLines[2],
              "Расположение судов и объектов: объект \"Крест\" (" + JoinedSquares(map, 1) + ");");
    EXPECT_EQ(ui.LogLines[5], "  >> судно \"Эсминец\" (" + JoinedSquares(map, 4) + ");");
    EXPECT_EQ(ui.LogLines[23], "  >> объект \"Бомбер\" (" + JoinedSquares(map, 22) + ").");
    EXPECT_EQ(Text(ui.LogLines[24]), "Компьютер установил свои суда и объекты.");

    // Sounds, then the log, then the computer's placement with its pause, then the shot.
    EXPECT_LT(IndexOf("reset-sounds"), IndexOf("wave 15"));
    // The log lines come only after the sounds are reset, and the pause sits between the player's
    // listing and the computer's placement notice.
    EXPECT_LT(IndexOf("wave 15"), IndexOf("log: " + ui.LogLines[0]));
    EXPECT_LT(IndexOf("log: " + ui.LogLines[23]), IndexOf("wait 2.000000"));
    EXPECT_LT(IndexOf("wait 2.000000"), IndexOf("log: " + ui.LogLines[24]));
    EXPECT_EQ(ui.Statuses.size(), 2u);
    // The second status is shown before the turn marker moves and the fields are blocked.
    EXPECT_LT(IndexOf("status: " + ui.Statuses[1]), IndexOf("marker 2"));
    EXPECT_LT(IndexOf("marker 2"), IndexOf("block 1 ??"));
}

// Part p of object n sits at Square{p - 1, n - 1}, so the first coordinate becomes the letter and
// the second the number: object 1 with five parts lists А1 to Д1.
TEST_F(MapCommandsTest, FleetListingWritesSquaresAsLetterAndNumber) {
    ObjectTable objects;
    for (int n = 1; n <= kObjectCount; ++n)
        for (int p = 1; p <= ObjectSize(n); ++p) objects.Part(n, p) = Square{p - 1, n - 1};
    const auto lines = FleetListing(objects);
    EXPECT_EQ(lines[0], "Расположение судов и объектов: объект \"Крест\" (А1, Б1, В1, Г1, Д1);");
    EXPECT_EQ(lines[2], "  >> объект \"База\" (А3, Б3, В3, Г3);");
    EXPECT_EQ(lines[21], "  >> объект \"Бомбер\" (А22).");
}

// The battle is played until at least 12 parts of the player's fleet are damaged (or 400 moves
// pass); the saved map must still be the undamaged placement.
TEST_F(MapCommandsTest, MapSavedMidBattleLoadsUndamagedInTheNextGame) {
    game.Settings.SeparationOption = 1;
    game.Settings.PauseLength = 0;
    NewGame();
    GenerateMap(game);
    const MapData placed = game.Map.Data;
    StartBattleFromMap(game, MapOrigin{});
    int next = 0;
    for (int i = 0; i < 400 && game.State.GamePhase != Phase::Over; ++i) {
        PlayerActs(next);
        int damaged = 0;
        for (CellCode code : game.State.Player().Field.Cells)
            damaged += IsPartCode(code) && !IsWholeCode(code);
        if (damaged >= 12) break;
    }
    // Guards that the battle really changed the player's field before saving, otherwise the test
    // would prove nothing.
    ASSERT_NE(game.State.Player().Field, placed.MapField);

    ASSERT_TRUE(SavePlayerMap(game));
    EXPECT_TRUE(game.Map.SavePath.empty());
    NewGame();
    GenerateMap(game);  // the dialog's map changes meanwhile
    // Separation is switched off before loading, so the loaded field must match the placement with
    // separation removed, while the objects stay as placed.
    game.Settings.SeparationOption = 0;
    LoadMapAndStart(game);
    ASSERT_EQ(game.State.GamePhase, Phase::PlayerShot);
    MapData expected = placed;
    ApplySeparationToMap(expected, false);
    EXPECT_EQ(game.State.Player().Field, expected.MapField);
    EXPECT_EQ(game.State.Player().Objects, placed.MapObjects);
    EXPECT_FALSE(game.Map.DefaultMarked);
}

// Forty whole games alternate the separation option, with mine failures set to zero; after every
// move the player's map, encoded and decoded, must equal the placement, which makes over 2000
// checks.
TEST_F(MapCommandsTest, EveryMapSavedDuringWholeGamesIsTheArrangementAsPlaced) {
    game.Settings.PauseLength = 0;
    game.Settings.LogOption = 0;
    int saves = 0;
    for (int g = 0; g < 40; ++g) {
        game.Settings.SeparationOption = g % 2;
        game.Settings.MineFailureProbability = 0;
        NewGame();
        GenerateMap(game);
        const MapData placed = game.Map.Data;
        StartBattleFromMap(game, MapOrigin{});
        int next = 0;
        for (int i = 0; i < 600 && game.State.GamePhase != Phase::Over; ++i) {
            PlayerActs(next);
            const auto saved = DecodeMap(EncodeMap(PlayerMap(game.State)));
            ASSERT_TRUE(saved.has_value()) << "game " << g << " move " << i;
            ASSERT_EQ(*saved, placed) << "game " << g << " move " << i;
            ++saves;
        }
        // Each game must finish within 600 moves, so every phase, giving up ships included, is
        // covered.
        ASSERT_EQ(game.State.GamePhase, Phase::Over) << "game " << g;
    }
    EXPECT_GT(saves, 2000);
}

// The folder and file names mix Cyrillic and Latin capitals; the log line must give the whole path
// in lower case, and the load path is forgotten afterwards.
TEST_F(MapCommandsTest, LoadedMapLogsItsPathInLowerCase) {
    GenerateMap(game);
    const auto folder = dir.Path() / "Карты ABC";
    std::filesystem::create_directory(folder);
    game.Map.SavePath = folder / "Мой.MAP";
    ASSERT_TRUE(SaveMapData(game));
    ui.Clear();
    game.Map.LoadPath = folder / "Мой.MAP";
    LoadMapAndStart(game);
    ASSERT_GE(ui.LogLines.size(), 3u);
    EXPECT_EQ(Text(ui.LogLines[0]), map_texts::kStoppedByLoading);
    EXPECT_TRUE(HasTimeStamp(ui.LogLines[1]));
    EXPECT_EQ(Text(ui.LogLines[1]),
              "Загружена карта \"" + LowerCasePath(dir.Path()) + "/карты abc/мой.map\".");
    EXPECT_EQ(ui.LogLines[2], "П О Л Е   Б И Т В Ы   И Г Р О К А.");
    EXPECT_TRUE(game.Map.LoadPath.empty());
}

// Marking writes the default map file; each new game then starts the battle from it, and unmarking
// deletes the file so the next game returns to placement.
TEST_F(MapCommandsTest, DefaultMapStartsEveryNewGameUntilRemoved) {
    GenerateMap(game);
    StartBattleFromMap(game, MapOrigin{});
    ToggleDefaultMap(game);
    EXPECT_TRUE(game.Map.DefaultMarked);
    ASSERT_TRUE(std::filesystem::exists(DefaultMapPath(game)));

    ui.Clear();
    NewGame();
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    EXPECT_TRUE(game.Map.DefaultMarked);
    ASSERT_GE(ui.LogLines.size(), 3u);
    // The load notice is the third log line, after the lines that the new game and the start write
    // first.
    EXPECT_EQ(Text(ui.LogLines[2]), "Загружена карта, используемая по умолчанию.");

    ToggleDefaultMap(game);
    EXPECT_FALSE(game.Map.DefaultMarked);
    EXPECT_FALSE(std::filesystem::exists(DefaultMapPath(game)));
    NewGame();
    EXPECT_EQ(game.State.GamePhase, Phase::Placement);
}

// A default map file one byte short or long is ignored without any message: the game stays in
// placement and the default mark is off.
TEST_F(MapCommandsTest, DefaultMapOfTheWrongSizeLeavesThePlayerPlacing) {
    GenerateMap(game);
    game.Map.SavePath = DefaultMapPath(game);
    ASSERT_TRUE(SaveMapData(game));
    for (const int extra : {-1, 1}) {
        std::filesystem::resize_file(DefaultMapPath(game), kMapFileSize + extra);
        ui.Clear();
        NewGame();
        EXPECT_EQ(game.State.GamePhase, Phase::Placement) << extra;
        EXPECT_TRUE(ui.Infos.empty());
        EXPECT_FALSE(game.Map.DefaultMarked);
    }
}

// In placement both the battle-only command and the default toggle are refused with
// kOnlyAfterPlacement, giving two messages and no file; in battle the placement-only check gives
// kOnlyInPlacement.
TEST_F(MapCommandsTest, PhaseRefusalsShowTheirTexts) {
    EXPECT_FALSE(MapBattleCommandAllowed(game));
    ToggleDefaultMap(game);  // unmarked, in placement
    EXPECT_FALSE(std::filesystem::exists(DefaultMapPath(game)));
    EXPECT_TRUE(MapPlacementCommandAllowed(game));
    ASSERT_EQ(ui.Infos.size(), 2u);
    EXPECT_EQ(ui.Infos[0], map_texts::kOnlyAfterPlacement);
    EXPECT_EQ(ui.Infos[1], map_texts::kOnlyAfterPlacement);

    GenerateMap(game);
    StartBattleFromMap(game, MapOrigin{});
    ui.Clear();
    EXPECT_FALSE(MapPlacementCommandAllowed(game));
    EXPECT_EQ(ui.Infos, std::vector<std::string>{std::string(map_texts::kOnlyInPlacement)});
    // A load that reaches the battle anyway changes nothing and forgets its path.
    game.Map.SavePath.clear();
    ASSERT_TRUE(SavePlayerMap(game));
    const GameState before = game.State;
    game.Map.LoadPath = DefaultMapFilePath(game);
    LoadMapAndStart(game);
    EXPECT_TRUE(game.Map.LoadPath.empty());
    EXPECT_EQ(game.State.Computer().Field, before.Computer().Field);
}

// "mrvd_def.map" is twelve characters, so any prefix such as "old_" still matches, while a suffix
// or any change of case does not.
TEST(DefaultMapName, LastTwelveCharactersDecideCaseSensitively) {
    const struct {
        const char* path;
        bool marked;
    } cases[] = {
        {"/games/mrvd_def.map", true},     {"/elsewhere/Карты/mrvd_def.map", true},
        {"/games/old_mrvd_def.map", true}, {"/games/mrvd_def.map.bak", false},
        {"/games/MRVD_DEF.MAP", false},    {"/games/mrvd_def.Map", false},
        {"/games/mrvd.map", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsDefaultMapName(c.path), c.marked) << c.path;
}

// A failed load leaves the shown preview untouched and still clears the load path.
TEST_F(MapCommandsTest, DialogLoadKeepsThePreviewWhenTheFileIsInvalid) {
    game.Settings.SeparationOption = 1;
    GenerateMap(game);
    const MapData shown = game.Map.Data;
    game.Map.LoadPath = dir.Path() / "missing.map";
    EXPECT_FALSE(LoadMapData(game));
    EXPECT_EQ(game.Map.Data, shown);
    EXPECT_TRUE(game.Map.LoadPath.empty());
    // A valid file replaces it, with ocean and land as the option makes them now.
    ASSERT_TRUE(SaveMapData(game));  // "mrvd.map"
    // The map is regenerated with separation off, so a successful load must bring back the saved
    // arrangement, with ocean and land redrawn for separation off.
    game.Settings.SeparationOption = 0;
    GenerateMap(game);
    EXPECT_TRUE(LoadMapData(game));
    MapData expected = shown;
    ApplySeparationToMap(expected, false);
    EXPECT_EQ(game.Map.Data, expected);
}

}  // namespace
}  // namespace marevold::testing
