/*
 * Tests the shape tables and ship placement. ShapeParts lists an object's squares as (column, row)
 * offsets from its anchor for a kind, modification and rotation. BuildProject draws that list into
 * the 5 x 5 ProjectGrid and its bounds. ProjectFits checks one anchor on a Field and records the
 * result in PlacementFits. PutProject writes the parts into the field and their squares into an
 * ObjectTable. ProjectFitsAnywhere tries every anchor. Local helpers turn parts into sorted pairs,
 * turn them a quarter and build a GameState for one selection, so the tables can be checked
 * against each other and against literal lists.
 */
#include "core/projects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace marevold {
namespace {

// The only rotations the tables know, in degrees. Their order matters: each rotation's previous
// one is the entry before it, wrapping around.
constexpr std::array kRotations = {0, 90, 180, 270};

using Parts = std::vector<std::pair<int, int>>;

// Copies ShapeParts into plain pairs so they compare with == and print in failure messages.
Parts PartsOf(int kind, int modification, int rotation) {
    Parts parts;
    for (const ShapePart& p : ShapeParts(kind, modification, rotation))
        parts.emplace_back(p.Column, p.Row);
    return parts;
}

// The shape turned a quarter clockwise on the screen (rows grow downwards), in part order.
Parts TurnedClockwise(const Parts& parts) {
    Parts turned;
    // With rows growing downward, a clockwise quarter turn maps (column, row) to (-row, column).
    // For example, the part (1, 0) right of the anchor moves to (0, 1) below it. Sorting restores
    // part order, which is by column and then by row.
    for (const auto& [column, row] : parts) turned.emplace_back(-row, column);
    std::sort(turned.begin(), turned.end());
    return turned;
}

std::string Describe(int kind, int modification, int rotation) {
    return "kind " + std::to_string(kind) + ", modification " + std::to_string(modification) +
           ", rotation " + std::to_string(rotation);
}

// Only the selection is set before BuildProject; every other GameState field keeps its default.
GameState StateFor(int kind, int modification, int rotation, bool separation = false) {
    GameState state;
    state.PlaceKind = static_cast<std::uint8_t>(kind);
    state.ProjectModification = static_cast<std::uint8_t>(modification);
    state.ProjectRotation = rotation;
    BuildProject(state, separation);
    return state;
}

// Every project of every kind: the right number of squares, listed in part order (column offset,
// then row offset) inside the 5 x 5 grid, and the grid and bounds that BuildProject makes of it.
TEST(ShapeTables, EveryProjectHasItsKindsSizeInPartOrderAndBuildsItsGrid) {
    int projects = 0;
    for (int kind = 1; kind <= kKindCount; ++kind)
        for (int modification = 1; modification <= ModificationCount(kind); ++modification)
            for (int rotation : kRotations) {
                SCOPED_TRACE(Describe(kind, modification, rotation));
                const Parts parts = PartsOf(kind, modification, rotation);
                ASSERT_EQ(static_cast<int>(parts.size()), KindSize(kind));
                EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
                EXPECT_EQ(std::adjacent_find(parts.begin(), parts.end()), parts.end());
                EXPECT_NE(std::find(parts.begin(), parts.end(), std::pair{0, 0}), parts.end())
                    << "the anchor square is always a part";

                const GameState state = StateFor(kind, modification, rotation);
                // The start values are the opposite extremes of the grid indexes 0..4, so the
                // first part sets all four. With no parts they would stay {4, 4, 0, 0}.
                int minI = 4, minJ = 4, maxI = 0, maxJ = 0;
                for (const auto& [column, row] : parts) {
                    // Offsets must lie in -2..2 so that, with the anchor at grid index 2, every
                    // part falls inside the grid.
                    ASSERT_TRUE(column >= -2 && column <= 2 && row >= -2 && row <= 2);
                    minI = std::min(minI, column + 2);
                    minJ = std::min(minJ, row + 2);
                    maxI = std::max(maxI, column + 2);
                    maxJ = std::max(maxJ, row + 2);
                }
                EXPECT_EQ(state.ProjectBounds,
                          (std::array<std::uint8_t, 4>{std::uint8_t(minI), std::uint8_t(minJ),
                                                       std::uint8_t(maxI), std::uint8_t(maxJ)}));
                // The grid is read column by column, then row by row. That yields pairs sorted by
                // column and then by row, which is part order, so the comparison checks both the
                // squares and their order.
                Parts fromGrid;
                for (int i = 0; i < 5; ++i)
                    for (int j = 0; j < 5; ++j) {
                        const CellCode code = state.ProjectGrid[size_t(i)][size_t(j)];
                        if (code == kOcean) continue;
                        EXPECT_EQ(code, KindWholeCode(kind));
                        fromGrid.emplace_back(i - 2, j - 2);
                    }
                EXPECT_EQ(fromGrid, parts);
                ++projects;
            }
    // Four rotations times 31 selections: 124 projects in all.
    EXPECT_EQ(projects, 4 * (1 + 17 + 6 + 7));
}

// Each rotation is the previous one turned a quarter clockwise: a slip in any entry of the tables
// breaks the chain of its modification.
TEST(ShapeTables, EachRotationIsThePreviousOneTurnedClockwise) {
    for (int kind = 1; kind <= kKindCount; ++kind)
        for (int modification = 1; modification <= ModificationCount(kind); ++modification)
            for (size_t r = 0; r < kRotations.size(); ++r) {
                SCOPED_TRACE(Describe(kind, modification, kRotations[r]));
                // (r + 3) % 4 is r - 1 wrapped around, so 0 degrees follows 270 and the chain
                // closes on itself.
                const int previous = kRotations[(r + 3) % 4];
                EXPECT_EQ(PartsOf(kind, modification, kRotations[r]),
                          TurnedClockwise(PartsOf(kind, modification, previous)));
            }
}

TEST(ShapeTables, CarrierAndBaseModificationsAreDifferentShapes) {
    // Modification a at 0 degrees is compared with modification b at every rotation, so two
    // modifications may not be the same shape turned.
    for (int kind : {int(kCarrier), int(kBase)})
        for (int a = 1; a <= ModificationCount(kind); ++a)
            for (int b = a + 1; b <= ModificationCount(kind); ++b)
                for (int rotation : kRotations)
                    EXPECT_NE(PartsOf(kind, a, 0), PartsOf(kind, b, rotation))
                        << "kind " << kind << ": modification " << a << " is modification " << b
                        << " at " << rotation;
}

TEST(ShapeTables, EntriesAsListed) {
    struct Case {
        int Kind, Modification, Rotation;
        Parts Expected;
    };
    // Literal lists spread over kinds and rotations, each written in part order.
    const std::vector<Case> cases = {
        {kCross, 1, 0, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
        {kCarrier, 2, 90, {{-1, 1}, {0, -2}, {0, -1}, {0, 0}, {0, 1}}},
        {kCarrier, 6, 0, {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 0}}},
        {kCarrier, 11, 270, {{-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {1, -1}}},
        {kCarrier, 17, 180, {{-1, 1}, {0, 0}, {0, 1}, {1, 0}, {2, 0}}},
        {kBase, 1, 0, {{-1, 0}, {0, 0}, {1, 0}, {1, 1}}},
        {kBase, 6, 270, {{0, -1}, {0, 0}, {1, -1}, {1, 0}}},
        {kDestroyer, 1, 180, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
        {kCruiser, 1, 270, {{0, -1}, {0, 0}, {0, 1}}},
        {kBattleship, 1, 270, {{0, -1}, {0, 0}}},
        {kBomber, 1, 0, {{0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PartsOf(c.Kind, c.Modification, c.Rotation), c.Expected)
            << Describe(c.Kind, c.Modification, c.Rotation);
}

// Every carrier and base modification at 0 degrees. Together with the chain of quarter turns
// above, this pins every shape at every rotation: a modification copied whole under the wrong
// number, which the chain cannot see, would change the fleets the computer draws.
TEST(ShapeTables, EveryModificationAtZeroDegrees) {
    struct Case {
        int Kind, Modification;
        Parts Expected;
    };
    const std::vector<Case> cases = {
        {kCarrier, 1, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
        {kCarrier, 2, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {1, 1}}},
        {kCarrier, 3, {{-1, 0}, {-1, 1}, {0, 0}, {1, 0}, {2, 0}}},
        {kCarrier, 4, {{-2, 0}, {-1, 0}, {0, 0}, {0, 1}, {1, 0}}},
        {kCarrier, 5, {{-1, 0}, {0, 0}, {0, 1}, {1, 0}, {2, 0}}},
        {kCarrier, 6, {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 0}}},
        {kCarrier, 7, {{-2, 0}, {-1, 0}, {0, -1}, {0, 0}, {0, 1}}},
        {kCarrier, 8, {{-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}}},
        {kCarrier, 9, {{-1, -1}, {0, -1}, {0, 0}, {0, 1}, {1, 1}}},
        {kCarrier, 10, {{-1, -1}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}}},
        {kCarrier, 11, {{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}}},
        {kCarrier, 12, {{-1, 0}, {-1, 1}, {0, 0}, {0, 1}, {1, 0}}},
        {kCarrier, 13, {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}, {1, 0}}},
        {kCarrier, 14, {{-1, -1}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
        {kCarrier, 15, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, -1}}},
        {kCarrier, 16, {{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {2, 0}}},
        {kCarrier, 17, {{-2, 0}, {-1, 0}, {0, -1}, {0, 0}, {1, -1}}},
        {kBase, 1, {{-1, 0}, {0, 0}, {1, 0}, {1, 1}}},
        {kBase, 2, {{-1, 0}, {-1, 1}, {0, 0}, {1, 0}}},
        {kBase, 3, {{-1, 0}, {0, 0}, {0, 1}, {1, 1}}},
        {kBase, 4, {{-1, 1}, {0, 0}, {0, 1}, {1, 0}}},
        {kBase, 5, {{-1, 0}, {0, -1}, {0, 0}, {1, 0}}},
        {kBase, 6, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    };
    // 17 carrier and 6 base rows, one for each modification ModificationCount reports.
    ASSERT_EQ(cases.size(), size_t(ModificationCount(kCarrier) + ModificationCount(kBase)));
    for (const Case& c : cases)
        EXPECT_EQ(PartsOf(c.Kind, c.Modification, 0), c.Expected)
            << Describe(c.Kind, c.Modification, 0);
}

TEST(ShapeTables, UnknownSelectionsHaveNoPartsExceptWhereTheyAreIgnored) {
    struct Case {
        int Kind, Modification, Rotation;
        size_t Parts;
    };
    // Unknown kinds (0, 11), out-of-range modifications and rotations other than the four give no
    // parts, with exceptions. The cross, boat and mine ignore both numbers, so even 45 or 360
    // degrees gives them their parts. The destroyer ignores only the modification: a bad rotation
    // still empties it.
    const std::vector<Case> cases = {
        {0, 1, 0, 0},           {11, 1, 0, 0},           {kCarrier, 0, 0, 0},
        {kCarrier, 18, 0, 0},   {kBase, 7, 90, 0},       {kCarrier, 1, 45, 0},
        {kBase, 1, 360, 0},     {kDestroyer, 1, -90, 0}, {kBattleship, 1, 100, 0},
        {kCross, 9, 45, 5},     {kBoat, 3, 360, 1},      {kMine, 0, -90, 1},
        {kDestroyer, 5, 90, 4},  // a single-modification kind ignores the number
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShapeParts(c.Kind, c.Modification, c.Rotation).size(), c.Parts)
            << Describe(c.Kind, c.Modification, c.Rotation);

    // An unknown selection builds an all-ocean grid. Its bounds keep the starting values {4, 4, 0,
    // 0}, where the minimum exceeds the maximum.
    const GameState empty = StateFor(kCarrier, 18, 0);
    for (const auto& column : empty.ProjectGrid)
        for (CellCode code : column) EXPECT_EQ(code, kOcean);
    EXPECT_EQ(empty.ProjectBounds, (std::array<std::uint8_t, 4>{4, 4, 0, 0}));
}

// Under separation the project stands on land, ringed by ocean one square wide.
TEST(BuildProject, SeparationRingsThePartsWithOceanOnLand) {
    struct Case {
        int Kind, Rotation;
        // Each string is one screen row j, so the grid is read as [i][j] against Rows[j][i].
        std::array<const char*, 5> Rows;  // row j, columns i = 0..4: X part, o ocean, . land
    };
    const std::vector<Case> cases = {
        {kBattleship, 0, {".....", ".oooo", ".oXXo", ".oooo", "....."}},
        {kCross, 0, {".ooo.", "ooXoo", "oXXXo", "ooXoo", ".ooo."}},
        {kMine, 0, {".....", ".ooo.", ".oXo.", ".ooo.", "....."}},
    };
    for (const Case& c : cases) {
        const GameState state = StateFor(c.Kind, 1, c.Rotation, true);
        const CellCode whole = KindWholeCode(c.Kind);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) {
                const char want = c.Rows[size_t(j)][i];
                const CellCode expected = want == 'X' ? whole : want == 'o' ? kOcean : kLand;
                EXPECT_EQ(state.ProjectGrid[size_t(i)][size_t(j)], expected)
                    << "kind " << c.Kind << " at i " << i << ", j " << j;
            }
    }
}

class FitTest : public ::testing::Test {
  protected:
    Field field;
    void SetUp() override { field.Fill(kOcean); }
};

TEST_F(FitTest, BoundsOfTheField) {
    struct Case {
        int Kind, Modification, Rotation, X, Y;
        bool Fits;
    };
    // At 0 degrees the destroyer covers columns x - 1 to x + 2, and at 180 degrees x - 2 to x + 1.
    // The field's columns and rows run from 0 to 14.
    const std::vector<Case> cases = {
        {kDestroyer, 1, 0, 13, 5, false},  // last part would stand in column 15
        {kDestroyer, 1, 0, 11, 5, true},
        {kDestroyer, 1, 180, 13, 5, true},
        {kDestroyer, 1, 180, 1, 5, false},  // first part would stand in column -1
        {kCarrier, 1, 90, 7, 1, false},     // part at row -1
        {kCarrier, 1, 90, 7, 2, true},
        {kCarrier, 1, 90, 7, 12, true},
        {kCarrier, 1, 90, 7, 13, false},
        {kCross, 1, 0, 0, 7, false},
        {kBoat, 1, 0, 0, 0, true},  // squares off the field do not count against it
        {kBoat, 1, 0, 14, 14, true},
        {kBoat, 1, 0, 15, 0, false},
        {kBoat, 1, 0, kNoCoordinate, kNoCoordinate, false},
        {kBoat, 1, 0, 2147483647, -2147483647 - 1, false},
    };
    for (const Case& c : cases) {
        GameState state = StateFor(c.Kind, c.Modification, c.Rotation);
        // PlacementFits is preset to the opposite of the expected answer, which shows that
        // ProjectFits writes 1 for a fit and 0 otherwise on every call.
        state.PlacementFits = c.Fits ? 0 : 1;
        EXPECT_EQ(ProjectFits(state, {c.X, c.Y}, field), c.Fits)
            << Describe(c.Kind, c.Modification, c.Rotation) << " at " << c.X << ", " << c.Y;
        EXPECT_EQ(state.PlacementFits, c.Fits ? 1 : 0);
    }
}

// Objects never touch, not even at a corner; only untouched ocean and land are free.
TEST_F(FitTest, EveryNeighbourOfEveryPartMustBeFree) {
    // A single whole square at (5, 5) blocks its own square and all eight neighbours. (7, 7) is
    // two squares away and free.
    field.At(5, 5) = kWhole;
    GameState boat = StateFor(kBoat, 1, 0);
    EXPECT_FALSE(ProjectFits(boat, {6, 6}, field)) << "diagonal neighbour";
    EXPECT_FALSE(ProjectFits(boat, {4, 5}, field));
    EXPECT_FALSE(ProjectFits(boat, {5, 5}, field));
    EXPECT_TRUE(ProjectFits(boat, {7, 7}, field));
    EXPECT_TRUE(ProjectFits(boat, {5, 7}, field));

    // A destroyer whose last part would touch the boat at a corner.
    GameState destroyer = StateFor(kDestroyer, 1, 0);
    // Anchored at (2, 4), the destroyer's last part sits at (4, 4), diagonal to the boat. One
    // square up and left, at (1, 3), it keeps a free square between them.
    EXPECT_FALSE(ProjectFits(destroyer, {2, 4}, field));
    EXPECT_TRUE(ProjectFits(destroyer, {1, 3}, field));

    // On a land field, each listed code blocks a boat whose square neighbours it diagonally, while
    // plain land two squares away is free.
    field.Fill(kLand);
    for (CellCode blocker :
         {kDotOcean, kWounded, kMissOcean, kWholeMine, kKilledRadar, kDotLand, kMissLand}) {
        field.At(10, 10) = blocker;
        EXPECT_FALSE(ProjectFits(boat, {11, 11}, field)) << "code " << int(blocker);
        EXPECT_TRUE(ProjectFits(boat, {12, 12}, field)) << "land is free";
    }
}

TEST_F(FitTest, PutProjectWritesPartsAndSlotsInPartOrder) {
    // Modification 2 at 90 degrees has offsets (-1, 1), (0, -2), (0, -1), (0, 0), (0, 1). Anchored
    // at (7, 7) they give the five expected squares in that order.
    GameState state = StateFor(kCarrier, 2, 90);
    ObjectTable objects;
    // Slot 5 is preset to show that PutProject overwrites it.
    objects.Part(kCarrierObject, 5) = Square{1, 1};
    ASSERT_TRUE(ProjectFits(state, {7, 7}, field));
    PutProject(state, {7, 7}, field, objects, kCarrierObject);

    const std::array<Square, 5> expected = {Square{6, 8}, Square{7, 5}, Square{7, 6}, Square{7, 7},
                                            Square{7, 8}};
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(objects.Part(kCarrierObject, p), expected[size_t(p - 1)]);
    // PlacePartNo ends one past the last part written: 6 after five parts.
    EXPECT_EQ(state.PlacePartNo, 6);
    int parts = 0;
    for (CellCode code : field.Cells) parts += code == kWhole ? 1 : 0;
    EXPECT_EQ(parts, 5);
    for (const Square& sq : expected) EXPECT_EQ(field.At(sq), kWhole);

    // A one-square object writes its own code and only its first slot.
    GameState mine = StateFor(kMine, 1, 0);
    // The preset second slot shows that a one-square object leaves later slots untouched.
    objects.Part(kFirstMineObject, 2) = Square{9, 9};
    PutProject(mine, {0, 14}, field, objects, kFirstMineObject);
    EXPECT_EQ(field.At(0, 14), kWholeMine);
    EXPECT_EQ(objects.Part(kFirstMineObject, 1), (Square{0, 14}));
    EXPECT_EQ(objects.Part(kFirstMineObject, 2), (Square{9, 9}));
}

TEST_F(FitTest, FitsAnywhereFindsTheLastFreeBlock) {
    // Every square holds a miss except a 3 x 3 land block at columns 5..7, rows 9..11. Only its
    // centre (6, 10) has all eight neighbours free, so a boat fits there and a two-square
    // battleship fits nowhere.
    field.Fill(kMissOcean);
    for (int c = 5; c < 8; ++c)
        for (int r = 9; r < 12; ++r) field.At(c, r) = kLand;
    GameState boat = StateFor(kBoat, 1, 0);
    EXPECT_TRUE(ProjectFitsAnywhere(boat, field));
    EXPECT_EQ(boat.PlacementFits, 0) << "left as a scan of every anchor leaves it: the last one";
    GameState battleship = StateFor(kBattleship, 1, 0);
    EXPECT_FALSE(ProjectFitsAnywhere(battleship, field));
    EXPECT_EQ(battleship.PlacementFits, 0);

    // With every object placed the project has no parts, and that fits at every anchor.
    GameState done = StateFor(kPlacedAllKind, 1, 0);
    field.Fill(kWhole);
    EXPECT_TRUE(ProjectFitsAnywhere(done, field));
    EXPECT_TRUE(ProjectFits(done, {14, 0}, field));
}

}  // namespace
}  // namespace marevold
