// The front-ends' way into the rules: a pointer move, a release where the pointer stands, a
// click that brings the pointer first; and what the front-ends read back.
#include "battle/field_input.h"

#include "battle_fixture.h"

namespace marevold::testing {
namespace {

class FieldInputTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The computer has nothing to fire at: its turn passes without a shot.
        LeaveOnly(Side::Player, {});
        game.State.Player().Remaining = 1;
        game.SetFieldEnabled(Side::Computer, true);
        game.SetTurnMarker(Side::Computer);
    }
};

// Each user action reaches the field it names, and each field's handler still checks the phase.
TEST_F(FieldInputTest, ActionsReachTheNamedFieldAndItsPhaseRules) {
    struct Case {
        const char* name;
        Side side;
        bool click;  // ClickAt, or PointAt alone
        bool shot;   // whether the computer's square (13, 13) is fired at
    };
    for (const Case& c :
         {Case{"a click on the computer's field", Side::Computer, true, true},
          Case{"a pointer move over it", Side::Computer, false, false},
          Case{"a click on the player's field in battle", Side::Player, true, false}}) {
        SCOPED_TRACE(c.name);
        ui.Clear();
        SetUp();
        if (c.click)
            ClickAt(game, c.side, Square{13, 13});
        else
            PointAt(game, c.side, Square{13, 13});
        EXPECT_EQ(At(Side::Computer, 13, 13), c.shot ? kMissOcean : kOcean);
        EXPECT_EQ(game.State.Player().Moves, c.shot ? 1 : 0);
        // The pointer stands on the square either way.
        EXPECT_EQ(game.State.LastPointedSquare, (Square{13, 13}));
    }
}

// A release alone fires where it is released: the window's pointer has come there by itself.
TEST_F(FieldInputTest, AReleaseFiresWithoutAPointerMove) {
    ReleaseAt(game, Side::Computer, Square{13, 12}, MouseButton::Left);
    EXPECT_EQ(At(Side::Computer, 13, 12), kMissOcean);
    EXPECT_EQ(game.State.LastPointedSquare, kNoSquare);
    ReleaseAt(game, Side::Computer, Square{13, 11}, MouseButton::Right);
    EXPECT_EQ(At(Side::Computer, 13, 11), kOcean);
}

// The front-ends keep no copy of which field takes the mouse or where the marker stands.
TEST_F(FieldInputTest, FrontEndsReadTheFieldsAndTheMarkerFromTheGame) {
    EXPECT_TRUE(FieldAcceptsMouse(game, Side::Computer));
    EXPECT_FALSE(FieldAcceptsMouse(game, Side::Player));
    EXPECT_EQ(TurnMarkerSide(game), Side::Computer);

    // The computer's last object goes down: the game is over and neither field takes the mouse.
    LeaveOnly(Side::Computer, {13});
    game.State.Computer().Remaining = 1;
    ClickAt(game, Side::Computer, FleetSquares(13)[0]);
    EXPECT_EQ(game.State.GamePhase, Phase::Over);
    EXPECT_FALSE(FieldAcceptsMouse(game, Side::Computer));
    EXPECT_FALSE(FieldAcceptsMouse(game, Side::Player));
}

}  // namespace
}  // namespace marevold::testing
