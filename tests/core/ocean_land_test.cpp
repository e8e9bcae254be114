#include "core/ocean_land.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/recording_frontend.h"

namespace marevold {
namespace {

class OceanLandTest : public ::testing::Test {
  protected:
    testing::RecordingFrontend ui;
    Game game{ui, std::filesystem::temp_directory_path(), 1u};
    Field& field = game.State.Player().Field;

    void SetUp() override { field.Fill(kOcean); }
};

TEST_F(OceanLandTest, SeparationMakesOceanOnlyNextToParts) {
    game.Settings.SeparationOption = 1;
    field.At(5, 5) = kWhole;
    field.At(9, 9) = kMissOcean;  // far from any part: becomes a miss on land
    field.At(0, 14) = kDotOcean;  // likewise a dot
    field.At(4, 6) = kMissOcean;  // next to the part: stays on the ocean
    RecomputeOceanLand(game, Side::Player);

    EXPECT_EQ(field.At(6, 6), kOcean) << "diagonal neighbour of a part is ocean";
    EXPECT_EQ(field.At(5, 4), kOcean);
    EXPECT_EQ(field.At(7, 7), kLand) << "two squares away from every part is land";
    EXPECT_EQ(field.At(9, 9), kMissLand);
    EXPECT_EQ(field.At(0, 14), kDotLand);
    EXPECT_EQ(field.At(4, 6), kMissOcean);
    EXPECT_EQ(field.At(5, 5), kWhole);
}

TEST_F(OceanLandTest, SwitchingSeparationOffRestoresOceanCodesOnly) {
    field.At(1, 1) = kLand;
    field.At(2, 2) = kDotLand;
    field.At(3, 3) = kMissLand;
    field.At(4, 4) = kKilledMine;
    field.At(5, 5) = kWoundedRadar;
    Field expected = field;
    expected.At(1, 1) = kOcean;
    expected.At(2, 2) = kDotOcean;
    expected.At(3, 3) = kMissOcean;
    game.Settings.SeparationOption = 0;
    RecomputeOceanLand(game, Side::Player);
    EXPECT_EQ(field, expected);
}

TEST_F(OceanLandTest, DotsSurroundADestroyedObjectAndGoAwayWhenSwitchedOff) {
    field.At(7, 7) = kKilled;
    field.At(6, 6) = kMissOcean;  // a miss keeps its mark
    DotsPass(game, Side::Player);
    int dots = 0;
    for (int c = 6; c <= 8; ++c)
        for (int r = 6; r <= 8; ++r) dots += field.At(c, r) == kDotOcean;
    EXPECT_EQ(dots, 7);
    EXPECT_EQ(field.At(6, 6), kMissOcean);
    EXPECT_EQ(field.At(9, 9), kOcean);

    game.Settings.DotsOption = 0;
    DotsPass(game, Side::Player);
    EXPECT_EQ(field.At(7, 8), kOcean);
    EXPECT_EQ(field.At(8, 6), kOcean);
}

TEST_F(OceanLandTest, EmptyRadarAreaIsDottedOnBothOceanAndLand) {
    // The computer's anti-radar looked at the player's field and found nothing whole there.
    game.State.Computer().RadarArea = Square{3, 6};
    game.State.Computer().RadarShown = 1;
    field.At(3, 6) = kLand;
    field.At(5, 8) = kWounded;
    DotsPass(game, Side::Player);
    EXPECT_EQ(field.At(3, 6), kDotLand);
    EXPECT_EQ(field.At(4, 7), kDotOcean);
    EXPECT_EQ(field.At(5, 8), kWounded);
    EXPECT_EQ(field.At(6, 6), kOcean) << "outside the area";

    // Nothing of it on the computer's field, whose area is the player's radar.
    EXPECT_EQ(game.State.Computer().Field.At(4, 7), 0);
}

}  // namespace
}  // namespace marevold
