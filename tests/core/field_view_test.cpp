#include "core/field_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/recording_frontend.h"

namespace marevold {
namespace {

class FieldViewTest : public ::testing::Test {
  protected:
    testing::RecordingFrontend ui;
    Game game{ui, std::filesystem::temp_directory_path(), 1u};

    void SetUp() override {
        for (Side s : {Side::Player, Side::Computer}) {
            game.State.Of(s).Field.Fill(kOcean);
            RedrawField(game, s, true);
        }
        ui.Clear();
    }
};

struct MaskCase {
    const char* name;
    bool separation;
    int phase;
    CellCode code;
    bool killedNeighbour;
    bool inRevealedArea;
    CellCode shown;
};

TEST_F(FieldViewTest, ComputerFieldHidesIntactObjectsUntilTheEnd) {
    const MaskCase cases[] = {
        {"ship on ocean, no separation", false, 2, kWhole, false, false, kOcean},
        {"mine, no separation", false, 2, kWholeMine, false, false, kOcean},
        {"ship under separation looks like land", true, 2, kWhole, false, false, kLand},
        {"untouched ocean under separation looks like land", true, 2, kOcean, false, false, kLand},
        {"water next to a killed part", true, 2, kOcean, true, false, kOcean},
        {"inside an emptied radar area", true, 2, kWholeBomber, false, true, kOcean},
        {"wounded parts are shown", true, 2, kWounded, false, false, kWounded},
        {"misses are shown", false, 2, kMissLand, false, false, kMissLand},
        {"land is land", false, 2, kLand, false, false, kLand},
        {"game over shows everything", true, 10, kWholeRadar, false, false, kWholeRadar},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.State.Computer().Field.Fill(kOcean);
        game.Settings.SeparationOption = c.separation;
        game.State.GamePhase = static_cast<Phase>(c.phase);
        game.State.Computer().Field.At(7, 7) = c.code;
        if (c.killedNeighbour) game.State.Computer().Field.At(8, 8) = kKilled;
        game.State.Player().RadarShown = c.inRevealedArea;
        game.State.Player().RadarArea = c.inRevealedArea ? Square{6, 6} : Square{};
        EXPECT_EQ(DisplayCode(game, Side::Computer, {7, 7}), c.shown);
        EXPECT_EQ(DisplayCode(game, Side::Player, {7, 7}), kOcean) << "player's field unmasked";
        // A whole redraw paints the same picture as the square alone.
        RedrawField(game, Side::Computer, true);
        EXPECT_EQ(game.View.DrawnImage[static_cast<size_t>(SideIndex(Side::Computer))]
                                      [static_cast<size_t>(FieldIndex(7, 7))],
                  c.shown);
    }
}

TEST_F(FieldViewTest, RedrawDrawsOnlyChangedSquaresAndTheMark) {
    game.State.Player().Field.At(2, 3) = kMissOcean;
    game.State.Player().Field.At(9, 1) = kWhole;
    RedrawField(game, Side::Player, false);
    ASSERT_EQ(ui.Draws.size(), 2u);
    EXPECT_EQ(ui.Draws[0].column, 2);
    EXPECT_EQ(ui.Draws[1].image, kWhole);

    // The mark is drawn although unchanged, but only when nothing before it was drawn.
    ui.Clear();
    MarkForRedraw(game, Square{4, 4});
    RedrawField(game, Side::Player, false);
    ASSERT_EQ(ui.Draws.size(), 1u);
    EXPECT_EQ(ui.Draws[0].column, 4);
    EXPECT_EQ(game.View.RedrawMark, kNoSquare);

    ui.Clear();
    MarkForRedraw(game, Square{4, 4});
    game.State.Player().Field.At(1, 0) = kDotOcean;
    RedrawField(game, Side::Player, false);
    EXPECT_EQ(ui.Draws.size(), 1u) << "a square drawn earlier in the pass clears the mark";

    ui.Clear();
    RedrawField(game, Side::Player, true);
    EXPECT_EQ(ui.Draws.size(), 225u);
    EXPECT_EQ(game.State.Player().FieldShown, game.State.Player().Field);
}

TEST_F(FieldViewTest, KilledPartOnComputerFieldRepaintsTheWaterAroundIt) {
    game.Settings.SeparationOption = 1;
    game.State.Computer().Field.Fill(kLand);
    game.State.Computer().Field.At(5, 5) = kWounded;
    for (int c = 4; c <= 6; ++c)
        for (int r = 4; r <= 6; ++r)
            if (c != 5 || r != 5) game.State.Computer().Field.At(c, r) = kOcean;
    RedrawField(game, Side::Computer, true);
    EXPECT_EQ(ui.Draws.back().image, kLand) << "unexplored water looks like land";

    ui.Clear();
    game.State.Computer().Field.At(5, 5) = kKilled;
    RedrawField(game, Side::Computer, false);
    std::map<std::pair<int, int>, CellCode> last;
    for (const auto& d : ui.Draws) last[{d.column, d.row}] = d.image;
    int water = 0;
    for (const auto& [square, image] : last) water += image == kOcean;
    EXPECT_EQ(water, 8) << "the eight neighbours now show as ocean";
    EXPECT_EQ(last.size(), 9u) << "nothing else is repainted";
}

TEST_F(FieldViewTest, HoverLightsOneLetterAndOneNumberPerField) {
    MoveHover(game, Side::Computer, Square{3, 9});
    MoveHover(game, Side::Computer, Square{4, 9});
    MoveHover(game, Side::Player, Square{0, 0});
    int litColumns = 0, litRows = 0;
    for (int i = 0; i < kFieldSize; ++i) {
        litColumns += game.View.ColumnLabelLit[1][static_cast<size_t>(i)];
        litRows += game.View.RowLabelLit[1][static_cast<size_t>(i)];
    }
    EXPECT_EQ(litColumns, 1);
    EXPECT_EQ(litRows, 1);
    EXPECT_TRUE(game.View.ColumnLabelLit[1][4]);
    EXPECT_TRUE(game.View.RowLabelLit[0][0]);

    ShowBlockNumber(game, Side::Player, Square{14, 14});
    ShowBlockNumber(game, Side::Player, Square{0, 0});
    ShowBlockNumber(game, Side::Player, kNoSquare);
    EXPECT_EQ(ui.Events[ui.Events.size() - 3], "block 1 25");
    EXPECT_EQ(ui.Events[ui.Events.size() - 2], "block 1 01");
    EXPECT_EQ(ui.Events.back(), "block 1 ??");
}

TEST_F(FieldViewTest, LeavingDuringPlacementErasesPreviewAndHighlight) {
    game.State.GamePhase = Phase::Placement;
    game.View.FieldEnabled = {true, false};
    game.View.HoverActive = {true, false};
    game.State.LastPointedSquare = Square{0, 0};
    MoveHover(game, Side::Player, Square{0, 0});
    ui.Clear();
    LeaveFields(game);
    EXPECT_EQ(ui.Draws.size(), 16u) << "the 7 x 7 area around the corner, inside the field";
    EXPECT_FALSE(game.View.HoverActive[0]);
    EXPECT_FALSE(game.View.ColumnLabelLit[0][0]);
    EXPECT_EQ(ui.Events[16], "block 1 ??");
}

TEST(HighlightCodeTest, ChosenBlockHidesWholePartsOnlyWhenAsked) {
    const struct {
        CellCode code, hidden, open;
    } cases[] = {{kDotOcean, kLitDot, kLitDot},        {kDotLand, kLitDot, kLitDot},
                 {kKilled, kLitWhole, kLitWhole},      {kWoundedMine, kLitMine, kLitMine},
                 {kKilledRadar, kLitRadar, kLitRadar}, {kMissLand, kLitMiss, kLitMiss},
                 {kWhole, kLitEmpty, kLitWhole},       {kWholeBomber, kLitEmpty, kLitBomber},
                 {kWholeMine, kLitEmpty, kLitMine},    {kWholeRadar, kLitEmpty, kLitRadar},
                 {kLand, kLitEmpty, kLitEmpty}};
    for (const auto& c : cases) {
        EXPECT_EQ(HighlightCode(c.code, true), c.hidden) << int(c.code);
        EXPECT_EQ(HighlightCode(c.code, false), c.open) << int(c.code);
    }
}

}  // namespace
}  // namespace marevold
