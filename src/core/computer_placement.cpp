#include "core/computer_placement.h"

#include "core/ocean_land.h"
#include "core/projects.h"

namespace marevold {

namespace {

constexpr int kRotationSteps = 4;  // 0, 90, 180 and 270 degrees
constexpr int kRotationStep = 90;

void StartFleetAgain(GameState& state, Field& field, bool separation) {
    field.Fill(separation ? kLand : kOcean);
    state.PlaceKind = 1;
    state.PlaceKindIndex = 1;
    state.PlaceObjectNo = 1;
}

}  // namespace

void PlaceFleetAtRandom(Game& game, Side side) {
    GameState& state = game.State;
    Field& field = state.Of(side).Field;
    ObjectTable& objects = state.Of(side).Objects;
    const bool separation = game.Settings.SeparationOption != 0;

    state.PlaceKind = 1;
    state.PlaceKindIndex = 1;
    state.PlaceObjectNo = 1;
    while (state.PlaceKind <= kKindCount) {
        state.PlacementFits = 1;
        // The order of the draws is part of the game: one seed must give one fleet.
        const int x = game.Random(kFieldSize);
        const int y = game.Random(kFieldSize);
        const int modifications = ModificationCount(state.PlaceKind);
        state.ProjectModification =
            static_cast<std::uint8_t>(modifications > 1 ? game.Random(modifications) + 1 : 1);
        state.ProjectRotation = game.Random(kRotationSteps) * kRotationStep;
        BuildProject(state, separation);

        if (ProjectFits(state, {x, y}, field)) {
            PutProject(state, {x, y}, field, objects, state.PlaceObjectNo);
            AdvancePlacement(state);
        }

        // A fleet that leaves no room for the shape just tried is thrown away and placed again.
        // The test also follows the bomber, so a finished fleet always leaves at least one free
        // square with free neighbours.
        if (!ProjectFitsAnywhere(state, field)) StartFleetAgain(state, field, separation);
    }

    RecomputeOceanLand(game, side);
}

}  // namespace marevold
