// The finishing shot: anchor, probe, extension, closed lines and the cross's centre.
#include <gtest/gtest.h>

#include "ai/target_selection.h"
#include "ai_fixture.h"

namespace marevold {
namespace {

using testing::AiTest;
using testing::SeedsDrawing;

// The probe's directions by the drawn number.
constexpr std::array<Square, 4> kProbe = {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

Square Plus(Square a, Square d) {
    return Square{a.Column + d.Column, a.Row + d.Row};
}

// Replays the probe: the anchor's Random(2), then Random(4) until an accepted direction.
int ReplayProbe(GameRandom& random, const std::vector<int>& accepted) {
    random.Random(2);
    for (;;) {
        const int k = random.Random(4);
        if (std::find(accepted.begin(), accepted.end(), k) != accepted.end()) return k;
    }
}

class FinishingShotTest : public AiTest {
  protected:
    // From each seed: the target, and the generator left exactly where the replay leaves it.
    template <typename Replay>
    void ExpectFromSeeds(const std::vector<std::uint32_t>& seeds, Replay replay) {
        for (std::uint32_t seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            game.Generator().Reseed(seed);
            GameRandom expectedRandom(seed);
            const Square expected = replay(expectedRandom);
            EXPECT_EQ(FinishingShot(game), expected);
            EXPECT_EQ(game.Random(1 << 30), expectedRandom.Random(1 << 30))
                << "number of draws differs";
        }
    }
};

struct ProbeCase {
    const char* Name;
    int Level;
    bool Separation;
    std::vector<std::string> Rows;  // the anchor is the one wounded square, at (7, 7)
    bool RadarAtEight;              // an area known to be empty with its corner at (8, 6)
    std::vector<int> Accepted;
};

class ProbeTest : public FinishingShotTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeTest, DrawsDirectionsUntilOneIsAccepted) {
    const ProbeCase& param = GetParam();
    Draw('.', param.Rows);
    Level(param.Level);
    game.Settings.SeparationOption = param.Separation;
    if (param.RadarAtEight) KnownEmptyRadarArea(8, 6);
    const Square anchor{7, 7};
    ExpectFromSeeds({1, 2, 3, 4, 5}, [&](GameRandom& random) {
        return Plus(anchor, kProbe[size_t(ReplayProbe(random, param.Accepted))]);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeTest,
    ::testing::Values(
        // Left a miss, below next to a destroyed part, right in the empty radar area: only up.
        ProbeCase{"RefusedSquares",
                  2,
                  false,
                  {"", "", "", "", "", "", "", "      xw", "", "       k"},
                  true,
                  {3}},
        // The strong computer probes along the longer free stretch: the column is cut short by
        // misses at rows 5 and 9.
        ProbeCase{"StrongPrefersLongerRow",
                  3,
                  false,
                  {"", "", "", "", "", "       x", "", "       w", "", "       x"},
                  false,
                  {0, 2}},
        ProbeCase{"StrongEqualLengths",
                  3,
                  false,
                  {"", "", "", "", "", "       x", "", "     x w x", "", "       x"},
                  false,
                  {0, 1, 2, 3}},
        // The miss on land at (5, 8) cuts the row on the left; with separation it also rules
        // out the square left of the anchor as next to known land.
        ProbeCase{"StrongAvoidsKnownLand",
                  3,
                  true,
                  {"", "", "", "", "       x", "", "", "       w", "     X", "", "       x"},
                  false,
                  {2}},
        ProbeCase{"LandMattersOnlyUnderSeparation",
                  3,
                  false,
                  {"", "", "", "", "       x", "", "", "       w", "     X", "", "       x"},
                  false,
                  {0, 2}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FinishingShotTest, ProbeMayPickAWoundedSquare) {
    // From the later of two wounds one above the other (Random(2) = 1) nothing follows the
    // anchor; the square above it is wounded yet not refused, and it is the only one left. The
    // computer then fires no shot and loses its turn.
    Draw('.', {"", "", "", "", "", "", "       w", "      xw", "       x"});
    KnownEmptyRadarArea(8, 6);
    Level(2);
    ExpectFromSeeds(SeedsDrawing(1), [](GameRandom& random) {
        return Plus({7, 7}, kProbe[size_t(ReplayProbe(random, {3}))]);
    });
}

TEST_F(FinishingShotTest, TwoWoundsInARowProbeFromTheLastAndExtendFromTheFirst) {
    Draw('.', {"", "", "", "", "", "     ww"});
    Level(2);
    // Random(2) = 1: the anchor is the later square (6, 5); nothing follows it, so it probes.
    ExpectFromSeeds(SeedsDrawing(1), [](GameRandom& random) {
        return Plus({6, 5}, kProbe[size_t(ReplayProbe(random, {0, 1, 2, 3}))]);
    });
    // Random(2) = 0: the anchor is (5, 5), the line runs along the row and is extended.
    ExpectFromSeeds(SeedsDrawing(0), [](GameRandom& random) {
        random.Random(2);
        return random.Random(2) == 0 ? Square{4, 5} : Square{7, 5};
    });
}

TEST_F(FinishingShotTest, ALineDownTheColumnWinsOverOneAlongTheRow) {
    Draw('.', {"", "", "", "", "", "     ww", "     w"});
    Level(2);
    ExpectFromSeeds(SeedsDrawing(0), [](GameRandom& random) {
        random.Random(2);
        return random.Random(2) == 0 ? Square{5, 4} : Square{5, 7};
    });
}

TEST_F(FinishingShotTest, ExtendsOnlyTowardsTheOpenEnd) {
    Draw('.', {"", "", "", "", "", "    xww"});
    Level(2);
    ExpectFromSeeds(SeedsDrawing(0), [](GameRandom& random) {
        random.Random(2);
        while (random.Random(2) != 1) {
        }
        return Square{7, 5};
    });
}

struct ClosedCase {
    const char* Name;
    std::vector<std::string> Rows;
    Square Expected;
};

class ClosedLineTest : public FinishingShotTest,
                       public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedLineTest, LooksAroundTheWholeWoundedObject) {
    Draw('.', GetParam().Rows);
    Level(2);
    // The cluster draws nothing after the anchor's Random(2).
    ExpectFromSeeds(SeedsDrawing(0), [&](GameRandom& random) {
        random.Random(2);
        return GetParam().Expected;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosedLineTest,
    ::testing::Values(
        // A miss before the line and the field's edge after it; left, down and right of the
        // first square are refused, up is taken.
        ClosedCase{
            "MissAndEdge", {"", "", "", "", "", "            xww", "             x"}, {13, 4}},
        // Misses at both ends; the cluster takes in the wounded square below the line and
        // fires below it.
        ClosedCase{"ClusterReachesBelowTheLine", {"", "", "   xxxx", "  xwwx", "   xwx"}, {4, 5}},
        // Two squares beyond each end: a destroyed part (start) and known land (finish) close
        // the line although the squares next to it are untouched.
        ClosedCase{"ClosedTwoStepsBeyond", {"", "", " k", "  .ww.", "      X"}, {3, 4}},
        // Every neighbour refused: the last one tried, above the last square, stands.
        ClosedCase{
            "EveryNeighbourRefused", {"", "", "", "", "  xxxx", "  xwwx", "  xxxx"}, {4, 4}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FinishingShotTest, NoSquareOffTheFieldIsEverReturned) {
    // The last neighbour tried lies above row 0: the computer searches afresh instead.
    Draw('.', {"  xwwx", "  xxxx"});
    Level(2);
    for (std::uint32_t seed : SeedsDrawing(0)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        game.Generator().Reseed(seed);
        const Square target = FinishingShot(game);
        ASSERT_TRUE(InField(target));
        EXPECT_TRUE(IsUntouched(game.State.Player().Field.At(target)));
    }
}

class CrossOverrideTest : public FinishingShotTest {
  protected:
    void SetUp() override {
        FinishingShotTest::SetUp();
        PlaceObject(kCrossObject, {{6, 7}, {7, 6}, {7, 7}, {7, 8}, {8, 7}});
    }
    void DrawCross(char background) {
        Draw(background, {"", "", "", "", "", "", "       #", "      w##", "       #"});
    }
};

TEST_F(CrossOverrideTest, StrongComputerAimsAtThePossibleCentre) {
    DrawCross('x');
    Level(3, true);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        game.Generator().Reseed(seed);
        EXPECT_EQ(FinishingShot(game), (Square{7, 7})) << "seed " << seed;
    }
}

TEST_F(CrossOverrideTest, TheLastPossibleCentreWins) {
    // In open water every neighbour of the wounded arm could be a centre; the last one tested,
    // below the arm, wins.
    DrawCross('.');
    Level(3, true);
    game.Generator().Reseed(5);
    EXPECT_EQ(FinishingShot(game), (Square{6, 8}));
}

TEST_F(CrossOverrideTest, OnlyTheStrongComputerAndOnlyWhileTheCrossStands) {
    // In open water the override would always say (6, 8); the probe's own choice stands.
    DrawCross('.');
    for (bool strong : {false, true}) {
        SCOPED_TRACE(strong ? "strong, cross destroyed" : "medium, cross standing");
        Level(strong ? 3 : 2, !strong);
        ExpectFromSeeds({1, 2, 3, 4, 5}, [](GameRandom& random) {
            return Plus({6, 7}, kProbe[size_t(ReplayProbe(random, {0, 1, 2, 3}))]);
        });
    }
}

// A probe or an extension whose every candidate is refused would draw for ever.
TEST_F(FinishingShotTest, ProbeWithNoAcceptableDirectionLooksAroundTheObject) {
    // The strong computer wants the long free row, but left is a miss and right lies in an
    // area known to be empty while dots are off; the ship goes on upwards.
    Draw('.', {"", "", "", "", "     #", "    xw", "     x"});
    KnownEmptyRadarArea(6, 3);
    Level(3);
    ExpectFromSeeds({1, 2, 3}, [](GameRandom& random) {
        random.Random(2);
        return Square{5, 4};
    });
}

TEST_F(FinishingShotTest, ExtensionWithNoAcceptableEndLooksAroundTheObject) {
    // The line starts on the edge and ends at the empty radar area, so it is not closed, yet
    // neither end can be taken. The object goes on below its second square.
    Draw('.', {"", "", "", "", "x", "ww", "x#"});
    KnownEmptyRadarArea(2, 3);
    Level(2);
    ExpectFromSeeds(SeedsDrawing(0), [](GameRandom& random) {
        random.Random(2);
        return Square{1, 6};
    });
}

TEST_F(FinishingShotTest, WhenNothingAroundTheObjectCanBeTakenTheComputerSearches) {
    Draw('.', {"", "", "", "", "", "", "", "      xw", "       x"});
    KnownEmptyRadarArea(7, 5);
    Level(2);
    const auto inArea = [](Square s) {
        return s.Column >= 7 && s.Column <= 9 && s.Row >= 5 && s.Row <= 7;
    };
    ExpectFromSeeds({1, 2, 3}, [&](GameRandom& random) {
        random.Random(2);
        return testing::ReplaySearch(
            random, [this](Square s) { return IsUntouched(game.State.Player().Field.At(s)); },
            kNoSquare, 0, inArea);
    });
}

}  // namespace
}  // namespace marevold
