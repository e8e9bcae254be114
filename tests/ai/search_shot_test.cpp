// The search shot: which drawn squares are refused, the hint square, the anti-radar area.
#include <gtest/gtest.h>

#include "ai/target_selection.h"
#include "ai_fixture.h"

namespace marevold {
namespace {

using testing::AiTest;
using testing::OneOf;
using testing::ReplaySearch;
using testing::SquarePredicate;

class SearchShotTest : public AiTest {
  protected:
    // The search shot from each of a few seeds must take exactly the square, and use exactly the
    // draws, that the replay takes.
    void ExpectDraws(
        const SquarePredicate& accept, Square hint = kNoSquare, int restricted = 0,
        const SquarePredicate& skip = [](Square) { return false; }) {
        for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            game.Generator().Reseed(seed);
            GameRandom replay(seed);
            const Square expected = ReplaySearch(replay, accept, hint, restricted, skip);
            EXPECT_EQ(SearchShot(game), expected);
            EXPECT_EQ(game.Random(1 << 30), replay.Random(1 << 30)) << "number of draws differs";
        }
    }
};

TEST_F(SearchShotTest, RefusesKnownEmptySquaresWoundsAndNeighboursOfDestroyedPartsAtEveryLevel) {
    Draw('x', {
                  "",
                  "         #",     // (9, 1) whole part: taken
                  "  .",            // (2, 2) ocean: taken
                  "            w",  // (12, 3) wounded: refused
                  "",
                  "     .",  // (5, 5) next to the destroyed part at (6, 6): refused
                  "      k", "", "", "",
                  "          o",  // (10, 10) dot: refused
                  "",
                  "       ,",  // (7, 12) land: taken
                  " .",        // (1, 13) in the anti-radar area known to be empty: refused
              });
    KnownEmptyRadarArea(0, 12);
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Level(level);
        ExpectDraws(OneOf({{9, 1}, {2, 2}, {7, 12}}));
    }
}

// The strong computer's own refusals, each shown by a position where only some open squares
// survive them.
struct StrongCase {
    const char* Name;
    std::vector<std::string> Rows;
    bool Separation;
    bool CrossAlive;
    int ShipObject;  // a whole ship of this object number lies on row 12 from column 10; 0: none
    std::vector<Square> Taken;
};

const std::vector<std::string> kGaps = {
    "", "", " ....", "", "       .", "", " ...", "", "", " ..",
};

std::vector<std::string> GapsWithShip(int length) {
    std::vector<std::string> rows = kGaps;
    rows.resize(13);
    rows[12] = std::string(10, ' ') + std::string(static_cast<size_t>(length), '#');
    return rows;
}

const std::vector<Square> kGap4 = {{1, 2}, {2, 2}, {3, 2}, {4, 2}};
const std::vector<Square> kGap3 = {{1, 6}, {2, 6}, {3, 6}};
const std::vector<Square> kGap2 = {{1, 9}, {2, 9}};

std::vector<Square> Join(std::initializer_list<std::vector<Square>> parts) {
    std::vector<Square> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Square> ShipSquares(int length) {
    std::vector<Square> squares;
    for (int c = 10; c < 10 + length; ++c) squares.push_back({c, 12});
    return squares;
}

class StrongSearchTest : public SearchShotTest, public ::testing::WithParamInterface<StrongCase> {};

TEST_P(StrongSearchTest, TakesOnlyTheSquaresTheStrongRulesLeave) {
    const StrongCase& param = GetParam();
    Draw('x', param.Rows);
    game.Settings.SeparationOption = param.Separation;
    Level(3, param.CrossAlive);
    if (param.ShipObject != 0)
        PlaceObject(param.ShipObject, ShipSquares(KindSize(ObjectKind(param.ShipObject).Kind)));
    ExpectDraws(OneOf(param.Taken));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, StrongSearchTest,
    ::testing::Values(
        // Known land (a miss on land) next to a square rules it out under separation only.
        StrongCase{
            "KnownLand",
            {"", "", "", "   .", "    X", "", "", "", "", "", "          ,", "", "            ."},
            true,
            false,
            0,
            {{10, 10}, {12, 12}}},
        StrongCase{
            "KnownLandWithoutSeparation", {"", "", "", "   .", "    X"}, false, false, 0, {{3, 3}}},
        // While the cross stands only a possible centre is taken: the open plus at (7, 7), not
        // its arms, not the plus whose left arm has a destroyed part beyond it, not the plus
        // on the edge.
        StrongCase{"CrossCentre",
                   {"", "", "", ".", "..", ".", "       .", "      ...", "       .", "", "   .",
                    " k...", "   ."},
                   false,
                   true,
                   0,
                   {{7, 7}}},
        StrongCase{"DestroyerAfloat", GapsWithShip(4), false, false, 4,
                   Join({kGap4, ShipSquares(4)})},
        StrongCase{"CruiserAfloat", GapsWithShip(3), false, false, 6,
                   Join({kGap4, kGap3, ShipSquares(3)})},
        StrongCase{"BattleshipAfloat", GapsWithShip(2), false, false, 9,
                   Join({kGap4, kGap3, kGap2, ShipSquares(2)})},
        StrongCase{"NoWholeShip", GapsWithShip(0), false, false, 0,
                   Join({kGap4, kGap3, kGap2, {{7, 4}}})}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SearchShotTest, DestroyerRuleAppliesOnlyOnceTheCrossIsGone) {
    // With the cross standing, a destroyer afloat does not rule out a short gap that could hold
    // the cross's centre.
    Draw('x', {"", "", " ....", "", "", "", "", "      ...", "      ...", "      ...", "", "",
               "          ####"});
    PlaceObject(4, ShipSquares(4));
    Level(3, true);
    // (7, 8) is the only possible centre; its row and column both have three free squares.
    ExpectDraws(OneOf({{7, 8}}));
}

TEST_F(SearchShotTest, WhenTheRulesRefuseEverySquareAnUntouchedOneIsStillTaken) {
    // The cross stands, yet no open square could be its centre: the strong rules refuse the
    // whole field, and drawing on would never end.
    Draw('x', {"", "", "  .", "", "            .", "", "", "", "", "         ."});
    Level(3, true);
    const std::vector<Square> open = {{2, 2}, {9, 9}, {12, 4}};  // in scan order
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        game.Generator().Reseed(seed);
        GameRandom replay(seed);
        EXPECT_EQ(SearchShot(game), open[size_t(replay.Random(3))]) << "seed " << seed;
    }
}

class HintSquareTest : public SearchShotTest {
  protected:
    void SetUp() override {
        SearchShotTest::SetUp();
        game.Settings.SeparationOption = 1;
        Level(3);
    }
    // Untouched and with no known land around it.
    SquarePredicate Open() const {
        return [this](Square s) {
            if (!IsUntouched(game.State.Player().Field.At(s))) return false;
            for (int c = s.Column - 1; c <= s.Column + 1; ++c)
                for (int r = s.Row - 1; r <= s.Row + 1; ++r)
                    if (InField(c, r) && IsKnownLand(game.State.Player().Field.At(c, r)))
                        return false;
            return true;
        };
    }
};

TEST_F(HintSquareTest, FirstDrawsStayAroundTheHintSquare) {
    // A miss on ocean at (6, 6) whose block shows a whole part: a part lies next to it.
    Draw(',', {"", "", "", "", "", "", "      x", "       #"});
    const Square hint{6, 6};
    ExpectDraws(Open(), hint, 675);
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        game.Generator().Reseed(seed);
        const Square s = SearchShot(game);
        EXPECT_LE(std::abs(s.Column - hint.Column), 1);
        EXPECT_LE(std::abs(s.Row - hint.Row), 1);
    }
}

TEST_F(HintSquareTest, AfterSixHundredSeventyFiveRestrictedDrawsTheWholeFieldIsOpen) {
    // Nothing around the hint square can be taken: every square of its block is a miss on land
    // or the whole part beside them.
    Draw(',', {"", "", "", "", "", "     XXX", "     XxX", "     XX#"});
    const Square hint{6, 6};
    for (std::uint32_t seed : {1u, 2u}) {
        GameRandom restricted(seed);
        GameRandom free(seed);
        ASSERT_NE(ReplaySearch(restricted, Open(), hint, 675), ReplaySearch(free, Open()))
            << "the position must tell a restricted search from a free one";
    }
    ExpectDraws(Open(), hint, 675);
}

TEST_F(HintSquareTest, TheLastHintSquareInScanOrderIsUsed) {
    // Misses on ocean beside whole parts at (2, 2) and (10, 10): column 10 comes later.
    Draw(',', {"", "", "  x", "   #", "", "", "", "", "", "", "          x", "           #"});
    ExpectDraws(Open(), Square{10, 10}, 675);
}

// The anti-radar area is refused before the restriction: a draw landing there does not use up
// one of the 675 draws kept around the hint square.
TEST_F(HintSquareTest, DrawsIntoAnEmptyRadarAreaAreNotCountedAsRestricted) {
    Draw(',', {"", "", "", "", "", "     XXX", "     XxX", "     XX#"});
    KnownEmptyRadarArea(9, 9);
    const Square hint{6, 6};
    const SquarePredicate inArea = [](Square s) {
        return s.Column >= 9 && s.Column <= 11 && s.Row >= 9 && s.Row <= 11;
    };
    const SquarePredicate openOutsideArea = [&](Square s) { return !inArea(s) && Open()(s); };
    for (std::uint32_t seed : {1u, 2u}) {
        GameRandom areaFirst(seed);
        GameRandom areaCounted(seed);
        ASSERT_NE(ReplaySearch(areaFirst, Open(), hint, 675, inArea),
                  ReplaySearch(areaCounted, openOutsideArea, hint, 675))
            << "the position must tell the two orders apart";
    }
    ExpectDraws(Open(), hint, 675, inArea);
}

TEST_F(HintSquareTest, OnlyTheStrongComputerIsRestricted) {
    Draw(',', {"", "", "", "", "", "", "      x", "       #"});
    Level(2);
    ExpectDraws([this](Square s) { return IsUntouched(game.State.Player().Field.At(s)); });
}

TEST_F(HintSquareTest, ASquareWithAHitNearbyIsNoHint) {
    // The miss at (6, 6) has a whole part and a wounded part in its block: it says nothing new.
    Draw(',', {"", "", "", "", "", "", "      xw", "       #"});
    ExpectDraws(Open());
}

struct RadarCase {
    const char* Name;
    int Level;
    std::vector<std::string> Rows;  // the area has its corner at (3, 0)
    std::uint8_t Shown;
    Square Expected;  // kNoSquare: whatever the draws give
};

class RadarAreaTest : public SearchShotTest, public ::testing::WithParamInterface<RadarCase> {};

TEST_P(RadarAreaTest, AnAreaWithWholePartsDrawsTheFire) {
    const RadarCase& param = GetParam();
    Draw('.', param.Rows);
    Level(param.Level);
    game.State.Computer().RadarArea = Square{3, 0};
    game.State.Computer().RadarShown = param.Shown;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        game.Generator().Reseed(seed);
        const Square target = SearchShot(game);
        if (param.Expected != kNoSquare) {
            EXPECT_EQ(target, param.Expected) << "seed " << seed;
        } else {
            EXPECT_FALSE(target.Column >= 3 && target.Column <= 5 && target.Row <= 2)
                << "an area known to be empty is never fired at";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RadarAreaTest,
    ::testing::Values(
        // The later match in scan order wins: the ocean square in column 5 after the part in 3.
        RadarCase{"MediumTakesLaterOcean", 2, {"   xxx", "   #xx", "   xx."}, 0, {5, 2}},
        RadarCase{"StrongTakesOnlyParts", 3, {"   xxx", "   #xx", "   xx."}, 0, {3, 1}},
        RadarCase{"WeakTakesLaterOcean", 1, {"   xxx", "   #xx", "   xx."}, 0, {5, 2}},
        RadarCase{"OceanNextToDestroyedIsSkipped",
                  2,
                  {"   xxx", "   #xx", "   xx.", "      k"},
                  0,
                  {3, 1}},
        RadarCase{"LandIsNeverTaken", 1, {"   xxx", "   #xx", "   xx,"}, 0, {3, 1}},
        RadarCase{"KnownEmptyAreaIsAvoided", 2, {"   ...", "   ...", "   ..."}, 1, kNoSquare}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marevold
