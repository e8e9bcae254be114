// `check` on games as they stand: before the battle, during it, and on states that break one of
// the battle's invariants.
#include "cli/check_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "cli_fixture.h"

namespace marevold {
namespace {

using testing::SessionDriver;

TEST(CheckCommand, PlacementThenASoundBattle) {
    SessionDriver driver;
    // Before the fleet is placed, check only names the placement stage.
    EXPECT_EQ(driver.Run("check"), std::vector<std::string>{"check: placement"});
    driver.Run("map generate");
    driver.Run("map apply");
    for (const char* square : {"А1", "Е5", "К9", "П15"})
        driver.Run(std::string("click computer ") + square);
    EXPECT_EQ(driver.Run("check"), std::vector<std::string>{"check: ok"});
}

TEST(CheckCommand, NamesTheFirstBrokenInvariant) {
    SessionDriver driver;
    driver.Run("map generate");
    driver.Run("map apply");
    driver.Run("click computer А1");
    const GameState sound = driver.CurrentGame().State;
    ASSERT_EQ(CheckReport(sound), "ok");
    // Each entry breaks one thing in a copy of the sound state and gives words that the report
    // must contain.
    const std::pair<const char*, std::function<void(GameState&)>> kBroken[] = {
        {"осталось объектов", [](GameState& s) { ++s.Computer().Remaining; }},
        {"этап", [](GameState& s) { s.GamePhase = static_cast<Phase>(7); }},
        {"очередь", [](GameState& s) { s.TurnSide = static_cast<Side>(3); }},
        {"чужой код",
         [](GameState& s) { s.Player().Field.At(s.Player().Objects.Part(4, 1)) = kOcean; }},
    };
    for (const auto& [words, breakIt] : kBroken) {
        GameState state = sound;
        breakIt(state);
        const std::string report = CheckReport(state);
        // rfind at position 0 tests only whether the report begins with "broken: ".
        EXPECT_EQ(report.rfind("broken: ", 0), 0u) << words;
        EXPECT_NE(report.find(words), std::string::npos) << report;
    }
}

}  // namespace
}  // namespace marevold
