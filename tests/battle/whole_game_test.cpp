// Whole games from placement to the last object, with a simple player against the computer at
// every level: whatever happens on the way, the counters match the fields and the game ends.
#include "battle/player_placement.h"
#include "battle/player_shot.h"
#include "battle_fixture.h"
#include "core/computer_placement.h"
#include "core/new_game.h"

namespace marevold::testing {
namespace {

// One parameter set: the seed for the game's random source and four settings that are copied into
// game.Settings before the new game starts.
struct Setting {
    std::uint32_t seed;
    int level;
    int separation;
    int dots;
    int mineFailure;
};

class WholeGameTest : public ::testing::TestWithParam<Setting> {
  protected:
    BattleDir dir;
    RecordingFrontend ui;
    Game game{ui, dir.Path(), GetParam().seed};

    // Counts the objects of the given side whose every part holds a killed code. The test compares
    // this count with Remaining after each click.
    int DestroyedObjects(Side side) const {
        int destroyed = 0;
        for (int n = 1; n <= kObjectCount; ++n) {
            bool killed = true;
            for (int p = 1; p <= ObjectSize(n); ++p)
                killed = killed && IsKilledCode(game.State.Of(side).Field.At(
                                       game.State.Of(side).Objects.Part(n, p)));
            destroyed += killed ? 1 : 0;
        }
        return destroyed;
    }

    // The player's next move in whatever phase the game waits in.
    void PlayerActs() {
        GameState& state = game.State;
        switch (state.GamePhase) {
            case Phase::PlayerShot:
                // Walks column by column and shoots the first square that is not yet shot, meaning
                // untouched or only dotted.
                for (int c = 0; c < kFieldSize; ++c)
                    for (int r = 0; r < kFieldSize; ++r) {
                        const CellCode code = state.Computer().Field.At(c, r);
                        if (IsUntouched(code) || code == kDotOcean || code == kDotLand) {
                            ComputerFieldMouseUp(game, MouseButton::Left, {}, Square{c, r});
                            return;
                        }
                    }
                FAIL() << "nothing left to shoot at";
                break;
            case Phase::GiveUpShip:
                // Objects 4 to 17 are the ones this helper offers to give up. The first one whose
                // parts are all kWhole is hovered and then clicked at its last part.
                for (int n = 4; n <= 17; ++n) {
                    bool whole = true;
                    for (int p = 1; p <= ObjectSize(n); ++p)
                        whole = whole && state.Player().Field.At(
                                             state.Player().Objects.Part(n, p)) == kWhole;
                    if (!whole) continue;
                    const Square sq = state.Player().Objects.Part(n, ObjectSize(n));
                    PlayerFieldMouseMove(game, {}, sq);
                    PlayerFieldMouseUp(game, MouseButton::Left, {}, sq);
                    return;
                }
                FAIL() << "no ship to give up";
                break;
            case Phase::RadarChoice:
            case Phase::StrikeChoice:
                // Both the radar choice and the strike choice are answered with the block at
                // (7,7).
                ComputerFieldMouseMove(game, {}, Square{7, 7});
                ComputerFieldMouseUp(game, MouseButton::Left, {}, Square{7, 7});
                break;
            default:
                // FAIL only leaves PlayerActs, so the calling loop has to check HasFatalFailure
                // itself.
                FAIL() << "unexpected phase " << int(state.GamePhase);
        }
    }
};

TEST_P(WholeGameTest, EveryGameEndsWithCountersMatchingTheFields) {
    const Setting setting = GetParam();
    game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(setting.level);
    game.Settings.SeparationOption = static_cast<std::uint8_t>(setting.separation);
    game.Settings.DotsOption = static_cast<std::uint8_t>(setting.dots);
    game.Settings.MineFailureProbability = static_cast<std::uint8_t>(setting.mineFailure);
    game.Settings.PauseLength = 0;
    InitNewGame(game, false);
    PlaceFleetAtRandom(game, Side::Player);
    EndOfPlacement(game);
    ASSERT_EQ(game.State.GamePhase, Phase::PlayerShot);

    int clicks = 0;
    // The 1000-click limit stops a game that never ends, and the ASSERT after the loop reports it
    // as a failure.
    while (game.State.GamePhase != Phase::Over && clicks < 1000) {
        PlayerActs();
        if (::testing::Test::HasFatalFailure()) return;
        ++clicks;
        // After every click, each side's counter must equal the number of objects still standing
        // on its field.
        for (Side side : {Side::Player, Side::Computer})
            ASSERT_EQ(game.State.Of(side).Remaining, kObjectCount - DestroyedObjects(side))
                << "side " << int(side) << " after click " << clicks;
    }
    ASSERT_EQ(game.State.GamePhase, Phase::Over);
    const bool playerWon = game.State.Computer().Remaining == 0;
    // Exactly one of the two sides must have no objects left.
    EXPECT_NE(playerWon, game.State.Player().Remaining == 0);
    const std::string last = ui.Statuses.back();
    EXPECT_EQ(last, MessageText(playerWon ? Msg::PlayerWon : Msg::ComputerWon));
    EXPECT_FALSE(game.View.FieldEnabled[0]);
    EXPECT_FALSE(game.View.FieldEnabled[1]);
    // A finished game is expected to be marked savable.
    EXPECT_EQ(game.State.GameSavable, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeGameTest,
                         ::testing::Values(Setting{11, 1, 0, 1, 20}, Setting{12, 2, 1, 1, 0},
                                           Setting{13, 3, 1, 0, 50}, Setting{14, 3, 0, 1, 100},
                                           Setting{15, 2, 0, 0, 0}, Setting{16, 1, 1, 1, 0}));

}  // namespace
}  // namespace marevold::testing
