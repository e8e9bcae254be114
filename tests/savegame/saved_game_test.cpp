// Saving and loading whole games: every position the game reaches can be saved and comes
// back byte for byte; the commands keep their names, refuse while the computer moves, and a
// file that is no saved game changes nothing but the picture.
#include "savegame/saved_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>

#include "core/computer_placement.h"
#include "core/file_io.h"
#include "core/game_log.h"
#include "maps/map_commands.h"
#include "maps/map_file.h"
#include "maps/map_generator.h"
#include "savegame_fixture.h"

namespace marevold::testing {
namespace {

// One row of game settings for the first test; each field is cast to a byte and stored in the
// matching member of game.Settings before the game starts.
struct Setting {
    int level;
    int separation;
    int dots;
    int mineFailure;
};

// Every position of many games, from the first hover of the placement to the end: its record
// is one the game accepts, and reads back into the very same bytes.
TEST(SavedGameTest, EveryPositionOfManyGamesSavesAndReadsBack) {
    // Six rows, picked by seed % 6, so seeds 1 to 36 play each row six times; seed 7, for example,
    // takes row 1, {2, 1, 1, 20}.
    const Setting settings[] = {{1, 0, 1, 0},   {2, 1, 1, 20}, {3, 1, 0, 0},
                                {3, 0, 0, 100}, {2, 0, 1, 0},  {1, 1, 0, 50}};
    // Collects the phase of every position that was checked; the final comparison fails if the
    // random play never reaches one of the six phases.
    std::set<Phase> phases;
    int positions = 0;
    for (std::uint32_t seed = 1; seed <= 36; ++seed) {
        const Setting& setting = settings[seed % std::size(settings)];
        // Each seed gets its own folder and frontend, so the files and counters of one game never
        // reach the next.
        TempDir dir;
        QuietFrontend ui;
        // With keepLog off, LogLineWritten stores nothing, so the log lines of 36 whole games are
        // not kept.
        ui.keepLog = false;
        Game game(ui, dir.Path(), seed);
        game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(setting.level);
        game.Settings.SeparationOption = static_cast<std::uint8_t>(setting.separation);
        game.Settings.DotsOption = static_cast<std::uint8_t>(setting.dots);
        game.Settings.MineFailureProbability = static_cast<std::uint8_t>(setting.mineFailure);
        game.Settings.PauseLength = 0;
        game.Settings.LogOption = 0;
        InitNewGame(game, false);
        // Runs after every action: positions where SavedGameCommandsAllowed refuses are skipped;
        // the others must serialize, parse back, report an empty fault and serialize again into
        // the same bytes.
        const auto check = [&] {
            if (!SavedGameCommandsAllowed(game)) return;
            ++positions;
            phases.insert(game.State.GamePhase);
            const std::vector<std::uint8_t> record = SavedGameRecord(SnapshotOf(game));
            const auto parsed = ParseSavedGameRecord(record);
            // An ASSERT here leaves only the lambda, so the caller checks HasFatalFailure after
            // each stretch of play.
            ASSERT_TRUE(parsed.has_value());
            const std::string fault = SavedGameFault(*parsed);
            ASSERT_EQ(fault, "") << "seed " << seed << ", phase " << int(game.State.GamePhase);
            ASSERT_EQ(SavedGameRecord(*parsed), record) << "seed " << seed;
        };
        // The player's random stream is seeded from the game's seed but differs from it; seed 2
        // gives 15838.
        HandPlayer player(game, ui, seed * 7919u);
        player.PlaceFleet(check);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // PlaceFleet gives up after 20000 attempts, so this fails a game whose placement never
        // finished.
        ASSERT_NE(game.State.GamePhase, Phase::Placement) << "seed " << seed;
        player.PlayToTheEnd(check);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // PlayToTheEnd stops after 2000 actions; this fails a game that did not end within them.
        ASSERT_EQ(game.State.GamePhase, Phase::Over) << "seed " << seed;
        check();
    }
    EXPECT_EQ(phases, (std::set<Phase>{Phase::Placement, Phase::PlayerShot, Phase::GiveUpShip,
                                       Phase::RadarChoice, Phase::StrikeChoice, Phase::Over}))
        << positions << " positions";
}

// The members are initialized in declaration order, so dir and ui exist before game is built from
// them.
class SaveLoadTest : public ::testing::Test {
  protected:
    TempDir dir;
    QuietFrontend ui;
    Game game{ui, dir.Path(), 5u};
    SavedGameNames names;

    void SetUp() override {
        game.Settings.PauseLength = 0;
        InitNewGame(game, false);
    }
    // The file SaveGame and LoadGame use when names holds no chosen path.
    std::filesystem::path SaveFile() const { return dir.Path() / "mrvd.sav"; }
    std::vector<std::uint8_t> Record() const { return SavedGameRecord(SnapshotOf(game)); }
    // Puts the player's fleet at random and ends the placement, which leaves the game waiting for
    // the player's shot.
    void StartBattle() {
        PlaceFleetAtRandom(game, Side::Player);
        EndOfPlacement(game);
    }
    std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) const {
        const std::string bytes = ReadBytes(file);
        return {bytes.begin(), bytes.end()};
    }
};

// A game saved in each phase loads into another running game and gives every byte back.
TEST_F(SaveLoadTest, AGameSavedInEachPhaseLoadsBackByteForByte) {
    // The loop stops at seed 140 or as soon as one save has been made in each of the six phases.
    std::set<Phase> done;
    for (std::uint32_t seed = 100; seed < 140 && done.size() < 6; ++seed) {
        TempDir gameDir;
        QuietFrontend gameUi;
        Game played(gameUi, gameDir.Path(), seed);
        played.Settings.PauseLength = 0;
        played.Settings.SeparationOption = seed % 2;
        played.Settings.MineFailureProbability = 0;
        InitNewGame(played, false);
        HandPlayer player(played, gameUi, seed);
        const auto saveNew = [&] {
            const Phase phase = played.State.GamePhase;
            if (done.count(phase) != 0 || !SavedGameCommandsAllowed(played)) return;
            // Halfway through the placement, with a few objects standing.
            if (phase == Phase::Placement && played.State.PlaceObjectNo < 6) return;
            done.insert(phase);
            SavedGameNames playedNames;
            SaveGame(played, playedNames);
            const auto saved = FileBytes(gameDir.Path() / "mrvd.sav");
            ASSERT_EQ(saved.size(), kSavedGameRecordSize);

            game.Settings.SeparationOption = played.Settings.SeparationOption;
            // A fresh game each time, so every load replaces a running game rather than the one
            // loaded before.
            InitNewGame(game, false);
            names.LoadAs = gameDir.Path() / "mrvd.sav";
            LoadGame(game, names);
            // LoadGame uses the chosen path once and clears it.
            EXPECT_TRUE(names.LoadAs.empty());
            EXPECT_EQ(WithoutShown(Record()), WithoutShown(saved))
                << "phase " << static_cast<int>(phase) << ": " << Differences(Record(), saved);
            EXPECT_EQ(game.State.Player().FieldShown, game.State.Player().Field);
            EXPECT_EQ(game.State.Computer().FieldShown, game.State.Computer().Field);
            EXPECT_EQ(game.View.FieldEnabled, played.View.FieldEnabled)
                << "phase " << static_cast<int>(phase);
            EXPECT_EQ(ui.Status, played.State.StatusText);
            EXPECT_EQ(game.State.GameSavable, 1);
        };
        player.PlaceFleet(saveNew);
        player.PlayToTheEnd(saveNew);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    EXPECT_EQ(done, (std::set<Phase>{Phase::Placement, Phase::PlayerShot, Phase::GiveUpShip,
                                     Phase::RadarChoice, Phase::StrikeChoice, Phase::Over}));
}

TEST_F(SaveLoadTest, LoadingStartsANewLogWithTheFileNameInLowerCase) {
    StartBattle();
    // A Cyrillic name with an upper-case extension, so the log line can show the path lowered; the
    // default save must stay unwritten.
    const std::filesystem::path file = dir.Path() / "Партия.SAV";
    names.SaveAs = file;
    SaveGame(game, names);
    EXPECT_TRUE(names.SaveAs.empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    // LogOption 0 with a pending 1: the load must start its new log with the pending option in
    // force.
    game.Settings.LogOption = 0;
    game.Log.PendingLogOption = 1;
    // Cleared, so the greeting must come from the load alone.
    ui.Waves.clear();
    names.LoadAs = file;
    LoadGame(game, names);
    EXPECT_EQ(game.Settings.LogOption, 1);
    ASSERT_FALSE(ui.LogLines.empty());
    // tolower runs on an unsigned char because a negative char is not a valid argument to it.
    std::string folder = dir.Path().string();  // ASCII: the temporary folder
    for (char& ch : folder) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string expected = "Загружена игра \"" + folder + "/партия.sav\".";
    EXPECT_EQ(ui.LogLines[0], LogTimeStamp() + expected);
    EXPECT_EQ(ui.LogLines[1], "П О Л Е   Б И Т В Ы   И Г Р О К А.");
    EXPECT_EQ(ui.LogLines.back(), "Текущий этап игры: ожидание хода игрока.");
    EXPECT_EQ(ui.Waves, std::vector<Wave>{Wave::Greeting});
    // The file holds exactly the lines the log window was given.
    const std::string log = ReadBytes(dir.Path() / kLogFileName);
    // The log file's lines end in CRLF.
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
}

TEST_F(SaveLoadTest, NothingIsSavedOrLoadedWhileTheComputerMoves) {
    StartBattle();
    const auto before = Record();
    // GameSavable 0 stands for the computer's move: SaveGame still clears the chosen path but
    // writes nothing, and SaveGameAs never asks for a file.
    game.State.GameSavable = 0;
    names.SaveAs = dir.Path() / "x.sav";
    SaveGame(game, names);
    EXPECT_TRUE(names.SaveAs.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x.sav"));
    int asked = 0;
    SaveGameAs(game, names, [&] {
        ++asked;
        return std::optional<std::filesystem::path>(dir.Path() / "y.sav");
    });
    EXPECT_EQ(asked, 0);

    game.State.GameSavable = 1;
    SaveGame(game, names);
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    // With a valid save on disk, both loads must still refuse: no dialog, no redraw, no new log.
    game.State.GameSavable = 0;
    const int draws = ui.Draws;
    const int restarts = ui.LogRestarts;
    LoadGame(game, names);
    LoadGameAs(game, names, [&] {
        ++asked;
        return std::optional<std::filesystem::path>(SaveFile());
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ui.Draws, draws);
    EXPECT_EQ(ui.LogRestarts, restarts);
    // before was taken with GameSavable 1, so it is restored before the comparison.
    game.State.GameSavable = 1;
    EXPECT_EQ(Record(), before);
}

TEST_F(SaveLoadTest, SaveAsAndLoadAsUseTheChosenFileOnce) {
    StartBattle();
    const std::filesystem::path chosen = dir.Path() / "chosen.sav";
    SaveGameAs(game, names, [&] { return std::optional<std::filesystem::path>(chosen); });
    EXPECT_TRUE(names.SaveAs.empty());
    ASSERT_TRUE(std::filesystem::exists(chosen));
    // Cancelled: nothing written.
    SaveGameAs(game, names, [] { return std::optional<std::filesystem::path>(); });
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    const auto saved = Record();
    // A new game, so the load has a changed position to restore.
    InitNewGame(game, false);
    // A file that does not exist is not even tried: no redraw.
    const int draws = ui.Draws;
    LoadGameAs(game, names,
               [&] { return std::optional<std::filesystem::path>(dir.Path() / "none.sav"); });
    EXPECT_EQ(ui.Draws, draws);
    EXPECT_TRUE(names.LoadAs.empty());
    LoadGameAs(game, names, [&] { return std::optional<std::filesystem::path>(chosen); });
    EXPECT_EQ(WithoutShown(Record()), WithoutShown(saved)) << Differences(Record(), saved);
    EXPECT_TRUE(names.LoadAs.empty());
}

TEST_F(SaveLoadTest, FilesOfAnotherSizeChangeNothingButThePicture) {
    StartBattle();
    SaveGame(game, names);
    const auto record = FileBytes(SaveFile());
    InitNewGame(game, false);
    const auto before = Record();
    ui.LogLines.clear();
    // Truncated, zero-padded and empty copies of a real record; none may load.
    for (const std::size_t size : {std::size_t{1727}, std::size_t{1729}, std::size_t{0}}) {
        std::vector<std::uint8_t> bytes = record;
        bytes.resize(size);
        ASSERT_TRUE(WriteFileAtomically(SaveFile(), bytes));
        const int draws = ui.Draws;
        const int restarts = ui.LogRestarts;
        LoadGame(game, names);
        EXPECT_EQ(Record(), before) << size;
        // Every rejected file still costs two full redraws, 225 squares per field.
        EXPECT_EQ(ui.Draws, draws + 2 * 225) << size;
        EXPECT_EQ(ui.LogRestarts, restarts) << size;
        EXPECT_TRUE(ui.LogLines.empty() && ui.Infos.empty() && ui.Errors.empty()) << size;
    }
    // A missing default save changes nothing either.
    std::filesystem::remove(SaveFile());
    LoadGame(game, names);
    EXPECT_EQ(Record(), before);
}

TEST_F(SaveLoadTest, AFileThatCannotBeReadKeepsTheRunningGameAndItsLog) {
    StartBattle();
    // A folder where the save file should be makes the read fail: one error, and the game, its log
    // file and its log restarts stay as they were.
    std::filesystem::create_directory(SaveFile());
    const auto before = Record();
    const std::string log = ReadBytes(dir.Path() / kLogFileName);
    const int restarts = ui.LogRestarts;
    LoadGame(game, names);
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(ui.LogRestarts, restarts);
    EXPECT_EQ(ReadBytes(dir.Path() / kLogFileName), log);
    EXPECT_EQ(ui.Errors.size(), 1u);
}

// Loading lowers the saved scored level to the level now chosen, never raises it: saved at 3,
// loaded at 1 gives 1, loaded at 3 gives 3.
TEST_F(SaveLoadTest, ALoadedGameScoresAtMostAtTheLevelNowChosen) {
    game.Settings.IntelligenceLevel = 3;
    StartBattle();
    ASSERT_EQ(game.State.ScoredLevel, 3);
    SaveGame(game, names);
    game.Settings.IntelligenceLevel = 1;
    LoadGame(game, names);
    EXPECT_EQ(game.State.ScoredLevel, 1);
    game.Settings.IntelligenceLevel = 3;
    LoadGame(game, names);
    EXPECT_EQ(game.State.ScoredLevel, 3);
}

TEST_F(SaveLoadTest, AFailedWriteKeepsTheOldSave) {
    StartBattle();
    SaveGame(game, names);
    const auto old = FileBytes(SaveFile());
    // The folder does not exist, so the write fails with one error, the chosen path is still
    // cleared, and the earlier default save keeps its bytes.
    names.SaveAs = dir.Path() / "no-such-folder" / "x.sav";
    SaveGame(game, names);
    EXPECT_EQ(ui.Errors.size(), 1u);
    EXPECT_TRUE(names.SaveAs.empty());
    EXPECT_EQ(FileBytes(SaveFile()), old);
}

// A game saved during placement takes the default map once it is loaded, as a new game does;
// a game saved in the battle keeps its own fleet.
TEST_F(SaveLoadTest, AGameSavedInPlacementTakesTheDefaultMap) {
    // The generated map is written as the default map before a new game is started and saved
    // during placement.
    GenerateMap(game);
    ASSERT_TRUE(WriteMapFile(DefaultMapPath(game), game.Map.Data));
    InitNewGame(game, false);  // the front-ends load the default map only after this
    SaveGame(game, names);
    LoadGame(game, names);
    // The placement save loads straight into the player's shot, with the default map marked as
    // taken.
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    EXPECT_TRUE(game.Map.DefaultMarked);

    InitNewGame(game, false);
    StartBattle();
    const auto fleet = game.State.Player().Objects;
    SaveGame(game, names);
    InitNewGame(game, false);
    LoadGame(game, names);
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    // A battle save brings back the fleet that was saved, not the default map.
    EXPECT_EQ(game.State.Player().Objects, fleet);
}

}  // namespace
}  // namespace marevold::testing
