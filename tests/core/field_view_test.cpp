/*
 * Tests how both fields are drawn: the picture each square shows (with intact objects masked on
 * the computer's field), the redraw that paints only changed and marked squares, hover lighting of
 * column and row labels, block numbers and highlight pictures. The fixture fills both fields with
 * untouched ocean and force-redraws them, so the shown copy and the drawn pictures start equal to
 * the field and a later unforced redraw paints only what a test changes. The largest test checks
 * RedrawField against a plain square-by-square reference redraw on random states, comparing every
 * draw in order and the state left behind.
 */
#include "core/field_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "support/recording_frontend.h"

namespace marevold {
namespace {

class FieldViewTest : public ::testing::Test {
  protected:
    testing::RecordingFrontend ui;
    // The game draws through ui, so each test reads what was painted from ui.Draws and ui.Events.
    Game game{ui, std::filesystem::temp_directory_path(), 1u};

    void SetUp() override {
        for (Side s : {Side::Player, Side::Computer}) {
            game.State.Of(s).Field.Fill(kOcean);
            RedrawField(game, s, true);
        }
        // Drops the 225 draws per side made by the setup redraws, so counts in the tests start at
        // zero.
        ui.Clear();
    }
};

// One square's setup at (7, 7) on the computer's field and the picture expected for it; phase is
// cast straight to Phase, and the cases use 2 during play and 10 in the case named for the game's
// end.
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
        // Each case refills the field, so a killed neighbour or code from an earlier case cannot
        // leak into the next.
        game.State.Computer().Field.Fill(kOcean);
        game.Settings.SeparationOption = c.separation;
        game.State.GamePhase = static_cast<Phase>(c.phase);
        game.State.Computer().Field.At(7, 7) = c.code;
        if (c.killedNeighbour) game.State.Computer().Field.At(8, 8) = kKilled;
        game.State.Player().RadarShown = c.inRevealedArea;
        // With the area at (6, 6) the case expects (7, 7) to fall inside the revealed area;
        // otherwise the area is reset to a default Square.
        game.State.Player().RadarArea = c.inRevealedArea ? Square{6, 6} : Square{};
        EXPECT_EQ(DisplayCode(game, Side::Computer, {7, 7}), c.shown);
        // The player's (7, 7) is still ocean from SetUp, and the player's own field is never
        // masked.
        EXPECT_EQ(DisplayCode(game, Side::Player, {7, 7}), kOcean) << "player's field unmasked";
        // A whole redraw paints the same picture as the square alone.
        RedrawField(game, Side::Computer, true);
        EXPECT_EQ(game.View.DrawnImage[static_cast<size_t>(SideIndex(Side::Computer))]
                                      [static_cast<size_t>(FieldIndex(7, 7))],
                  c.shown);
    }
}

// An unforced redraw after two changes paints exactly those two, in field order: column 2 comes
// before column 9 because columns form the outer loop.
TEST_F(FieldViewTest, RedrawDrawsOnlyChangedSquaresAndTheMark) {
    game.State.Player().Field.At(2, 3) = kMissOcean;
    game.State.Player().Field.At(9, 1) = kWhole;
    RedrawField(game, Side::Player, false);
    ASSERT_EQ(ui.Draws.size(), 2u);
    EXPECT_EQ(ui.Draws[0].column, 2);
    EXPECT_EQ(ui.Draws[1].image, kWhole);

    // The mark is drawn although unchanged, but only when nothing before it was drawn.
    ui.Clear();
    // (4, 4) is unchanged and is drawn only because it is marked; drawing it resets the mark to
    // kNoSquare.
    MarkForRedraw(game, Square{4, 4});
    RedrawField(game, Side::Player, false);
    ASSERT_EQ(ui.Draws.size(), 1u);
    EXPECT_EQ(ui.Draws[0].column, 4);
    EXPECT_EQ(game.View.RedrawMark, kNoSquare);

    ui.Clear();
    MarkForRedraw(game, Square{4, 4});
    // (1, 0) precedes (4, 4) in column-major order, so its draw clears the mark before (4, 4) is
    // reached and only one square is painted.
    game.State.Player().Field.At(1, 0) = kDotOcean;
    RedrawField(game, Side::Player, false);
    EXPECT_EQ(ui.Draws.size(), 1u) << "a square drawn earlier in the pass clears the mark";

    ui.Clear();
    // Force paints all 15 x 15 squares and leaves the shown copy equal to the field.
    RedrawField(game, Side::Player, true);
    EXPECT_EQ(ui.Draws.size(), 225u);
    EXPECT_EQ(game.State.Player().FieldShown, game.State.Player().Field);
}

// Separation on, all land, and a wounded part at (5, 5) ringed by eight squares of untouched
// ocean.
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
    // Only (5, 5) changes; its new killed code makes the redraw also paint the ring around it.
    game.State.Computer().Field.At(5, 5) = kKilled;
    RedrawField(game, Side::Computer, false);
    std::map<std::pair<int, int>, CellCode> last;
    // A square can be painted more than once in a pass, so the map keeps only its last picture:
    // nine squares, the killed part plus eight neighbours.
    for (const auto& d : ui.Draws) last[{d.column, d.row}] = d.image;
    int water = 0;
    for (const auto& [square, image] : last) water += image == kOcean;
    EXPECT_EQ(water, 8) << "the eight neighbours now show as ocean";
    EXPECT_EQ(last.size(), 9u) << "nothing else is repainted";
}

// The redraw as it reads square by square: in field order, a square is drawn when its code
// differs from the shown copy, its picture from the one drawn, with force, or while it is the
// marked one; a drawing clears the mark, and a destroyed part on the computer's field repaints
// the untouched ocean around it at once.
std::vector<testing::DrawEvent> RedrawSquareBySquare(Game& game, Side side, bool force) {
    std::vector<testing::DrawEvent> draws;
    const Field& field = game.State.Of(side).Field;
    auto& drawn = game.View.DrawnImage[static_cast<size_t>(SideIndex(side))];
    // All pictures are worked out before any drawing, so neighbour repaints cannot change what
    // later squares compare against; i = 17 gives column 1, row 2, and the array is later read at
    // FieldIndex(c, r), so both orders must agree.
    std::array<CellCode, kFieldSize * kFieldSize> images{};
    for (int i = 0; i < kFieldSize * kFieldSize; ++i)
        images[static_cast<size_t>(i)] =
            DisplayCode(game, side, Square{i / kFieldSize, i % kFieldSize});
    const auto draw = [&](int c, int r, CellCode image) {
        game.View.RedrawMark = kNoSquare;
        drawn[static_cast<size_t>(FieldIndex(c, r))] = image;
        draws.push_back({side, c, r, image});
    };
    for (int c = 0; c < kFieldSize; ++c) {
        for (int r = 0; r < kFieldSize; ++r) {
            const size_t i = static_cast<size_t>(FieldIndex(c, r));
            // A square counts as changed when its code differs from the shown copy or its picture
            // differs from the one last drawn.
            const bool changed =
                field.At(c, r) != game.State.Of(side).FieldShown.At(c, r) || images[i] != drawn[i];
            // The mark is read at this moment, so a draw earlier in the pass has already cleared
            // it.
            if (!changed && !force && !(game.View.RedrawMark == Square{c, r})) continue;
            draw(c, r, images[i]);
            if (side != Side::Computer || !IsKilledCode(field.At(c, r))) continue;
            for (int nc = c - 1; nc <= c + 1; ++nc)
                for (int nr = r - 1; nr <= r + 1; ++nr)
                    if (InField(nc, nr) && field.At(nc, nr) == kOcean) draw(nc, nr, kOcean);
        }
    }
    // The shown copy is replaced only after the pass, so every comparison during the pass uses the
    // old copy.
    game.State.Of(side).FieldShown = field;
    return draws;
}

// Random fields, shown copies and pictures drawn that differ from them here and there, with
// and without separation, a radar area, a mark and force: the redraw paints what the square by
// square reading paints, in the same order, and leaves the same pictures and mark behind.
TEST_F(FieldViewTest, RedrawPaintsAsTheSquareBySquareReading) {
    constexpr CellCode kCodes[] = {kDotOcean, kWounded,     kWoundedMine, kOcean,  kMissOcean,
                                   kWhole,    kWholeBomber, kWholeRadar,  kKilled, kKilledMine,
                                   kDotLand,  kLand,        kMissLand};
    // A fixed seed makes every round repeatable.
    std::mt19937 random(18);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int round = 0; round < 300; ++round) {
        // Alternating sides covers both the masked computer field and the plain player field.
        const Side side = round % 2 == 0 ? Side::Computer : Side::Player;
        game.Settings.SeparationOption = static_cast<std::uint8_t>(pick(2));
        game.State.GamePhase = pick(8) == 0 ? Phase::Over : Phase::PlayerShot;
        game.State.Player().RadarShown = static_cast<std::uint8_t>(pick(2));
        game.State.Player().RadarArea = Square{pick(13), pick(13)};
        Field& field = game.State.Of(side).Field;
        // Mostly untouched water, the rest of every kind.
        for (CellCode& code : field.Cells)
            code = pick(3) == 0 ? kCodes[pick(std::size(kCodes))] : kOcean;
        Field& shown = game.State.Of(side).FieldShown;
        shown = field;
        // Up to 11 squares of the shown copy are disturbed, so those squares count as changed.
        for (int n = pick(12); n > 0; --n)
            shown.Cells[static_cast<size_t>(pick(225))] = kCodes[pick(std::size(kCodes))];
        auto& drawn = game.View.DrawnImage[static_cast<size_t>(SideIndex(side))];
        // Drawn pictures start equal to what DisplayCode gives, then up to 5 are disturbed to test
        // the picture comparison alone.
        for (int i = 0; i < 225; ++i)
            drawn[static_cast<size_t>(i)] = DisplayCode(game, side, Square{i / 15, i % 15});
        for (int n = pick(6); n > 0; --n)
            drawn[static_cast<size_t>(pick(225))] = kCodes[pick(std::size(kCodes))];
        game.View.RedrawMark = pick(2) == 0 ? kNoSquare : Square{pick(15), pick(15)};
        const bool force = pick(10) == 0;

        // The copy gives the reference the same starting state; its draws are returned rather than
        // sent to ui, so ui holds only RedrawField's draws.
        Game expected = game;
        const std::vector<testing::DrawEvent> expectedDraws =
            RedrawSquareBySquare(expected, side, force);
        ui.Clear();
        RedrawField(game, side, force);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(ui.Draws.size(), expectedDraws.size());
        for (size_t n = 0; n < expectedDraws.size(); ++n) {
            EXPECT_EQ(ui.Draws[n].column, expectedDraws[n].column) << "draw " << n;
            EXPECT_EQ(ui.Draws[n].row, expectedDraws[n].row) << "draw " << n;
            EXPECT_EQ(ui.Draws[n].image, expectedDraws[n].image) << "draw " << n;
        }
        EXPECT_EQ(game.View.DrawnImage, expected.View.DrawnImage);
        EXPECT_EQ(game.View.RedrawMark, expected.View.RedrawMark);
        EXPECT_EQ(game.State.Of(side).FieldShown, field);
    }
}

TEST_F(FieldViewTest, HoverLightsOneLetterAndOneNumberPerField) {
    // Moving across the computer's field from column 3 to column 4 must unlight the old letter;
    // the checks read index 1 for the computer's field and 0 for the player's.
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

    // The last three events are the texts these three calls produce, in call order.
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
    // A 7 x 7 area centred on (0, 0) spans -3..3 each way; only columns and rows 0..3 lie in the
    // field, and 4 x 4 = 16.
    EXPECT_EQ(ui.Draws.size(), 16u) << "the 7 x 7 area around the corner, inside the field";
    EXPECT_FALSE(game.View.HoverActive[0]);
    EXPECT_FALSE(game.View.ColumnLabelLit[0][0]);
    EXPECT_EQ(ui.Events[16], "block 1 ??");
}

// Asked to hide, whole parts and plain land both show kLitEmpty; dots, destroyed or wounded parts
// and misses keep the same lit picture either way.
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
