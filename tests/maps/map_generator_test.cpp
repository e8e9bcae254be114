// The generator: legal maps every time, the manual placement's shapes, and its own state.
#include "maps/map_generator.h"

#include "core/projects.h"
#include "maps_fixture.h"

namespace marevold::testing {
namespace {

TEST_F(MapsTest, ThousandsOfGeneratedMapsAreLegalAndSurviveTheFile) {
    // Each option gets 1500 maps, 3000 in all, drawn one after another from the fixture's seeded
    // game.
    for (const bool separation : {false, true}) {
        // The generated ocean and land must follow this option, which MapIsLegal checks, so it is
        // set before each batch.
        game.Settings.SeparationOption = separation ? 1 : 0;
        for (int i = 0; i < 1500; ++i) {
            GenerateMap(game);
            ASSERT_TRUE(MapIsLegal(game.Map.Data, separation)) << "map " << i;
            // The shapes are the placement's own: each object's squares are one of its kind's
            // shapes, part for part in grid order.
            const auto decoded = DecodeMap(EncodeMap(game.Map.Data));
            ASSERT_TRUE(decoded.has_value()) << "map " << i;
            ASSERT_EQ(*decoded, game.Map.Data);
        }
    }
}

TEST_F(MapsTest, GeneratorShapesAreTheManualPlacementShapes) {
    // Every kind, each of its modifications and the four rotations 0, 90, 180 and 270 are
    // compared.
    for (int kind = 1; kind <= kKindCount; ++kind)
        for (int modification = 1; modification <= ModificationCount(kind); ++modification)
            for (int rotation = 0; rotation < 360; rotation += 90) {
                GameState state;
                state.PlaceKind = static_cast<std::uint8_t>(kind);
                state.ProjectModification = static_cast<std::uint8_t>(modification);
                state.ProjectRotation = rotation;
                BuildProject(state, false);
                MapGenerator generator;
                generator.Kind = kind;
                generator.Modification = modification;
                generator.Rotation = rotation;
                BuildMapShape(generator);
                // The generator's grid and its four bounds must equal those that the manual
                // placement builds for the same kind, modification and rotation.
                EXPECT_EQ(generator.Grid, state.ProjectGrid) << kind << " " << modification;
                for (std::size_t b = 0; b < 4; ++b)
                    EXPECT_EQ(generator.Bounds[b], state.ProjectBounds[b]);
                // Every anchor agrees with the placement's fit test, on a crowded field too.
                Field field;
                // One whole part at (7, 7) on an ocean field makes some anchors fail, so the two
                // fit tests are compared on refusals as well as fits; all 225 anchors are tried.
                field.Fill(kOcean);
                field.At(7, 7) = kWhole;
                for (int c = 0; c < kFieldSize; ++c)
                    for (int r = 0; r < kFieldSize; ++r)
                        ASSERT_EQ(MapShapeFits(generator, field, {c, r}),
                                  ProjectFits(state, {c, r}, field))
                            << kind << " " << modification << " " << rotation << " at "
                            << SquareName(c, r);
            }
}

TEST_F(MapsTest, GenerationLeavesThePlayersPlacementAlone) {
    game.State.PlaceKind = 5;
    game.State.PlaceKindIndex = 2;
    game.State.PlaceObjectNo = 7;
    game.State.ProjectModification = 1;
    game.State.ProjectRotation = 90;
    BuildProject(game.State, false);
    // A full copy of the state before generation, to show that the generator works on its own
    // MapGenerator and leaves the player's placement fields alone.
    const GameState before = game.State;
    GenerateMap(game);
    EXPECT_EQ(game.State.ProjectGrid, before.ProjectGrid);
    EXPECT_EQ(game.State.PlaceKind, before.PlaceKind);
    EXPECT_EQ(game.State.PlaceKindIndex, before.PlaceKindIndex);
    EXPECT_EQ(game.State.PlaceObjectNo, before.PlaceObjectNo);
    EXPECT_EQ(game.State.ProjectRotation, before.ProjectRotation);
    EXPECT_EQ(game.State.Player().Field, before.Player().Field);
}

TEST_F(MapsTest, OneSeedGivesOneMapAndEventsAreProcessedOnEveryAttempt) {
    RecordingFrontend otherUi;
    // The second game is built with the same seed 7 as the fixture's game, so both generators
    // start from the same random state.
    Game other{otherUi, dir.Path(), 7u};
    int passes = 0;
    // The callback counts the passes, and at least one per object is expected.
    GenerateMap(game, [&] { ++passes; });
    GenerateMap(other);
    EXPECT_EQ(game.Map.Data, other.Map.Data);
    EXPECT_GE(passes, kObjectCount);
}

TEST_F(MapsTest, SeparationFollowsThePartsAndTheOption) {
    game.Settings.SeparationOption = 1;
    GenerateMap(game);
    MapData map = game.Map.Data;
    // Removing separation must leave a map that is legal without it, and putting it back must
    // restore the generated map exactly.
    ApplySeparationToMap(map, false);
    EXPECT_TRUE(MapIsLegal(map, false));
    ApplySeparationToMap(map, true);
    EXPECT_EQ(map, game.Map.Data);
    // Stored ocean and land do not matter: they are recomputed from the parts.
    for (CellCode& code : map.MapField.Cells)
        if (!IsWholeCode(code)) code = kOcean;
    // (0, 0) becomes land unless a part stands there, so the stored values now differ from what
    // separation computes.
    map.MapField.At(0, 0) = IsWholeCode(map.MapField.At(0, 0)) ? map.MapField.At(0, 0) : kLand;
    ApplySeparationToMap(map, true);
    EXPECT_EQ(map, game.Map.Data);
}

}  // namespace
}  // namespace marevold::testing
