// The information labels: shots lines, tallies, object lists and move counts.
#include "core/field_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "support/recording_frontend.h"

namespace marevold {
namespace {

// Captions and hints of LgLabel1..LgLabel6.
enum Label {
    // The values 0..5 index both the Captions and the Hints arrays.
    kComputerShots,
    kComputerLeft,
    kComputerKills,
    kPlayerShots,
    kPlayerLeft,
    kPlayerKills
};

// Both fleets afloat: object n stands (by its first square) at column (n - 1) % 15 of row
// (n - 1) / 15 on its side's field.
void PlaceFleets(Game& game) {
    // Only part 1 of each object is set: object 16, for instance, stands at column 0 of row 1.
    for (Side side : {Side::Player, Side::Computer}) {
        game.State.Of(side).Field.Fill(kOcean);
        for (int n = 1; n <= kObjectCount; ++n) {
            const Square first{std::uint8_t((n - 1) % 15), std::uint8_t((n - 1) / 15)};
            game.State.Of(side).Objects.Part(n, 1) = first;
            game.State.Of(side).Field.At(first) = KindWholeCode(ObjectKind(n).Kind);
        }
    }
}

// The first square's whole code goes through WoundedOf, then KilledOf; the Remaining counters are
// left as they were.
void Kill(Game& game, Side side, std::initializer_list<int> objects) {
    for (int n : objects) {
        const Square first = game.State.Of(side).Objects.Part(n, 1);
        game.State.Of(side).Field.At(first) =
            KilledOf(WoundedOf(KindWholeCode(ObjectKind(n).Kind)));
    }
}

const std::string kAllObjects =
    "Объекты: крест [5], авианосец [5], база [4], 3 мины [1], анти-радар [1], бомбер [1].";
const std::string kAllShips = "Суда: 2 эсминца [4], 3 крейсера [3], 4 линкора [2], 5 катеров [1].";
const std::string kNothing = "Объекты: отсутствуют.\rСуда: отсутствуют.";

struct InfoCase {
    const char* Name;
    std::function<void(Game&)> Setup;
    Label Which;
    bool Hint;
    std::string Expected;
};

// Both the fixed tests and the parameterised cases share this setup: a reset state, both fleets
// afloat, and dots and separation off.
class FieldInfoTest : public ::testing::TestWithParam<InfoCase> {
  protected:
    testing::RecordingFrontend ui;
    Game game{ui, std::filesystem::temp_directory_path(), 1u};
    void SetUp() override {
        ResetGameState(game.State, false);
        PlaceFleets(game);
        game.Settings.DotsOption = 0;
        game.Settings.SeparationOption = 0;
    }
};

TEST_F(FieldInfoTest, AtTheStartNothingHasHappened) {
    const InfoLabels labels = ComputeFieldInfo(game);
    // With no shots yet, the last shot reads "нет".
    EXPECT_EQ(labels.Captions[kComputerShots], "Ходов - 0, последний: нет");
    EXPECT_EQ(labels.Captions[kPlayerShots], "Ходов - 0, последний: нет");
    // Each side starts with all 22 objects remaining.
    EXPECT_EQ(labels.Captions[kComputerLeft], "Осталось с/о: 22.");
    EXPECT_EQ(labels.Captions[kPlayerLeft], "Осталось с/о: 22.");
    EXPECT_EQ(labels.Captions[kComputerKills], "Убито с/о: 0.");
    EXPECT_EQ(labels.Captions[kPlayerKills], "Убито с/о: 0.");
    EXPECT_EQ(labels.Hints[kComputerLeft], kAllObjects + "\r" + kAllShips);
    EXPECT_EQ(labels.Hints[kPlayerLeft], kAllObjects + "\r" + kAllShips);
    // The kills hint with nothing destroyed joins both empty lists with a CR.
    EXPECT_EQ(labels.Hints[kComputerKills], kNothing);
    EXPECT_EQ(labels.Hints[kPlayerKills], kNothing);
}

TEST_F(FieldInfoTest, RefreshStoresTheLabelsAndShowsThem) {
    game.State.Player().Moves = 4;
    game.State.Player().LastShot = Square{0, 0};
    RefreshFieldInfo(game);
    // LastShot (0,0) is written as "А-1  [01]".
    EXPECT_EQ(game.Info.Captions[kPlayerShots], "Ходов - 4, последний: А-1  [01]");
    EXPECT_EQ(ui.Labels.Captions, game.Info.Captions);
    EXPECT_EQ(ui.Labels.Hints, game.Info.Hints);
    // One refresh pushes the labels to the frontend exactly once.
    EXPECT_EQ(std::count(ui.Events.begin(), ui.Events.end(), "labels"), 1);
}

// The labels are built again only where their inputs changed: after each step of a battle
// the stored labels must equal labels built from nothing.
TEST_F(FieldInfoTest, RefreshKeepsUpWithEveryChange) {
    struct Step {
        const char* Name;
        std::function<void(Game&)> Change;
    };
    const Step steps[] = {
        {"nothing changed", [](Game&) {}},
        {"a player shot",
         [](Game& g) {
             g.State.Player().Moves = 1;
             g.State.Player().LastShot = Square{3, 4};
             g.State.Computer().Field.At(3, 4) = kMissOcean;
         }},
        {"a computer shot at the same square",
         [](Game& g) {
             g.State.Computer().Moves = 1;
             g.State.Computer().LastShot = Square{3, 4};
             // Both sides shoot the same square, each on its opponent's field.
             g.State.Player().Field.At(3, 4) = kDotOcean;
         }},
        {"a boat destroyed", [](Game& g) { Kill(g, Side::Computer, {13}); }},
        {"the counter follows", [](Game& g) { g.State.Computer().Remaining = 21; }},
        {"dots and separation switched on",
         [](Game& g) {
             g.Settings.DotsOption = 1;
             g.Settings.SeparationOption = 1;
         }},
        {"land found next to an untouched square",
         [](Game& g) { g.State.Computer().Field.At(5, 5) = kDotLand; }},
        {"the cross and a mine destroyed",
         [](Game& g) {
             Kill(g, Side::Player, {kCrossObject, kFirstMineObject});
         }},
        {"a new battle", [](Game& g) { PlaceFleets(g); }},
    };
    for (const Step& step : steps) {
        step.Change(game);
        RefreshFieldInfo(game);
        const InfoLabels fresh = ComputeFieldInfo(game);
        EXPECT_EQ(game.Info.Captions, fresh.Captions) << step.Name;
        EXPECT_EQ(game.Info.Hints, fresh.Hints) << step.Name;
        EXPECT_EQ(ui.Labels.Hints, fresh.Hints) << step.Name;
    }
}

TEST_P(FieldInfoTest, ShowsTheExpectedText) {
    const InfoCase& param = GetParam();
    param.Setup(game);
    const InfoLabels labels = ComputeFieldInfo(game);
    // Hint picks the Hints array, otherwise the Captions array.
    EXPECT_EQ(param.Hint ? labels.Hints[param.Which] : labels.Captions[param.Which],
              param.Expected);
}

// A field of ocean with three misses, two wounds, one destroyed part and two dots (one of them
// on land, at (10, 10)), a whole part and an untouched land square.
void MarkedField(Game& game, Side side) {
    // Six squares have been shot: three misses, two wounds and one killed. So 225 - 6 = 219 moves
    // remain, and the dots, the whole part and the land square all count as possible.
    Field& field = game.State.Of(side).Field;
    field.Fill(kOcean);
    for (Square s : {Square{3, 3}, Square{4, 4}, Square{5, 5}}) field.At(s) = kMissOcean;
    field.At(6, 6) = kWounded;
    field.At(7, 7) = kWoundedMine;
    field.At(8, 8) = kKilled;
    field.At(9, 9) = kDotOcean;
    field.At(10, 10) = kDotLand;
    field.At(0, 0) = kWhole;
    field.At(1, 0) = kLand;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldInfoTest,
    ::testing::Values(
        InfoCase{"ShotsLine",
                 [](Game& g) {
                     g.State.Computer().Moves = 12;
                     g.State.Computer().LastShot = Square{5, 1};
                 },
                 kComputerShots, false, "Ходов - 12, последний: Е-2  [02]"},
        InfoCase{"ShotsLineLastSquare",
                 [](Game& g) {
                     g.State.Player().Moves = 200;
                     g.State.Player().LastShot = Square{14, 14};
                 },
                 kPlayerShots, false, "Ходов - 200, последний: П-15  [25]"},
        InfoCase{"NoLastShotMeansNone",
                 [](Game& g) {
                     g.State.Player().Moves = 3;
                     // Row 16 lies off the 15x15 field, so there is no last shot and the line
                     // shows 0 moves even though Moves is 3.
                     g.State.Player().LastShot = Square{4, 16};
                 },
                 kPlayerShots, false, "Ходов - 0, последний: нет"},
        InfoCase{"Tallies", [](Game& g) { g.State.Player().Remaining = 5; }, kComputerKills, false,
                 "Убито с/о: 17."},
        InfoCase{"RemainingTally", [](Game& g) { g.State.Computer().Remaining = 9; }, kComputerLeft,
                 false, "Осталось с/о: 9."},
        InfoCase{"OnlyThreeBoatsLeft",
                 [](Game& g) {
                     // Only objects 13, 14 and 15 are left, counted as three boats.
                     Kill(g, Side::Player,
                          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22});
                 },
                 kPlayerLeft, true, "Объекты: отсутствуют.\rСуда: 3 катера [1]."},
        InfoCase{"OnePlayerBoatDestroyed", [](Game& g) { Kill(g, Side::Player, {17}); },
                 kComputerKills, true, "Объекты: отсутствуют.\rСуда: 1 катер [1]."},
        InfoCase{"DestroyedEndsWithBattleshipPlayerSide",
                 [](Game& g) {
                     Kill(g, Side::Player, {4, 5, 9});
                 },
                 kComputerKills, true,
                 "Объекты: отсутствуют.\rСуда: 2 эсминеца [4], 1 линкор [2]."},
        InfoCase{"DestroyedEndsWithBattleshipComputerSide",
                 [](Game& g) {
                     Kill(g, Side::Computer, {6, 9, 10, 11, 12});
                 },
                 kPlayerKills, true, "Объекты: отсутствуют.\rСуда: 1 крейсер [3], 4 линкора [2]."},
        InfoCase{"RemainingAfterLosses",
                 [](Game& g) {
                     Kill(g, Side::Computer, {4, 6, 7, 9, 13, 14, 15, 16});
                 },
                 kComputerLeft, true,
                 kAllObjects + "\rСуда: 1 эсминец [4], 1 крейсер [3], 3 линкора [2], 1 катер [1]."},
        InfoCase{"AllBoatsGone",
                 [](Game& g) {
                     Kill(g, Side::Computer, {13, 14, 15, 16, 17});
                 },
                 kPlayerKills, true, "Объекты: отсутствуют.\rСуда: 5 катеров [1]."},
        InfoCase{"RemainingShipsEndWithBattleships",
                 [](Game& g) {
                     Kill(g, Side::Computer, {4, 5, 13, 14, 15, 16, 17});
                 },
                 kComputerLeft, true, kAllObjects + "\rСуда: 3 крейсера [3], 4 линкора [2]."},
        InfoCase{"MinesCounted", [](Game& g) { Kill(g, Side::Computer, {18}); }, kComputerLeft,
                 true,
                 "Объекты: крест [5], авианосец [5], база [4], 2 мины [1], анти-радар [1], "
                 "бомбер [1].\r" +
                     kAllShips},
        InfoCase{"OneMineDestroyed", [](Game& g) { Kill(g, Side::Computer, {20}); }, kPlayerKills,
                 true, "Объекты: 1 мина [1].\rСуда: отсутствуют."},
        InfoCase{"ObjectsLineEndsWithAntiRadar",
                 [](Game& g) {
                     Kill(g, Side::Computer, {1, 22});
                 },
                 kComputerLeft, true,
                 "Объекты: авианосец [5], база [4], 3 мины [1], анти-радар [1].\r" + kAllShips},
        InfoCase{"DestroyedObjects",
                 [](Game& g) {
                     Kill(g, Side::Computer, {1, 3, 18, 19, 22});
                 },
                 kPlayerKills, true,
                 "Объекты: крест [5], база [4], 2 мины [1], бомбер [1].\rСуда: отсутствуют."},
        InfoCase{"LastMineLeft",
                 [](Game& g) {
                     // Only mine 20 and the ships are left.
                     Kill(g, Side::Player, {1, 2, 3, 18, 19, 21, 22});
                 },
                 kPlayerLeft, true, "Объекты: 1 мина [1].\r" + kAllShips},
        InfoCase{"EveryObjectGone",
                 [](Game& g) {
                     Kill(g, Side::Player, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                            12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
                 },
                 kPlayerLeft, true, kNothing},
        InfoCase{"MovesWithoutDots", [](Game& g) { MarkedField(g, Side::Player); }, kComputerShots,
                 true, "Количество оставшихся возможных ходов - 219."},
        InfoCase{"MovesWithDots",
                 [](Game& g) {
                     MarkedField(g, Side::Computer);
                     // With dots on, the two dotted squares are not useful moves: 219 - 2 = 217.
                     g.Settings.DotsOption = 1;
                 },
                 kPlayerShots, true,
                 "  Количество оставшихся возможных ходов - 219, \rиз них целесообразных - 217."},
        // Under separation, untouched squares next to the dot on land at (10, 10) are useless.
        InfoCase{"UsefulMovesUnderSeparation",
                 [](Game& g) {
                     // The dot at (10,10) has eight neighbours, one of them the dot at (9,9), so
                     // seven more squares drop: 217 - 7 = 210.
                     MarkedField(g, Side::Player);
                     g.Settings.DotsOption = 1;
                     g.Settings.SeparationOption = 1;
                 },
                 kComputerShots, true,
                 "  Количество оставшихся возможных ходов - 219, \rиз них целесообразных - 210."}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marevold
