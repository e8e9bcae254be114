// Which procedure picks the target, and the measures of the field that the choices rest on.
#include "ai/target_selection.h"

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace marevold {
namespace {

using testing::AiTest;

using Procedure = Square (*)(Game&);

// A level, each side's extra shots and an optional wound at (7, 7), together with the procedures
// whose combined run ChooseComputerTarget must match in both its square and its number of random
// draws.
struct ChoiceCase {
    const char* Name;
    int Level;
    std::uint8_t ComputerExtraShots;
    std::uint8_t PlayerExtraShots;
    bool Wounded;
    std::vector<Procedure> Runs;  // the procedures run in order; the last one's square is taken
};

class ChooseTargetTest : public AiTest, public ::testing::WithParamInterface<ChoiceCase> {};

// For each of four seeds, the expected square comes from running the listed procedures on the
// reseeded generator, and the draw that follows them is noted. After reseeding,
// ChooseComputerTarget must give the same square and leave the generator at the same point, so a
// match reached with a different number of draws still fails.
TEST_P(ChooseTargetTest, RunsTheProceduresOfItsLevelInOrder) {
    const ChoiceCase& param = GetParam();
    Draw('.', {"", "", "", "", "", "", "", param.Wounded ? "       w" : ""});
    Level(param.Level);
    game.State.Computer().ExtraShots = param.ComputerExtraShots;
    game.State.Player().ExtraShots = param.PlayerExtraShots;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        game.Generator().Reseed(seed);
        Square expected;
        // Earlier procedures still consume draws even though only the last square is kept. In
        // WeakSearchesEvenAfterAHit, FinishingShot's draws are spent before SearchShot picks the
        // square.
        for (Procedure run : param.Runs) expected = run(game);
        const int nextExpected = game.Random(1 << 30);

        game.Generator().Reseed(seed);
        EXPECT_EQ(ChooseComputerTarget(game), expected);
        EXPECT_EQ(game.Random(1 << 30), nextExpected) << "number of draws differs";
    }
}

// Per these cases, level 1 runs two procedures and keeps the second. Levels 2 and 3 finish when a
// wound exists and search otherwise. The computer's own extra shots switch to searching, unless
// the player also holds extra shots.
INSTANTIATE_TEST_SUITE_P(
    Levels, ChooseTargetTest,
    ::testing::Values(
        ChoiceCase{"WeakSearchesEvenAfterAHit", 1, 0, 0, true, {FinishingShot, SearchShot}},
        ChoiceCase{"WeakSearchesTwice", 1, 0, 0, false, {SearchShot, SearchShot}},
        ChoiceCase{"MediumFinishes", 2, 0, 0, true, {FinishingShot}},
        ChoiceCase{"MediumSearches", 2, 0, 0, false, {SearchShot}},
        ChoiceCase{"StrongFinishes", 3, 0, 0, true, {FinishingShot}},
        // The salvo granted by the computer's own wounded cross goes to fresh squares...
        ChoiceCase{"SalvoSearches", 3, 2, 0, true, {FinishingShot, SearchShot}},
        ChoiceCase{"SalvoWithoutWoundSearchesTwice", 2, 1, 0, false, {SearchShot, SearchShot}},
        // ...unless the player has a salvo of his own pending.
        ChoiceCase{"BothSalvosFinish", 3, 2, 1, true, {FinishingShot}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct LineCase {
    const char* Name;
    std::vector<std::string> Rows;
    Square From;
    int Orientation;
    int Expected;
};

class FreeLineLengthTest : public AiTest, public ::testing::WithParamInterface<LineCase> {};

// The count includes the start square. An open row from (7, 7) gives 15, the whole width. A miss
// at (4, 7) leaves columns 5 to 14, giving 10. Land at (4, 6) spoils row 7 columns 3 to 5, leaving
// columns 6 to 14, giving 9. Orientation 1 is the row, 2 the column and 3 the longer of the two.
TEST_P(FreeLineLengthTest, CountsTheFreeSquaresOnBothSides) {
    const LineCase& param = GetParam();
    Draw('.', param.Rows);
    EXPECT_EQ(FreeLineLength(game, param.From, param.Orientation), param.Expected);
}

// Only row 7, the row through the usual start square (7, 7), gets content.
std::vector<std::string> Row7(const std::string& row) {
    return {"", "", "", "", "", "", "", row};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeLineLengthTest,
    ::testing::Values(LineCase{"OpenRow", {}, {7, 7}, 1, 15},
                      LineCase{"OpenColumnFromTheEdge", {}, {0, 0}, 2, 15},
                      // (8, 7) is not free: its block holds the destroyed part at (9, 7).
                      LineCase{"DestroyedTwoAwayStopsAtOnce", Row7("         k"), {7, 7}, 1, 8},
                      // A miss stops the walk but does not spoil its neighbours.
                      LineCase{"MissStopsTheWalk", Row7("    x"), {7, 7}, 1, 10},
                      // Known land spoils its neighbours too.
                      LineCase{"KnownLandNearby", {"", "", "", "", "", "", "    X"}, {7, 7}, 1, 9},
                      LineCase{"WoundStopsTheWalk", Row7("        w"), {7, 7}, 1, 8},
                      LineCase{"WholePartsAndLandAreFree", Row7(",,,,,,,.#######"), {7, 7}, 1, 15},
                      LineCase{"TheSquareItselfIsNotTested", Row7("       x"), {7, 7}, 1, 15},
                      LineCase{"LongerOfTheTwo", Row7("      x x"), {7, 7}, 3, 15},
                      LineCase{"ColumnWhenRowIsLonger",
                               {"", "", "", "       x", "", "", "", "", "", "", "", "", "       x"},
                               {7, 7},
                               2,
                               8}),
    [](const auto& info) { return std::string(info.param.Name); });

struct CentreCase {
    const char* Name;
    std::vector<std::string> Rows;
    Square Centre;
    bool Expected;
};

class CrossCentreTest : public AiTest, public ::testing::WithParamInterface<CentreCase> {};

// A centre needs a square on all four sides, so (0, 7) and (7, 14) on the 15-wide field fail, and
// (7, 15) is outside it. The centre may be a wound but not a dot. Arms may be wounded, whole or
// land but not a miss or known land. A destroyed square at (5, 6), diagonal to the left arm,
// rejects the centre, while one at (5, 5) does not.
TEST_P(CrossCentreTest, NeedsFourArmsWithNothingDestroyedBeyondThem) {
    const CentreCase& param = GetParam();
    Draw('.', param.Rows);
    EXPECT_EQ(CouldBeCrossCentre(game, param.Centre), param.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrossCentreTest,
    ::testing::Values(
        CentreCase{"OpenWater", {}, {7, 7}, true}, CentreCase{"LeftEdge", {}, {0, 7}, false},
        CentreCase{"BottomEdge", {}, {7, 14}, false},
        CentreCase{"OutsideTheField", {}, {7, 15}, false},
        CentreCase{"OnADot", Row7("       o"), {7, 7}, false},
        CentreCase{"OnAWound", Row7("       w"), {7, 7}, true},
        CentreCase{"NextToDestroyed", {"", "", "", "", "", "", "", "", "        k"}, {7, 7}, false},
        CentreCase{"ArmIsAMiss", Row7("      x"), {7, 7}, false},
        CentreCase{"ArmIsKnownLand", Row7("        X"), {7, 7}, false},
        CentreCase{"ArmsWoundedWholeAndLand",
                   {"", "", "", "", "", "", "       ,", "      w#b", "       m"},
                   {7, 7},
                   true},
        // Beyond the left arm, diagonally: the cross cannot reach past a destroyed object.
        CentreCase{"DestroyedBeyondAnArm", {"", "", "", "", "", "", "     k"}, {7, 7}, false},
        CentreCase{"DestroyedFurtherOff", {"", "", "", "", "", "     k"}, {7, 7}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Objects 4 and 5 are four-part destroyers and object 6 a three-part cruiser. Wounding one square
// of object 4 leaves object 5 whole. Wounding (2, 2) as well leaves no whole destroyer, and
// killing (4, 4) leaves no whole cruiser.
TEST_F(AiTest, WholeObjectNeedsEveryPartWhole) {
    Draw('.', {"  ####", "", "  ####", "", "  ###"});
    PlaceObject(4, {{2, 0}, {3, 0}, {4, 0}, {5, 0}});
    PlaceObject(5, {{2, 2}, {3, 2}, {4, 2}, {5, 2}});
    PlaceObject(6, {{2, 4}, {3, 4}, {4, 4}});
    EXPECT_TRUE(HasWholeObject(game, kDestroyer));
    EXPECT_TRUE(HasWholeObject(game, kCruiser));
    EXPECT_FALSE(HasWholeObject(game, kBattleship)) << "no battleship placed";

    Set(5, 0, 'w');
    EXPECT_TRUE(HasWholeObject(game, kDestroyer)) << "the second destroyer is still whole";
    Set(2, 2, 'w');
    EXPECT_FALSE(HasWholeObject(game, kDestroyer));
    Set(4, 4, 'k');
    EXPECT_FALSE(HasWholeObject(game, kCruiser));
}

// Each wounded code alone at (14, 14) counts, while the other codes drawn beside it do not. The
// second field holds nine codes, none of them wounded, and so gives false.
TEST_F(AiTest, WoundedSquareIsAnyWoundedCode) {
    for (CellCode code : {kWounded, kWoundedBomber, kWoundedMine, kWoundedRadar}) {
        Draw('.', {"", "", "", "", "kxo;X"});
        game.State.Player().Field.At(14, 14) = code;
        EXPECT_TRUE(HasWoundedSquare(game)) << int(code);
    }
    Draw('.', {"kxo;X#bmr"});
    EXPECT_FALSE(HasWoundedSquare(game));
}

}  // namespace
}  // namespace marevold
