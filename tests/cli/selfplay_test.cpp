// The self-play simulator: hundreds of whole games with every invariant of the battle checked
// after each shot, effect and turn; and the checks themselves catch a broken state.
#include "cli/selfplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

#include "cli/cli_fixture.h"
#include "cli/selfplay_invariants.h"
#include "core/computer_placement.h"
#include "support/recording_frontend.h"

namespace marevold::testing {
namespace {

// Games per level for each combination of options; six combinations give 300 games a level.
constexpr int kGamesPerCombination = 50;

std::string Failures(const SelfPlayReport& report) {
    std::string all;
    for (const std::string& line : report.Failures) all += line + "\n";
    return all;
}

class SelfPlayGames : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(SelfPlayGames, KeepEveryInvariantAtEveryLevel) {
    SelfPlayOptions options;
    options.Games = kGamesPerCombination;
    options.Seed = 20240611;
    options.Separation = std::get<0>(GetParam());
    options.MineFailure = std::get<1>(GetParam());
    const SelfPlayReport report = RunSelfPlay(options);
    EXPECT_TRUE(report.Failures.empty()) << Failures(report);
    ASSERT_EQ(report.Levels.size(), 3u);
    int radarChoices = 0, strikeChoices = 0;
    for (const LevelSummary& level : report.Levels) {
        SCOPED_TRACE("level " + std::to_string(level.Level));
        EXPECT_EQ(level.Games, kGamesPerCombination);
        EXPECT_EQ(level.BrokenGames, 0);
        EXPECT_GT(level.MeanComputerShots, 0);
        EXPECT_LE(level.MedianPlayerShots, 225);
        EXPECT_LE(level.MedianComputerShots, 225);
        // A mine that never fails asks for a ship while one is intact; one that always fails
        // never does.
        if (options.MineFailure == 0) {
            EXPECT_GT(level.ShipsGivenUp, 0);
        }
        if (options.MineFailure == 100) {
            EXPECT_EQ(level.ShipsGivenUp, 0);
        }
        radarChoices += level.RadarChoices;
        strikeChoices += level.StrikeChoices;
    }
    // The games reach the player's choices after the computer's anti-radar and base (rarely at
    // the strong level, which wounds the player's cross early and so takes the effects away).
    EXPECT_GT(radarChoices, 0);
    EXPECT_GT(strikeChoices, 0);
}

INSTANTIATE_TEST_SUITE_P(SeparationAndMines, SelfPlayGames,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 20, 100)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Separated" : "Open") +
                                    "Mine" + std::to_string(std::get<1>(info.param));
                         });

// Everything but the timings.
auto Outcome(const LevelSummary& s) {
    return std::make_tuple(s.Level, s.Games, s.ComputerWins, s.MeanPlayerShots, s.MedianPlayerShots,
                           s.MeanComputerShots, s.MedianComputerShots, s.MeanComputerShotsToWin,
                           s.BrokenGames);
}

TEST(SelfPlay, OneSeedPlaysTheSameGamesOnEveryRun) {
    SelfPlayOptions options;
    options.Games = 8;
    options.Seed = 99;
    options.Separation = true;
    options.Dots = false;
    const SelfPlayReport first = RunSelfPlay(options);
    const SelfPlayReport second = RunSelfPlay(options);
    options.Seed = 100;
    const SelfPlayReport other = RunSelfPlay(options);
    ASSERT_EQ(first.Levels.size(), 3u);
    bool anyDifference = false;
    for (size_t i = 0; i < first.Levels.size(); ++i) {
        EXPECT_EQ(Outcome(first.Levels[i]), Outcome(second.Levels[i])) << "level " << i + 1;
        anyDifference = anyDifference || Outcome(first.Levels[i]) != Outcome(other.Levels[i]);
    }
    EXPECT_TRUE(anyDifference) << "another seed plays other games";

    const SelfPlaySettings settings{3, false, true, 20};
    TempFolder folder;
    const SelfPlayGameResult a = PlaySelfPlayGame(settings, 7, 8, folder.Path());
    const SelfPlayGameResult b = PlaySelfPlayGame(settings, 7, 8, folder.Path());
    EXPECT_EQ(std::tie(a.ComputerWon, a.PlayerShots, a.ComputerShots, a.Failure),
              std::tie(b.ComputerWon, b.PlayerShots, b.ComputerShots, b.Failure));
}

TEST(SelfPlay, ABrokenGameIsReportedWithItsSeedAndEventAndFailsTheRun) {
    // A log that cannot be written makes the game show its error message, which no battle of
    // the simulator may do.
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "mrvd.log");
    SelfPlayOptions options;
    options.Games = 2;
    options.Levels = {2};
    options.Seed = 5;
    options.ScratchDir = folder.Path();
    std::ostringstream out;
    EXPECT_EQ(RunSelfPlayCommand(options, out), 1);
    const auto lines = SplitLines(out.str());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(StartsWith(lines[1], "broken: seed=5 level=2 game=1: событие ")) << lines[1];
    EXPECT_NE(lines[1].find("новая игра"), std::string::npos) << lines[1];
    EXPECT_TRUE(StartsWith(lines[2], "broken: seed=5 level=2 game=2: ")) << lines[2];
    EXPECT_TRUE(StartsWith(lines[3], "level=2 games=2 computer_wins=0 ")) << lines[3];
    EXPECT_NE(lines[3].find(" broken=2 "), std::string::npos);
}

// Saved and loaded before one of the player's clicks, a game goes on exactly as it would have
// without: same winner, same shots, same final position; and the figures of the run stay those
// of a run without the option.
TEST(SelfPlay, ASavedAndLoadedGameEndsAsTheGamePlayedStraight) {
    for (const auto& [separation, mine] : {std::pair{false, 20}, {true, 0}, {true, 100}}) {
        SelfPlayOptions options;
        options.Games = 6;
        options.Seed = 31;
        options.Separation = separation;
        options.MineFailure = mine;
        const SelfPlayReport straight = RunSelfPlay(options);
        options.SaveLoadEvery = 1;
        const SelfPlayReport again = RunSelfPlay(options);
        EXPECT_TRUE(again.Failures.empty()) << Failures(again);
        ASSERT_EQ(again.Levels.size(), 3u);
        for (size_t i = 0; i < again.Levels.size(); ++i) {
            EXPECT_EQ(again.Levels[i].SaveLoadGames, 6);
            EXPECT_EQ(Outcome(again.Levels[i]), Outcome(straight.Levels[i]));
        }
    }

    // A save that cannot be written breaks the game played again, with the moment named.
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "selfplay.sav");
    SelfPlayOptions options;
    options.Games = 2;
    options.Levels = {1};
    options.SaveLoadEvery = 2;
    options.ScratchDir = folder.Path();
    const SelfPlayReport report = RunSelfPlay(options);
    ASSERT_EQ(report.Failures.size(), 1u);
    EXPECT_TRUE(StartsWith(report.Failures[0],
                           "broken: seed=0 level=1 game=2: сохранение и "
                           "загрузка перед ходом "))
        << report.Failures[0];
    EXPECT_EQ(report.Levels[0].SaveLoadGames, 1);
}

TEST(SelfPlay, SummaryLineNamesEveryFigure) {
    LevelSummary summary;
    summary.Level = 2;
    summary.Games = 10;
    summary.ComputerWins = 9;
    summary.MeanPlayerShots = 100.25;
    summary.MedianPlayerShots = 99.5;
    summary.MeanComputerShots = 120;
    summary.MedianComputerShots = 118;
    summary.MeanComputerShotsToWin = 121;
    summary.ShipsGivenUp = 3;
    summary.RadarChoices = 4;
    summary.StrikeChoices = 5;
    summary.MeanMicroseconds = 1234.4;
    summary.SlowestTargetMicroseconds = 56.6;
    EXPECT_EQ(FormatLevelSummary(summary),
              "level=2 games=10 computer_wins=9 player_shots_mean=100.2 player_shots_median=99.5 "
              "computer_shots_mean=120.0 computer_shots_median=118.0 "
              "computer_shots_to_win_mean=121.0 broken=0 ships_given_up=3 radar_choices=4 "
              "strike_choices=5 us_per_game=1234 slowest_target_us=57");
}

// A battle just begun: both fleets placed at random, as the simulator starts it.
class FleetLayoutTest : public ::testing::Test {
  protected:
    FleetLayoutTest() : game_(frontend_, folder_.Path(), 4) {
        ResetGameState(game_.State, false);
        PlaceFleetAtRandom(game_, Side::Player);
        PlaceFleetAtRandom(game_, Side::Computer);
        game_.State.GamePhase = Phase::PlayerShot;
    }

    // The square of part p of object n of a side.
    CellCode& Part(Side side, int n, int p) {
        return game_.State.Of(side).Field.At(game_.State.Of(side).Objects.Part(n, p));
    }
    // A square of a side's field that lies next to no object.
    Square OpenSquare(Side side) {
        const ObjectTable& objects = game_.State.Of(side).Objects;
        for (int c = 0; c < kFieldSize; ++c)
            for (int r = 0; r < kFieldSize; ++r) {
                bool clear = true;
                for (int dc = -1; dc <= 1; ++dc)
                    for (int dr = -1; dr <= 1; ++dr)
                        clear = clear && objects.ObjectAt({c + dc, r + dr}) == 0;
                if (clear) return Square{c, r};
            }
        return kNoSquare;
    }

    TempFolder folder_;
    RecordingFrontend frontend_;
    Game game_;
};

TEST_F(FleetLayoutTest, CatchesEveryKindOfBrokenState) {
    FleetLayout layout;
    ASSERT_EQ(layout.Capture(game_.State), "");
    ASSERT_EQ(layout.Check(game_.State, {}), "");

    struct Case {
        const char* name;
        std::function<void(GameState&, ShotCounts&)> breakIt;
    };
    const Square open = OpenSquare(Side::Computer);
    ASSERT_TRUE(InField(open));
    const Case cases[] = {
        {"a code that is never stored",
         [&](GameState& s, ShotCounts&) { s.Player().Field.At(open) = 7; }},
        {"a part outside every object",
         [&](GameState& s, ShotCounts&) { s.Computer().Field.At(open) = kWhole; }},
        {"a mine holding a ship's code",
         [&](GameState&, ShotCounts&) { Part(Side::Player, kFirstMineObject, 1) = kWhole; }},
        {"half a destroyed carrier",
         [&](GameState&, ShotCounts&) { Part(Side::Computer, kCarrierObject, 1) = kKilled; }},
        {"a destroyed boat still counted",
         [&](GameState&, ShotCounts&) { Part(Side::Player, 13, 1) = kKilled; }},
        {"a move counter ahead of the shots",
         [](GameState& s, ShotCounts&) { s.Player().Moves = 1; }},
        {"a computer shot not counted", [](GameState&, ShotCounts& shots) { shots.Computer = 1; }},
        {"more shots than squares",
         [](GameState& s, ShotCounts& shots) {
             shots.Player = 226;
             s.Player().Moves = 226 % 256;
         }},
        {"a phase that does not exist",
         [](GameState& s, ShotCounts&) { s.GamePhase = static_cast<Phase>(7); }},
        {"a turn of nobody", [](GameState& s, ShotCounts&) { s.TurnSide = static_cast<Side>(0); }},
        {"a salvo of four", [](GameState& s, ShotCounts&) { s.Computer().ExtraShots = 4; }},
        {"an object that moved",
         [](GameState& s, ShotCounts&) {
             s.Computer().Objects.Part(kBomberObject, 2).Column = 3;  // a slot the bomber ignores
         }},
    };
    for (const Case& c : cases) {
        GameState saved = game_.State;
        ShotCounts shots;
        c.breakIt(game_.State, shots);
        EXPECT_NE(layout.Check(game_.State, shots), "") << c.name;
        game_.State = saved;
    }
    // A destroyed boat counted as such is sound.
    Part(Side::Player, 13, 1) = kKilled;
    game_.State.Player().Remaining = 21;
    EXPECT_EQ(layout.Check(game_.State, {}), "");
    // So is a carrier destroyed whole at once, and the count must follow it.
    for (int p = 1; p <= ObjectSize(kCarrierObject); ++p)
        Part(Side::Player, kCarrierObject, p) = kKilled;
    EXPECT_NE(layout.Check(game_.State, {}), "") << "the carrier not counted";
    game_.State.Player().Remaining = 20;
    EXPECT_EQ(layout.Check(game_.State, {}), "");
}

TEST_F(FleetLayoutTest, RefusesFleetsThatTouch) {
    // The last boat moved next to the first part of the cross.
    GameState& state = game_.State;
    const Square boat = state.Player().Objects.Part(17, 1);
    const Square cross = state.Player().Objects.Part(kCrossObject, 1);
    const Square beside{cross.Column, cross.Row == 0 ? 1 : cross.Row - 1};
    if (state.Player().Objects.ObjectAt(beside) == 0) {
        state.Player().Field.At(boat) = kOcean;
        state.Player().Field.At(beside) = kWhole;
        state.Player().Objects.Part(17, 1) = {static_cast<std::uint8_t>(beside.Column),
                                              static_cast<std::uint8_t>(beside.Row)};
    } else {
        state.Player().Objects.Part(17, 1) = state.Player().Objects.Part(kCrossObject, 1);
    }
    FleetLayout layout;
    EXPECT_NE(layout.Capture(state), "");
}

}  // namespace
}  // namespace marevold::testing
