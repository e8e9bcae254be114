/*
 * Checks how the player places the fleet and gives up ships through the player's field handlers.
 * PlacementTest resets the state, builds the current project and enables the player's field.
 * StartKind chooses the kind, object, modification and rotation, and it rebuilds the project. Move
 * sends a pointer move. Click releases at the last pointed square, so a test must move before it
 * clicks. Drawn and LastEventStarting read the `ui` recorder back, and GiveUpTest keeps the
 * fixture's full fleet in the give-up phase.
 */
#include "battle/player_placement.h"

#include "battle_fixture.h"
#include "core/field_view.h"
#include "core/projects.h"

namespace marevold::testing {
namespace {

class PlacementTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Starts from a fresh state without separation, so the placement tests don't begin with
        // the fixture's ready fleet.
        ResetGameState(game.State, false);
        BuildProject(game.State, false);
        game.SetFieldEnabled(Side::Player, true);
    }

    // PlaceKindIndex 1 makes the chosen object the first of its kind. The project is rebuilt with
    // the current separation setting, so a test that changes SeparationOption must call StartKind
    // afterwards.
    void StartKind(int kind, int objectNo, int modification = 1, int rotation = 0) {
        game.State.PlaceKind = static_cast<std::uint8_t>(kind);
        game.State.PlaceKindIndex = 1;
        game.State.PlaceObjectNo = static_cast<std::uint8_t>(objectNo);
        game.State.ProjectModification = static_cast<std::uint8_t>(modification);
        game.State.ProjectRotation = rotation;
        BuildProject(game.State, game.Settings.SeparationOption != 0);
    }
    void Move(int column, int row) { PlayerFieldMouseMove(game, Modifiers{}, Square{column, row}); }
    // Releases where the last Move left the pointer, as a window's own pointer would.
    void Click(MouseButton button, Modifiers modifiers = {}) {
        PlayerFieldMouseUp(game, button, modifiers, game.State.LastPointedSquare);
    }
    // Looks through every draw since the last Clear. It tells whether the picture was drawn at any
    // point, not whether it was the last one drawn there.
    bool Drawn(int column, int row, CellCode image) const {
        for (const DrawEvent& d : ui.Draws)
            if (d.side == Side::Player && d.column == column && d.row == row && d.image == image)
                return true;
        return false;
    }
    // Searches from the newest event, keeps the first one that begins with the prefix (rfind at
    // 0), and returns an empty string when none does.
    std::string LastEventStarting(const std::string& prefix) const {
        for (auto it = ui.Events.rbegin(); it != ui.Events.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return *it;
        return "";
    }
};

TEST_F(PlacementTest, RightClicksTurnAndModifyTheProjectInTheChosenDirection) {
    struct Case {
        int direction;
        bool shift;
        bool ctrl;
        int kind;
        int modification;
        int rotation;
        int expectedModification;
        int expectedRotation;
        std::vector<Wave> waves;
    };
    // Shift turns the project. Direction 1 adds 90° and wraps 270 to 0, and direction 2 subtracts
    // and wraps 0 to 270. Ctrl steps the modification and wraps at the ends: carrier 1 goes down
    // to 17, 17 goes up to 1, and base 1 goes down to 6. A boat keeps modification 1 but still
    // plays the Modify wave, and Shift with Ctrl changes nothing and plays no wave.
    const std::vector<Case> cases = {
        {2, true, false, kDestroyer, 1, 0, 1, 270, {Wave::Rotate}},
        {1, true, false, kDestroyer, 1, 270, 1, 0, {Wave::Rotate}},
        {1, true, false, kCarrier, 3, 90, 3, 180, {Wave::Rotate}},
        {2, false, true, kCarrier, 1, 0, 17, 0, {Wave::Modify}},
        {1, false, true, kCarrier, 17, 0, 1, 0, {Wave::Modify}},
        {2, false, true, kBase, 1, 90, 6, 90, {Wave::Modify}},
        {1, false, true, kBoat, 1, 0, 1, 0, {Wave::Modify}},
        {1, true, true, kCarrier, 5, 180, 5, 180, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kind ") + ObjectKind(FirstObjectOfKind(c.kind)).Name +
                     ", modification " + std::to_string(c.modification) + ", rotation " +
                     std::to_string(c.rotation) + (c.shift ? ", Shift" : "") +
                     (c.ctrl ? ", Ctrl" : "") + ", direction " + std::to_string(c.direction));
        game.Settings.RotationDirection = static_cast<std::uint8_t>(c.direction);
        StartKind(c.kind, FirstObjectOfKind(c.kind), c.modification, c.rotation);
        Move(7, 7);
        ui.Clear();
        Click(MouseButton::Right, Modifiers{c.shift, c.ctrl});
        EXPECT_EQ(game.State.ProjectModification, c.expectedModification);
        EXPECT_EQ(game.State.ProjectRotation, c.expectedRotation);
        EXPECT_EQ(ui.Waves, c.waves);
        // The preview is drawn again at the mouse, even when nothing changed.
        EXPECT_TRUE(Drawn(7, 7, kWhole));
        EXPECT_EQ(game.State.LastPointedSquare, (Square{7, 7}));
        // The preview is only drawn; the field under it stays ocean.
        EXPECT_EQ(game.State.Player().Field.At(7, 7), kOcean);
        // The field is enabled again as the last step of the click.
        EXPECT_EQ(ui.Events.back(), "enable 1 1");
    }
}

// A right click with no modifier blocks the field and unlights the column and row of the pointer
// before the dialog is asked for. No wave plays.
TEST_F(PlacementTest, PlainRightClickAsksForTheProjectDialog) {
    StartKind(kCarrier, kCarrierObject);
    Move(7, 7);
    ui.Clear();
    Click(MouseButton::Right);
    EXPECT_EQ(ui.ProjectDialogRequests, 1);
    EXPECT_TRUE(InOrder("block 1 ??", "project-dialog"));
    EXPECT_TRUE(InOrder("lit 1 column 7 0", "project-dialog"));
    EXPECT_TRUE(InOrder("lit 1 row 7 0", "project-dialog"));
    EXPECT_TRUE(ui.Waves.empty());

    // The dialog chose another shape; the next move over the field shows it.
    game.State.ProjectModification = 6;
    ProjectDialogClosed(game);
    ui.Clear();
    Move(7, 7);
    // Every part of modification 6 is drawn, offset from (7,7).
    for (const ShapePart& part : ShapeParts(kCarrier, 6, 0))
        EXPECT_TRUE(Drawn(7 + part.Column, 7 + part.Row, kWhole));
}

// The boat at (5,5) touches (6,6) at a corner. The project does not fit there, no preview is
// shown, the click is ignored and no wave plays. (7,7) is two squares away and fits.
TEST_F(PlacementTest, ObjectsNeverTouchNotEvenDiagonally) {
    StartKind(kBoat, 13);
    Move(5, 5);
    Click(MouseButton::Left);
    ASSERT_EQ(At(Side::Player, 5, 5), kWhole);
    ui.Clear();

    Move(6, 6);
    EXPECT_EQ(game.State.PlacementFits, 0);
    EXPECT_FALSE(Drawn(6, 6, kWhole));
    Click(MouseButton::Left);
    EXPECT_EQ(At(Side::Player, 6, 6), kOcean);
    // The next object number stays 14, so the refused click placed nothing.
    EXPECT_EQ(game.State.PlaceObjectNo, 14);
    EXPECT_TRUE(ui.Waves.empty());

    Move(7, 7);
    EXPECT_EQ(game.State.PlacementFits, 1);
    EXPECT_TRUE(Drawn(7, 7, kWhole));
}

TEST_F(PlacementTest, ComingBackOntoTheSameSquareShowsThePreviewAgain) {
    StartKind(kBoat, 13);
    Move(5, 5);
    // Leaving the fields erases the preview. Returning to the same square must draw it again
    // rather than treat the move as no change.
    LeaveFields(game);
    ASSERT_EQ(ui.Draws.back().image, kOcean);  // the preview has been taken away
    ui.Clear();
    Move(5, 5);
    EXPECT_TRUE(Drawn(5, 5, kWhole));
}

// After a placement, a click at the same pointed square places nothing until the pointer has
// moved.
TEST_F(PlacementTest, PlacementNeedsAMoveAfterTheLastObject) {
    StartKind(kBoat, 13);
    Move(5, 5);
    Click(MouseButton::Left);
    ui.Clear();
    // A second click without moving must not put the next boat onto the first.
    Click(MouseButton::Left);
    EXPECT_EQ(game.State.PlaceObjectNo, 14);
    EXPECT_TRUE(ui.Waves.empty());
}

// Under separation, the preview also draws the eight squares around the boat as ocean, and (9,7),
// two columns away, is untouched. The field itself stays land.
TEST_F(PlacementTest, PreviewUnderSeparationShowsTheOceanRingWithoutTouchingTheField) {
    game.Settings.SeparationOption = 1;
    ResetGameState(game.State, true);
    StartKind(kBoat, 13);
    Move(7, 7);
    EXPECT_TRUE(Drawn(7, 7, kWhole));
    for (int c = 6; c <= 8; ++c)
        for (int r = 6; r <= 8; ++r) {
            if (c == 7 && r == 7) continue;
            EXPECT_TRUE(Drawn(c, r, kOcean)) << c << "," << r;
        }
    EXPECT_FALSE(Drawn(9, 7, kOcean));
    EXPECT_EQ(game.State.Player().Field.At(7, 7), kLand);

    // Moving on erases the old preview from the field itself.
    ui.Clear();
    Move(12, 12);
    // Moving away redraws the old preview squares and their ring from the field, here as land.
    EXPECT_TRUE(Drawn(7, 7, kLand));
    EXPECT_TRUE(Drawn(6, 6, kLand));

    Click(MouseButton::Left);
    // Placing writes the ring into the field as ocean at (11,11). (10,12), outside the ring, stays
    // land.
    EXPECT_EQ(At(Side::Player, 12, 12), kWhole);
    EXPECT_EQ(At(Side::Player, 11, 11), kOcean);
    EXPECT_EQ(At(Side::Player, 10, 12), kLand);
}

TEST_F(PlacementTest, PlacingWritesTheObjectLogsItAndPromptsTheNext) {
    // Rotation 90 stands the battleship upright, so its parts go down from (2,3) to (2,4).
    StartKind(kBattleship, 9, 1, 90);
    Move(2, 3);
    ui.Clear();
    Click(MouseButton::Left);

    EXPECT_EQ(At(Side::Player, 2, 3), kWhole);
    EXPECT_EQ(At(Side::Player, 2, 4), kWhole);
    EXPECT_EQ(game.State.Player().Objects.Part(9, 1), (Square{2, 3}));
    EXPECT_EQ(game.State.Player().Objects.Part(9, 2), (Square{2, 4}));
    EXPECT_EQ(ui.Waves, std::vector<Wave>{Wave::Place});
    EXPECT_TRUE(LoggedWithStamp("Игрок установил судно \"Линкор\" (В4, В5)."));
    // Object 10 is the second battleship: the kind stays, the kind index moves to 2 and the
    // rotation goes back to 0.
    EXPECT_EQ(game.State.PlaceObjectNo, 10);
    EXPECT_EQ(game.State.PlaceKind, kBattleship);
    EXPECT_EQ(game.State.PlaceKindIndex, 2);
    EXPECT_EQ(game.State.ProjectRotation, 0);
    EXPECT_EQ(Messages(), std::vector<Msg>{Msg::PlaceBattleship});
    EXPECT_EQ(ui.Events.back(), "enable 1 1");
}

TEST_F(PlacementTest, TheTwentySecondObjectStartsTheBattle) {
    game.Settings.IntelligenceLevel = 3;
    ResetGameState(game.State, false);
    game.State.Player().Objects = ObjectTable{};
    BuildProject(game.State, false);
    // Which part of each kind's unturned first project sits on the anchor.
    const std::array<size_t, kKindCount> anchorPart = {2, 2, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int n = 1; n <= kObjectCount; ++n) {
        const size_t kind = static_cast<size_t>(ObjectKind(n).Kind);
        const Square anchor = FleetSquares(n)[anchorPart[kind - 1]];
        Move(anchor.Column, anchor.Row);
        Click(MouseButton::Left);
        // Each click must move on to the next object, or the rest of the loop would place nothing.
        ASSERT_EQ(game.State.PlaceObjectNo, n + 1) << n;
    }
    for (int n = 1; n <= kObjectCount; ++n)
        for (size_t p = 0; p < FleetSquares(n).size(); ++p)
            EXPECT_EQ(game.State.Player().Objects.Part(n, static_cast<int>(p) + 1),
                      FleetSquares(n)[p]);

    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    // The level in play is recorded when the battle starts, here 3 from the settings.
    EXPECT_EQ(game.State.ScoredLevel, 3);
    const auto messages = Messages();
    const std::vector<Msg> tail(messages.end() - 3, messages.end());
    EXPECT_EQ(tail, (std::vector<Msg>{Msg::PlaceBomber, Msg::ComputerPlacing, Msg::Shoot}));
    EXPECT_TRUE(LoggedWithStamp("Компьютер установил свои суда и объекты."));
    EXPECT_TRUE(LoggedWithStamp("Игрок установил объект \"Бомбер\" (Л11)."));
    // The computer's placing message is shown before the sounds are reset.
    EXPECT_TRUE(
        InOrder("status: " + std::string(MessageText(Msg::ComputerPlacing)), "reset-sounds"));
    EXPECT_EQ(LastEventStarting("marker"), "marker 2");
    // The turn goes to the player's shot, so only the computer's field takes the mouse and the
    // marker points to it.
    EXPECT_TRUE(game.View.FieldEnabled[1]);
    EXPECT_FALSE(game.View.FieldEnabled[0]);
    int computerParts = 0;
    for (CellCode code : game.State.Computer().Field.Cells) computerParts += IsWholeCode(code);
    // The computer's field holds 49 whole-part squares once it has placed.
    EXPECT_EQ(computerParts, 49);
}

TEST_F(PlacementTest, NoRoomForTheNextObjectStartsANewGame) {
    for (const auto& [pause, wait] : {std::pair{2.0, 5.0}, std::pair{0.0, 1.0}}) {
        SCOPED_TRACE("pause " + std::to_string(pause));
        ui.Clear();
        game.Settings.PauseLength = pause;
        // Only the corner around Б2 is free: the anti-radar fits there, the bomber then nowhere.
        game.State.Player().Field.Fill(kWhole);
        for (int c = 0; c <= 2; ++c)
            for (int r = 0; r <= 2; ++r) game.State.Player().Field.At(c, r) = kOcean;
        StartKind(kAntiRadar, kAntiRadarObject);
        Move(1, 1);
        Click(MouseButton::Left);

        EXPECT_EQ(Messages().back(), Msg::NoRoomToPlace);
        EXPECT_TRUE(WasLogged("Сообщение. " + std::string(MessageText(Msg::NoRoomToPlace))));
        // A pause of 2 gives a last wait of 5, and a pause of 0 gives 1.
        EXPECT_EQ(ui.Waits.back(), wait);
        EXPECT_EQ(ui.NewGameRequests, 1);
        // The new game is asked for last, after the player's field has been disabled.
        EXPECT_EQ(ui.Events.back(), "new-game");
        EXPECT_EQ(LastEventStarting("enable 1"), "enable 1 0");
    }
}

// Calls BattleTest::SetUp directly and skips the placement reset, so the fixture's full fleet is
// there to give up.
class GiveUpTest : public PlacementTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        game.State.GamePhase = Phase::GiveUpShip;
        game.SetFieldEnabled(Side::Player, true);
    }
};

TEST_F(GiveUpTest, OnlyAWholeShipCanBeGivenUp) {
    FieldOf(Side::Player).At(8, 6) = kWounded;  // one part of battleship И7, К7
    const Field before = game.State.Player().Field;
    // Each try misses a whole ship. (1,1) is the cross centre, (9,6) the other part of the wounded
    // battleship and (2,10) the mine. (8,1) is a carrier part and (13,13) is open ocean. In every
    // case the field and phase stay as they were and the field is enabled again.
    for (Square sq : {Square{1, 1}, Square{9, 6}, Square{2, 10}, Square{8, 1}, Square{13, 13}}) {
        ui.Clear();
        Move(sq.Column, sq.Row);
        Click(MouseButton::Left);
        EXPECT_EQ(game.State.Player().Field, before) << sq.Column << "," << sq.Row;
        EXPECT_EQ(game.State.GamePhase, Phase::GiveUpShip);
        EXPECT_TRUE(ui.Waves.empty());
        EXPECT_EQ(ui.Events.back(), "enable 1 1");
    }
}

// Hovering over destroyer 4 lights all its squares. Moving to empty ocean draws them back as
// whole.
TEST_F(GiveUpTest, HoveringLightsTheShipThatWouldBeGivenUp) {
    Move(1, 4);
    for (const Square& sq : FleetSquares(4)) EXPECT_TRUE(Drawn(sq.Column, sq.Row, kLitWhole));
    ui.Clear();
    Move(13, 13);
    for (const Square& sq : FleetSquares(4)) EXPECT_TRUE(Drawn(sq.Column, sq.Row, kWhole));
}

// Leaving and coming back to the same ship must light it again.
TEST_F(GiveUpTest, ComingBackOntoTheSameShipLightsItAgain) {
    Move(1, 4);
    LeaveFields(game);
    ui.Clear();
    Move(1, 4);
    for (const Square& sq : FleetSquares(4)) EXPECT_TRUE(Drawn(sq.Column, sq.Row, kLitWhole));
}

TEST_F(GiveUpTest, GivingUpABoatDestroysItAndHandsTheShotBack) {
    // Starts with the computer's turn, to show that giving up hands the shot to the player.
    game.State.TurnSide = Side::Computer;
    Move(6, 8);
    ui.Clear();
    Click(MouseButton::Left);

    EXPECT_EQ(At(Side::Player, 6, 8), kKilled);
    // The boat is killed, and the squares around it are dotted, as at (7,9).
    EXPECT_EQ(At(Side::Player, 7, 9), kDotOcean);
    // Remaining goes down by one, to 21.
    EXPECT_EQ(game.State.Player().Remaining, 21);
    EXPECT_EQ(ui.Waves, (std::vector<Wave>{Wave::GiveUp, Wave::Destroyed}));
    EXPECT_TRUE(LoggedWithStamp("Игрок сдал свое судно \"Катер\" (Ж9)."));
    EXPECT_EQ(Messages(), (std::vector<Msg>{Msg::ShipGivenUpByPlayer, Msg::Shoot}));
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    EXPECT_EQ(game.State.TurnSide, Side::Player);
    EXPECT_TRUE(game.View.FieldEnabled[1]);
    EXPECT_FALSE(game.View.FieldEnabled[0]);
    EXPECT_EQ(LastEventStarting("marker"), "marker 2");
}

TEST_F(GiveUpTest, GivingUpTheLastObjectLosesTheGame) {
    // The counter as the field has it, and one behind it (a damaged saved game): both end at 0
    // and the game is over, never a counter wrapped round to 255 and a game without an end.
    for (int remaining : {1, 0}) {
        SCOPED_TRACE("remaining " + std::to_string(remaining));
        ui.Clear();
        // SetUp is run again so each case starts with a fresh fleet.
        SetUp();
        LeaveOnly(Side::Player, {5});
        game.State.Player().Remaining = static_cast<std::uint8_t>(remaining);
        Move(6, 4);
        Click(MouseButton::Left);
        EXPECT_TRUE(LoggedWithStamp("Игрок сдал свое судно \"Эсминец\" (Е5, Ж5, З5, И5)."));
        EXPECT_EQ(game.State.Player().Remaining, 0);
        EXPECT_EQ(game.State.GamePhase, Phase::Over);
        EXPECT_TRUE(Heard(Wave::ComputerWon));
        EXPECT_EQ(Messages().back(), Msg::ComputerWon);
    }
}

}  // namespace
}  // namespace marevold::testing
