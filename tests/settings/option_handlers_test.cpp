// The options of the "&Настройка" menu that guard the game against what it was given: the
// level a game is scored at, the pause the computer waits, and the check marks of the level
// and pause items.
#include "settings/option_handlers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "battle/battle_support.h"
#include "core/temp_dir.h"
#include "settings/menu_marks.h"
#include "support/recording_frontend.h"

namespace marevold {
namespace {

class OptionHandlersTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::RecordingFrontend ui;
    Game game{ui, dir.Path(), 1u};
};

TEST_F(OptionHandlersTest, AGameIsNeverScoredAboveTheLevelItIsPlayedAt) {
    struct Case {
        int level;   // in force when the battle began
        int scored;  // the level the game was scored at then
        std::vector<int> chosen;
        int expected;
    };
    const std::vector<Case> cases = {
        {3, 3, {1}, 1},     // strong straight to weak scores weak
        {3, 3, {2, 3}, 2},  // stepping back up earns nothing
        {2, 2, {1}, 1},    {2, 2, {3}, 2},
        {1, 1, {3, 2}, 1}, {4, 4, {3}, 3},  // a level read from the file
        {0, 0, {3}, 0},
    };
    for (const Case& c : cases) {
        game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(c.level);
        game.State.ScoredLevel = static_cast<std::uint8_t>(c.scored);
        for (int level : c.chosen) SelectIntelligenceLevel(game, level);
        EXPECT_EQ(game.State.ScoredLevel, c.expected) << c.level << " -> " << c.chosen.back();
        EXPECT_EQ(game.Settings.IntelligenceLevel, c.chosen.back());
    }
}

TEST_F(OptionHandlersTest, ALoadedGameScoresAtMostAtTheLevelInForce) {
    game.Settings.IntelligenceLevel = 1;
    game.State.ScoredLevel = 3;
    LowerScoredLevel(game);
    EXPECT_EQ(game.State.ScoredLevel, 1);
    game.Settings.IntelligenceLevel = 3;
    LowerScoredLevel(game);
    EXPECT_EQ(game.State.ScoredLevel, 1);
}

TEST_F(OptionHandlersTest, TheComputerWaitsAtMostAMinuteAndANonNumberNotAtAll) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, double>> cases = {{0.0, 0.0},
                                                          {0.5, 0.5},
                                                          {2.0, 2.0},
                                                          {4.0, 4.0},
                                                          {60.0, 60.0},
                                                          {61, 60.0},
                                                          {std::ldexp(1.0, 100), 60.0},
                                                          {inf, 60.0},
                                                          {-3.0, 0.0},
                                                          {-inf, 0.0},
                                                          {nan, 0.0}};
    for (const auto& [stored, waited] : cases) {
        EXPECT_EQ(PauseForWait(stored), waited) << stored;
        game.Settings.PauseLength = stored;
        ui.Clear();
        PauseWait(game);
        ASSERT_EQ(ui.Waits.size(), 1u);
        EXPECT_EQ(ui.Waits[0], waited) << stored;
        const double kept = game.Settings.PauseLength;
        EXPECT_TRUE(kept == stored || (std::isnan(kept) && std::isnan(stored)))
            << "the setting stays as read";
    }
    // Where the game needs a short pause anyway, a nonsense value gets the short one.
    for (double stored : {nan, -1.0, 0.0}) {
        game.Settings.PauseLength = stored;
        ui.Clear();
        PauseWaitAtLeast(game, 0.2);
        ASSERT_EQ(ui.Waits.size(), 1u);
        EXPECT_EQ(ui.Waits[0], 0.2) << stored;
    }
}

TEST(MenuMarks, OnlyAValueAnItemStandsForCarriesAMark) {
    const std::vector<std::pair<int, std::optional<int>>> levels = {
        {0, std::nullopt}, {1, 1}, {2, 2}, {3, 3}, {4, std::nullopt}};
    for (const auto& [level, item] : levels)
        EXPECT_EQ(MarkedLevelItem(static_cast<std::uint8_t>(level)), item) << level;

    const std::vector<std::pair<double, std::optional<int>>> pauses = {
        {0.0, 0},
        {0.5, 1},
        {0.25, 1},
        {1.0, 2},
        {2.0, 3},
        {3.0, 4},
        {3.5, 4},
        {5.0, 5},
        {4.0, std::nullopt},
        {std::ldexp(1.0, 100), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt}};
    for (const auto& [pause, item] : pauses) EXPECT_EQ(MarkedPauseItem(pause), item) << pause;
}

}  // namespace
}  // namespace marevold
