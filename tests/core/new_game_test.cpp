/*
 * Tests InitNewGame, which returns a game to the start of ship placement. It clears the four
 * fields, resets the counters, the turn and the view state, and builds the cross as the first
 * project. It also applies a pending log option, empties the log and writes a time-stamped start
 * line. PlayABit first puts non-starting values almost everywhere, so any state the reset misses
 * fails an assertion. TheScreenIsToldInOrder pins the order of the frontend events that
 * InitNewGame sends when its second argument is true.
 */
#include "core/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_log.h"
#include "core/messages.h"
#include "core/temp_dir.h"
#include "support/recording_frontend.h"
#include "support/time_stamp.h"

namespace marevold {
namespace {

class NewGameTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::RecordingFrontend ui;
    Game game{ui, dir.Path(), 1u};

    std::string LogBytes() const { return testing::ReadBytes(dir.Path() / "mrvd.log"); }

    // A game in the middle of the battle, with lit labels and a pending log option.
    void PlayABit() {
        // Each value differs from what a new game must hold: for example, Moves are 30 and 28
        // against 0, and Remaining is 12 and 9 against 22.
        GameState& s = game.State;
        s.Player().Field.At(3, 3) = kKilled;
        s.Computer().Field.At(7, 7) = kMissOcean;
        s.Computer().FieldShown.At(7, 7) = kMissOcean;
        s.PlaceKind = kPlacedAllKind;
        s.PlaceObjectNo = kPlacedAllObject;
        s.ProjectRotation = 270;
        s.ProjectModification = 4;
        s.GamePhase = Phase::RadarChoice;
        s.TurnSide = Side::Computer;
        s.Player().Moves = 30;
        s.Computer().Moves = 28;
        s.Player().Remaining = 12;
        s.Computer().Remaining = 9;
        s.Player().LastShot = Square{4, 5};
        s.Computer().RadarArea = Square{3, 6};
        s.Player().CrossAlive = 0;
        s.Computer().RadarShown = 1;
        s.Player().ExtraShots = 2;
        s.GameSavable = 0;
        game.View.RedrawMark = Square{2, 2};
        game.View.ColumnLabelLit[1][4] = true;
        game.View.RowLabelLit[0][9] = true;
        game.View.HoverActive = {true, true};
        game.Battle.ListDestroyedInArea = true;
    }
};

TEST_F(NewGameTest, ANewGameDuringTheBattleStartsFromScratch) {
    PlayABit();
    LogLine(game, "ход прошлой игры");
    ui.Clear();
    InitNewGame(game, false);

    const GameState& s = game.State;
    // Without separation, all four fields, the real ones and the shown ones on both sides, come
    // back filled with kOcean.
    for (const Field* field :
         {&s.Player().Field, &s.Computer().Field, &s.Player().FieldShown, &s.Computer().FieldShown})
        EXPECT_TRUE(std::all_of(field->Cells.begin(), field->Cells.end(),
                                [](CellCode c) { return c == kOcean; }));
    EXPECT_EQ(s.GamePhase, Phase::Placement);
    EXPECT_EQ(s.TurnSide, Side::Player);
    EXPECT_EQ(s.PlaceKind, 1);
    EXPECT_EQ(s.PlaceKindIndex, 1);
    EXPECT_EQ(s.PlaceObjectNo, 1);
    EXPECT_EQ(s.ProjectModification, 1);
    EXPECT_EQ(s.ProjectRotation, 0);
    EXPECT_EQ(s.Player().Moves + s.Computer().Moves, 0);
    EXPECT_EQ(s.Player().Remaining, 22);
    EXPECT_EQ(s.Computer().Remaining, 22);
    EXPECT_FALSE(s.Player().LastShot.IsSet());
    EXPECT_FALSE(s.Computer().RadarArea.IsSet());
    EXPECT_EQ(s.Player().CrossAlive, 1);
    EXPECT_EQ(s.Computer().RadarShown, 0);
    EXPECT_EQ(s.Player().ExtraShots, 0);
    EXPECT_EQ(s.GameSavable, 1);
    EXPECT_EQ(game.View.RedrawMark, kNoSquare);
    EXPECT_FALSE(game.Battle.ListDestroyedInArea);
    EXPECT_EQ(s.StatusText, MessageText(Msg::PlaceCross));

    // The project is the cross, ready to be placed.
    EXPECT_EQ(s.ProjectGrid[1][2], kWhole);
    EXPECT_EQ(s.ProjectGrid[2][1], kWhole);
    EXPECT_EQ(s.ProjectGrid[0][0], kOcean);
    EXPECT_EQ(s.ProjectBounds, (std::array<std::uint8_t, 4>{1, 1, 3, 3}));

    // The old log is gone before the first line of the new game.
    const std::string log = LogBytes();
    // The search uses a byte run of the old game's encoded line. The log must also begin with '[',
    // which opens the time stamp, so the start line is the first thing written after truncation.
    EXPECT_EQ(log.find("\xF5\xEE\xE4"), std::string::npos) << "line of the old game";
    EXPECT_EQ(log.rfind("[", 0), 0u);
}

TEST_F(NewGameTest, TheScreenIsToldInOrder) {
    PlayABit();
    ui.Clear();
    // The lit-label events name what PlayABit switched on. ColumnLabelLit[1][4] becomes "lit 2
    // column 4 0" and RowLabelLit[0][9] becomes "lit 1 row 9 0", so the side index is printed plus
    // one and the final 0 means switched off.
    InitNewGame(game, true);
    const std::vector<std::string> expectedStart = {
        "enable 1 1",    "enable 2 0",       "block 1 ??",
        "block 2 ??",    "marker 1",         "status: " + std::string(MessageText(Msg::PlaceCross)),
        "lit 1 row 9 0", "lit 2 column 4 0", "log-restart",
    };
    // At least 11 events: the nine fixed ones, the stamped start line at index 9, and the trailing
    // "labels".
    ASSERT_GE(ui.Events.size(), expectedStart.size() + 2);
    EXPECT_EQ(std::vector<std::string>(ui.Events.begin(), ui.Events.begin() + 9), expectedStart);
    EXPECT_TRUE(ui.Events[9].starts_with("log: ") &&
                testing::IsStampedLine(ui.Events[9].substr(5), "Начата новая игра."))
        << ui.Events[9];
    EXPECT_EQ(ui.Events.back(), "labels");
    // The view state is reset along with the events: labels off, hover cleared, only the first
    // field enabled, and the marker on the player.
    EXPECT_FALSE(game.View.ColumnLabelLit[1][4]);
    EXPECT_FALSE(game.View.RowLabelLit[0][9]);
    EXPECT_EQ(game.View.HoverActive, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(game.View.FieldEnabled, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(game.View.TurnMarker, Side::Player);
}

// The first bytes of a game's log: the time-stamped start line and a logged message, in
// Windows-1251 with CR LF.
TEST_F(NewGameTest, LogFileOfAShortGameStart) {
    InitNewGame(game, true);
    ShowMessageCode(game, Msg::OceanMissByPlayer);

    const std::string log = LogBytes();
    const std::string marker = "] >> ";
    // The stamp runs up to and including the first "] >> ". Everything after it must be exactly
    // the start line and the logged miss message, each ended by CR LF.
    const size_t stampEnd = log.find(marker);
    ASSERT_NE(stampEnd, std::string::npos) << log;
    const std::string stamp = log.substr(0, stampEnd + marker.size());
    EXPECT_TRUE(testing::IsTimeStamp(stamp)) << stamp;
    EXPECT_EQ(log.substr(stamp.size()),
              "\xCD\xE0\xF7\xE0\xF2\xE0 \xED\xEE\xE2\xE0\xFF \xE8\xE3\xF0\xE0.\r\n"
              "\xD1\xEE\xEE\xE1\xF9\xE5\xED\xE8\xE5. \xCF\xF0\xEE\xEC\xE0\xF5. \xC2\xE0\xF8 "
              "\xF1\xED\xE0\xF0\xFF\xE4 \xF0\xE0\xE7\xEE\xF0\xE2\xE0\xEB\xF1\xFF \xE2 "
              "\xEE\xEA\xE5\xE0\xED\xE5.\r\n");
}

TEST_F(NewGameTest, APendingLogOptionTakesEffectWithTheNewGame) {
    game.Settings.LogOption = 0;
    // With the option off, the new game still truncates the file to empty but writes nothing into
    // it.
    InitNewGame(game, false);
    EXPECT_EQ(LogBytes(), "") << "the log is emptied but receives nothing";

    game.Log.PendingLogOption = 1;
    // The pending 1 is applied before the start line is written, so that line reaches the file,
    // and the pending value goes back to 0.
    InitNewGame(game, false);
    EXPECT_EQ(game.Settings.LogOption, 1);
    EXPECT_EQ(game.Log.PendingLogOption, 0);
    EXPECT_NE(LogBytes().find("\xCD\xE0\xF7\xE0\xF2\xE0"), std::string::npos);
}

TEST_F(NewGameTest, UnderSeparationTheFieldsAreLandAndTheProjectRingedWithOcean) {
    // Under separation the player's field and the computer's shown field start as kLand. The
    // project grid is land at its corner, ocean on the ring around the parts ([1][1] lies diagonal
    // to two cross parts), and whole at the parts.
    game.Settings.SeparationOption = 1;
    InitNewGame(game, false);
    for (const Field* field : {&game.State.Player().Field, &game.State.Computer().FieldShown})
        EXPECT_TRUE(std::all_of(field->Cells.begin(), field->Cells.end(),
                                [](CellCode c) { return c == kLand; }));
    EXPECT_EQ(game.State.ProjectGrid[0][0], kLand);
    EXPECT_EQ(game.State.ProjectGrid[1][1], kOcean);
    EXPECT_EQ(game.State.ProjectGrid[2][2], kWhole);
}

}  // namespace
}  // namespace marevold
