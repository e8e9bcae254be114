/*
 * Checks the random fleet placement against the game's rules and its drawing order. FleetFault
 * inspects a placed fleet through the field codes and the object table that SquaresOf and
 * IsProjectOfKind read. The fixture builds a fresh Game from a seed, resets the state and places a
 * fleet, so the seed alone decides the result. PlaceByReference draws from its own GameRandom with
 * the same seed, so the tests can demand the game's squares object by object, including after a
 * forced dead end that restarts the fleet on a cleared field.
 */
#include "core/computer_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/projects.h"
#include "core/temp_dir.h"
#include "support/recording_frontend.h"

namespace marevold {
namespace {

using Squares = std::vector<std::pair<int, int>>;

// Lists the object's parts in part order 1..size, as column and row pairs.
Squares SquaresOf(const ObjectTable& objects, int objectNo) {
    Squares squares;
    for (int p = 1; p <= ObjectSize(objectNo); ++p)
        squares.emplace_back(objects.Part(objectNo, p).Column, objects.Part(objectNo, p).Row);
    return squares;
}

// Shifts every square by the first one, so that, for example, {(3,4),(3,5)} becomes {(0,0),(0,1)}
// and shapes compare regardless of position.
Squares Relative(const Squares& squares) {
    Squares relative;
    for (const auto& [c, r] : squares)
        relative.emplace_back(c - squares[0].first, r - squares[0].second);
    return relative;
}

// Whether the squares are one of the projects of the kind, at some anchor.
bool IsProjectOfKind(const Squares& squares, int kind) {
    // Tries every modification in all four rotations; the comparison is order-sensitive, so the
    // parts must come in ShapeParts' order.
    for (int modification = 1; modification <= ModificationCount(kind); ++modification)
        for (int rotation : {0, 90, 180, 270}) {
            Squares shape;
            for (const ShapePart& p : ShapeParts(kind, modification, rotation))
                shape.emplace_back(p.Column, p.Row);
            if (!shape.empty() && Relative(shape) == Relative(squares)) return true;
        }
    return false;
}

// True when the 3x3 block around the square, clipped to the field, holds only free codes.
bool NeighbourhoodFree(const Field& field, int column, int row) {
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r)
            if (InField(c, r) && !IsFreeCode(field.At(c, r))) return false;
    return true;
}

// Everything a finished fleet must be; the first fault found, or empty.
std::string FleetFault(const GameState& state, Side side, bool separation) {
    const Field& field = state.Of(side).Field;
    const ObjectTable& objects = state.Of(side).Objects;
    std::ostringstream fault;
    if (state.PlaceKind != kPlacedAllKind || state.PlaceObjectNo != kPlacedAllObject)
        return "placement state not finished";
    int partsOnField = 0;
    for (CellCode code : field.Cells) partsOnField += IsPartCode(code) ? 1 : 0;
    if (partsOnField != 49) return "field holds " + std::to_string(partsOnField) + " parts";

    for (int n = 1; n <= kObjectCount; ++n) {
        const int kind = ObjectKind(n).Kind;
        const Squares squares = SquaresOf(objects, n);
        // Pairs sort by column then row, so parts must run column by column; adjacent_find catches
        // a repeated square.
        if (!std::is_sorted(squares.begin(), squares.end()) ||
            std::adjacent_find(squares.begin(), squares.end()) != squares.end())
            return "object " + std::to_string(n) + " not in part order";
        if (!IsProjectOfKind(squares, kind))
            return "object " + std::to_string(n) + " is not a project of its kind";
        for (const auto& [c, r] : squares) {
            if (!InField(c, r)) return "object " + std::to_string(n) + " off the field";
            if (field.At(c, r) != KindWholeCode(kind))
                return "object " + std::to_string(n) + " has the wrong code";
            for (int nc = c - 1; nc <= c + 1; ++nc)
                for (int nr = r - 1; nr <= r + 1; ++nr)
                    if (InField(nc, nr) && IsPartCode(field.At(nc, nr)) &&
                        objects.ObjectAt({nc, nr}) != n)
                        return "object " + std::to_string(n) + " touches another at " +
                               SquareName(nc, nr);
        }
    }

    // At least one non-part square whose whole neighbourhood is free must remain.
    bool roomLeft = false;
    for (int c = 0; c < kFieldSize; ++c)
        for (int r = 0; r < kFieldSize; ++r) {
            const CellCode code = field.At(c, r);
            if (IsPartCode(code)) continue;
            roomLeft = roomLeft || NeighbourhoodFree(field, c, r);
            bool nextToPart = false;
            for (int nc = c - 1; nc <= c + 1; ++nc)
                for (int nr = r - 1; nr <= r + 1; ++nr)
                    nextToPart = nextToPart || (InField(nc, nr) && IsPartCode(field.At(nc, nr)));
            // Under separation a free square with no part among its neighbours must be land; every
            // other free square, and every free square without separation, must be ocean.
            const CellCode expected = separation && !nextToPart ? kLand : kOcean;
            if (code != expected)
                return "free square " + SquareName(c, r) + " has code " + std::to_string(code);
        }
    if (!roomLeft) return "no free square with a free neighbourhood left";
    return {};
}

// The folder and the recording frontend are shared by every Game the fixture builds.
class ComputerPlacementTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::RecordingFrontend ui;

    // The separation flag is set both in the settings and in the reset state; the state is
    // returned as a copy, so the Game may end.
    GameState PlaceWithSeed(std::uint32_t seed, bool separation, Side side = Side::Computer) {
        Game game(ui, dir.Path(), seed);
        game.Settings.SeparationOption = separation ? 1 : 0;
        ResetGameState(game.State, separation);
        PlaceFleetAtRandom(game, side);
        return game.State;
    }
};

TEST_F(ComputerPlacementTest, ThousandsOfFleetsAreSound) {
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        const GameState state = PlaceWithSeed(seed, false);
        const std::string fault = FleetFault(state, Side::Computer, false);
        ASSERT_EQ(fault, "") << "seed " << seed;
    }
}

TEST_F(ComputerPlacementTest, UnderSeparationFreeSquaresAwayFromPartsAreLand) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const GameState state = PlaceWithSeed(seed, true);
        ASSERT_EQ(FleetFault(state, Side::Computer, true), "") << "seed " << seed;
    }
}

TEST_F(ComputerPlacementTest, PlacesThePlayersSideAsWellAndLeavesTheOtherAlone) {
    const GameState state = PlaceWithSeed(5, false, Side::Player);
    EXPECT_EQ(FleetFault(state, Side::Player, false), "");
    // Placing the player's side leaves every square of the computer's field ocean.
    for (CellCode code : state.Computer().Field.Cells) ASSERT_EQ(code, kOcean);
}

TEST_F(ComputerPlacementTest, OneSeedOneFleet) {
    const GameState first = PlaceWithSeed(77, false);
    const GameState again = PlaceWithSeed(77, false);
    // Equal seeds give equal fields and object tables, and seed 78 gives a different field.
    EXPECT_EQ(first.Computer().Field, again.Computer().Field);
    EXPECT_EQ(first.Computer().Objects, again.Computer().Objects);
    const GameState other = PlaceWithSeed(78, false);
    EXPECT_NE(first.Computer().Field, other.Computer().Field);
}

// The same placement told in other words: objects 1..22 in turn, each trial drawing column,
// row, modification (carrier and base only) and rotation, and the whole fleet started again on a
// cleared field when the shape just tried fits nowhere. A seed must give this fleet and no other.
struct ReferenceFleet {
    std::vector<Squares> Objects = std::vector<Squares>(kObjectCount + 1);
    int Restarts = 0;
};

// `taken` is a copy, so the caller's blocked set survives. A restart clears it, blocked squares
// included, as the game clears its field.
ReferenceFleet PlaceByReference(std::uint32_t seed, std::set<std::pair<int, int>> taken) {
    GameRandom random(seed);
    ReferenceFleet fleet;
    // A shape fits when every part is on the field and neither its square nor any of its eight
    // neighbours is taken.
    auto fitsAt = [&taken](std::span<const ShapePart> shape, int x, int y) {
        for (const ShapePart& p : shape) {
            const int c = x + p.Column, r = y + p.Row;
            if (!InField(c, r)) return false;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    if (taken.count({c + dc, r + dr})) return false;
        }
        return true;
    };
    int n = 1;
    while (n <= kObjectCount) {
        const int kind = ObjectKind(n).Kind;
        const int x = random.Random(15);
        const int y = random.Random(15);
        const int modifications = ModificationCount(kind);
        // A draw is spent on the modification only for kinds with more than one; numbering starts
        // at 1.
        const int modification = modifications > 1 ? random.Random(modifications) + 1 : 1;
        const int rotation = random.Random(4) * 90;
        const auto shape = ShapeParts(kind, modification, rotation);
        if (fitsAt(shape, x, y)) {
            Squares& squares = fleet.Objects[size_t(n)];
            squares.clear();
            for (const ShapePart& p : shape) {
                squares.emplace_back(x + p.Column, y + p.Row);
                taken.insert(squares.back());
            }
            ++n;
        }
        // Runs after every trial, placed or not, against the updated `taken`. If the shape just
        // tried fits nowhere, the fleet restarts from object 1, drawing on from the same random
        // stream.
        bool anywhere = false;
        for (int c = 0; c < 15 && !anywhere; ++c)
            for (int r = 0; r < 15 && !anywhere; ++r) anywhere = fitsAt(shape, c, r);
        if (!anywhere) {
            taken.clear();
            n = 1;
            ++fleet.Restarts;
        }
    }
    return fleet;
}

// Equal squares for 300 seeds require the game to draw column, row, modification and rotation in
// this order.
TEST_F(ComputerPlacementTest, DrawsInTheGamesOrder) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const ReferenceFleet expected = PlaceByReference(seed, {});
        const GameState state = PlaceWithSeed(seed, false);
        for (int n = 1; n <= kObjectCount; ++n)
            ASSERT_EQ(SquaresOf(state.Computer().Objects, n), expected.Objects[size_t(n)])
                << "seed " << seed << ", object " << n;
    }
}

// On an empty field a dead end is rare, so it is forced here: with two thirds of the field
// already shot at, the fleet gets stuck, and the placement must clear the field and start the
// whole fleet again, drawing on from where it stopped.
TEST_F(ComputerPlacementTest, ADeadEndClearsTheFieldAndStartsTheFleetAgain) {
    // Columns 5 to 14 in every row, two thirds of the 15 columns.
    std::set<std::pair<int, int>> blocked;
    for (int c = 5; c < kFieldSize; ++c)
        for (int r = 0; r < kFieldSize; ++r) blocked.insert({c, r});
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        const ReferenceFleet expected = PlaceByReference(seed, blocked);
        // Confirms that every seed really hits a dead end, so the restart path is exercised.
        ASSERT_GT(expected.Restarts, 0) << "seed " << seed;

        Game game(ui, dir.Path(), seed);
        game.Settings.SeparationOption = 0;
        ResetGameState(game.State, false);
        // The blocked squares become misses on the computer's field before placement.
        for (const auto& [c, r] : blocked) game.State.Computer().Field.At(c, r) = kMissOcean;
        PlaceComputerFleet(game);

        // FleetFault expects every free square to be ocean, so this passes only if the restart
        // wiped the misses.
        ASSERT_EQ(FleetFault(game.State, Side::Computer, false), "") << "seed " << seed;
        for (int n = 1; n <= kObjectCount; ++n)
            ASSERT_EQ(SquaresOf(game.State.Computer().Objects, n), expected.Objects[size_t(n)])
                << "seed " << seed << ", object " << n;
    }
}

}  // namespace
}  // namespace marevold
