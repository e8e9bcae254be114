// The report of a loaded position, entry by entry, for two small known positions.
#include "savegame/position_report.h"

#include <gtest/gtest.h>

#include "battle/battle_fixture.h"

namespace marevold::testing {
namespace {

class PositionReportTest : public BattleTest {};

// The report is built for a placement in which objects 1 and 2 are set and object 3 is the next to
// place.
TEST_F(PositionReportTest, PlacementListsThePlacedObjectsAndTheRestAsNotPlaced) {
    GameState& s = game.State;
    s.GamePhase = Phase::Placement;
    s.PlaceKind = 3;
    s.PlaceObjectNo = 3;
    // With false, ocean and land misses share one line. With true, they take two lines, which is
    // why the battle report below has 35 lines and not 33.
    const std::vector<std::string> report = PositionReport(s, false);
    // This is 1 header, 22 object lines and 10 more: four lines for the player's misses, then the
    // computer's header, its four lines and the phase.
    ASSERT_EQ(report.size(), 33u);
    EXPECT_EQ(report[0], "П О Л Е   Б И Т В Ы   И Г Р О К А.");
    EXPECT_EQ(report[1], "Расположение судов и объектов: объект \"Крест\" (А2, Б1, Б2, Б3, В2);");
    EXPECT_EQ(report[2], "  >> объект \"Авианосец\" (Д2, Е2, Ж2, З2, И2);");
    // Objects numbered from PlaceObjectNo on are listed as not placed, even though the kind being
    // placed is 3.
    EXPECT_EQ(report[3], "  >> объект \"База\" (не установлен);");
    EXPECT_EQ(report[13], "  >> судно \"Катер\" (не установлен);");
    // The last object's line ends the list with a full stop instead of a semicolon.
    EXPECT_EQ(report[22], "  >> объект \"Бомбер\" (не установлен).");
    const std::vector<std::string> rest(report.begin() + 23, report.end());
    EXPECT_EQ(rest, (std::vector<std::string>{
                        "Промахи ...", "Океан и суша: отсутствуют.", "Ранения: отсутствуют.",
                        "Уничтоженные: отсутствуют.", "П О Л Е   Б И Т В Ы   К О М П Ь Ю Т Е Р А.",
                        "Промахи ...", "Океан и суша: отсутствуют.", "Ранения: отсутствуют.",
                        "Уничтоженные: отсутствуют.",
                        "Текущий этап игры: ожидание установки судов и объектов игрока."}));
}

TEST_F(PositionReportTest, BattleListsMissesWoundsAndLossesOfBothFields) {
    GameState& s = game.State;
    Field& player = s.Player().Field;
    // The first index is the letter column and the second the number, so (0,0) is А1 and (2,0) is
    // В1.
    player.At(0, 0) = kMissOcean;                // А1
    player.At(2, 0) = kMissLand;                 // В1
    player.At(1, 1) = kWounded;                  // Б2, the cross's centre
    player.At(4, 1) = kWounded;                  // Д2, the carrier
    Wreck(Side::Player, 13);                     // the boat on Ж9
    Wreck(Side::Player, 18);                     // the mine on В11
    s.Computer().Field.At(14, 14) = kMissOcean;  // П15
    Wreck(Side::Computer, 21);                   // the anti-radar on И11

    const std::vector<std::string> split = PositionReport(s, true);
    ASSERT_EQ(split.size(), 35u);
    // The player's lines start after the header and the 22 object lines.
    const std::vector<std::string> playerLines(split.begin() + 23, split.begin() + 28);
    // The cross's centre is marked with "(+)". Destroyed objects are joined by "; " plus a line
    // break and the ">>" indent.
    EXPECT_EQ(playerLines,
              (std::vector<std::string>{
                  "Промахи ...", "Океан: А1.", "Суша: В1.", "Ранения: Б2 (+), Д2.",
                  "Уничтоженные: судно \"Катер\" (Ж9); \r\n  >> объект \"Мина\" (В11)."}));
    const std::vector<std::string> computerLines(split.begin() + 28, split.end());
    EXPECT_EQ(computerLines, (std::vector<std::string>{
                                 "П О Л Е   Б И Т В Ы   К О М П Ь Ю Т Е Р А.", "Промахи ...",
                                 "Океан: П15.", "Суша: отсутствуют.", "Ранения: отсутствуют.",
                                 "Уничтоженные: объект \"Анти-радар\" (И11).",
                                 "Текущий этап игры: ожидание хода игрока."}));

    // In the joined form the two misses of the player's field share one line in column order.
    const std::vector<std::string> joined = PositionReport(s, false);
    EXPECT_EQ(joined[24], "Океан и суша: А1, В1.");
    EXPECT_EQ(joined[25], "Ранения: Б2 (+), Д2.");
}

TEST_F(PositionReportTest, TheLastEntryNamesThePhase) {
    struct Case {
        Phase phase;
        int playerRemaining;
        const char* line;
    };
    const Case cases[] = {
        {Phase::GiveUpShip, 22, "Текущий этап игры: ожидание сдачи судна игрока."},
        {Phase::RadarChoice, 22,
         "Текущий этап игры: ожидание выбора игроком квадрата для получения информации о нем."},
        {Phase::StrikeChoice, 22,
         "Текущий этап игры: ожидание выбора игроком квадрата для его уничтожения."},
        {Phase::Over, 0, "Игра завершена. Победа компьютера."},
        {Phase::Over, 4, "Игра завершена. Победа игрока."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        game.State.GamePhase = c.phase;
        // In Phase::Over the remaining counts decide the winner: with the player at 0 and the
        // computer at 3 the computer wins, and with 4 against 0 the player wins.
        game.State.Player().Remaining = static_cast<std::uint8_t>(c.playerRemaining);
        game.State.Computer().Remaining = c.playerRemaining == 0 ? 3 : 0;
        EXPECT_EQ(PositionReport(game.State, false).back(), c.line);
    }
}

}  // namespace
}  // namespace marevold::testing
