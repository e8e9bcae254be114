/*
 * Drives the player's shots at the computer's field through BattleTest and checks what each
 * outcome leaves behind: the square's new code, the sounds, status messages, log lines, counters,
 * phase and whether the computer moves next. Each test starts from the fixture's arrangement with
 * the player's field emptied by QuietPlayer, so the computer's turn adds no shot to the player's
 * report. Table tests call Restart between cases so that every case begins from a fresh battle.
 * Further helpers build states a shot needs: a player salvo, or an object wounded on all squares
 * but one. Special objects lead into follow-up phases such as a radar block choice, a strike block
 * choice or giving up a ship, and each of these is answered by a further ShootAt, mouse move or
 * click.
 */
#include "battle/player_shot.h"

#include "battle/effects.h"
#include "battle_fixture.h"

namespace marevold::testing {
namespace {

class PlayerShotTest : public BattleTest {
  protected:
    // The base set-up has to run first, because QuietPlayer and the field switch change the battle
    // that it builds.
    void SetUp() override {
        BattleTest::SetUp();
        QuietPlayer();
        // Every shot in the outcome table expects the computer's field to be enabled again
        // afterwards, so it starts enabled here.
        game.SetFieldEnabled(Side::Computer, true);
    }
    // A fresh battle for the next case of a table.
    void Restart() {
        // Clearing the recording before SetUp means the next case's checks of messages, sounds and
        // log lines start from nothing.
        ui.Clear();
        SetUp();
    }
    // The player's field holds nothing the computer could fire at, so that its turn passes
    // without a shot and the player's report stands alone.
    void QuietPlayer() {
        LeaveOnly(Side::Player, {});
        // Remaining is set to 1 so that the player's counter stays above zero even though no
        // object is left on the field.
        game.State.Player().Remaining = 1;
    }
    // The player's own cross wounded on one arm: his next turn is a salvo of three shots whose
    // hits have no special effects.
    void PlayerInSalvo() {
        // The cross is first marked whole and then wounded on the arm at (0,1). CrossAlive 1 and
        // ExtraShots 3 set by hand the same state that WoundedComputerCrossGivesTheComputerASalvo
        // sees arise from a real shot.
        Mark(Side::Player, kCrossObject, kWhole);
        FieldOf(Side::Player).At(0, 1) = kWounded;
        game.State.Player().CrossAlive = 1;
        game.State.Player().ExtraShots = 3;
    }
    // Wounds every square of the object except last, so one more shot at last finishes it. The
    // squares come from the fixture's FleetSquares arrangement.
    void WoundAllBut(Side side, int objectNo, Square last) {
        for (const Square& sq : FleetSquares(objectNo))
            if (sq != last) FieldOf(side).At(sq) = kWounded;
    }
    // Points at a square of the computer's field without clicking, as a block choice needs.
    void MoveOver(int column, int row) {
        ComputerFieldMouseMove(game, Modifiers{}, Square{column, row});
    }
};

TEST_F(PlayerShotTest, OutcomeOfAShotByTheCodeOfTheSquare) {
    // turnPasses reads from the rows: a miss hands the turn to the computer, while a hit keeps it
    // with the player.
    struct Case {
        Square square;
        CellCode before;  // 0 keeps the arrangement's own code
        CellCode after;
        std::vector<Wave> waves;
        Msg message;
        bool turnPasses;
    };
    const std::vector<Case> cases = {
        {{13, 13}, kOcean, kMissOcean, {Wave::Ocean}, Msg::OceanMissByPlayer, true},
        {{13, 13}, kDotOcean, kMissOcean, {Wave::Ocean}, Msg::OceanMissByPlayer, true},
        {{13, 13}, kLand, kMissLand, {Wave::Land}, Msg::LandMissByPlayer, true},
        {{13, 13}, kDotLand, kMissLand, {Wave::Land}, Msg::LandMissByPlayer, true},
        {{8, 6}, 0, kWounded, {Wave::Hit}, Msg::ShipWoundedByPlayer, false},
        {{6, 8}, 0, kKilled, {Wave::Hit, Wave::Destroyed}, Msg::ShipDestroyedByPlayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a shot at " + SquareName(c.square) + " holding code " +
                     std::to_string(int(c.before)));
        Restart();
        // A before of 0 keeps the arrangement's own code, so the last two rows shoot at whatever
        // the fixture placed at (8,6) and (6,8).
        if (c.before != 0) FieldOf(Side::Computer).At(c.square) = c.before;
        ShootAt(c.square.Column, c.square.Row);
        EXPECT_EQ(At(Side::Computer, c.square.Column, c.square.Row), c.after);
        // Only as many leading sounds as the case lists are compared; any later sound is not
        // checked.
        EXPECT_EQ(std::vector<Wave>(ui.Waves.begin(),
                                    ui.Waves.begin() + static_cast<long>(c.waves.size())),
                  c.waves);
        EXPECT_EQ(FirstMessage(), c.message);
        EXPECT_EQ(ComputerMoved(), c.turnPasses);
        EXPECT_EQ(Messages().back(), Msg::Shoot);
        // Every shot, hit or miss, counts as one move, records its square as LastShot and writes a
        // stamped log line naming the square and its block.
        EXPECT_EQ(game.State.Player().Moves, 1);
        EXPECT_EQ(game.State.Player().LastShot, c.square);
        EXPECT_TRUE(LoggedWithStamp("Ход игрока: " + SquareName(c.square) + " [" +
                                    BlockText(c.square) + "]."));
        EXPECT_EQ(ui.Events.back(), "marker 2");
        EXPECT_TRUE(game.View.FieldEnabled[1]);
    }
}

TEST_F(PlayerShotTest, AShotAtAKnownSquareIsRefusedAndThePlayerShootsAgain) {
    // A square already shot is refused whatever its code: no move is counted, the turn stays with
    // the player, nothing is logged and only the Shoot prompt shows.
    for (CellCode known : {kMissOcean, kMissLand, kWounded, kKilled, kKilledMine}) {
        SCOPED_TRACE("known code " + std::to_string(int(known)));
        Restart();
        FieldOf(Side::Computer).At(13, 13) = known;
        ShootAt(13, 13);
        EXPECT_EQ(game.State.Player().Moves, 0);
        EXPECT_EQ(game.State.TurnSide, Side::Player);
        EXPECT_EQ(Messages(), std::vector<Msg>{Msg::Shoot});
        EXPECT_TRUE(ui.LogLines.empty());
        EXPECT_EQ(ui.Events.back(), "marker 2");
    }
    // A left release with no square (std::nullopt) counts no move, and a right release on (13,12)
    // fires no shot, so that square is still kOcean.
    ComputerFieldMouseUp(game, MouseButton::Left, Modifiers{}, std::nullopt);
    EXPECT_EQ(game.State.Player().Moves, 0);
    ComputerFieldMouseUp(game, MouseButton::Right, Modifiers{}, Square{13, 12});
    EXPECT_EQ(At(Side::Computer, 13, 12), kOcean);
}

TEST_F(PlayerShotTest, CrossArmPassesTheTurnAndCentreDestroysTheCross) {
    // Hitting an arm wounds the cross with its own CrossHit sound rather than the plain Hit.
    // Unlike a ship hit, it passes the turn.
    ShootAt(0, 1);
    EXPECT_EQ(FirstMessage(), Msg::CrossWoundedByPlayer);
    EXPECT_EQ(At(Side::Computer, 0, 1), kWounded);
    EXPECT_TRUE(Heard(Wave::CrossHit));
    EXPECT_FALSE(Heard(Wave::Hit));
    EXPECT_TRUE(ComputerMoved());

    Restart();
    // A shot at the centre (1,1) kills every square of the cross, takes one object off the count
    // (21 left) and keeps the turn with the player.
    ShootAt(1, 1);
    EXPECT_EQ(FirstMessage(), Msg::CrossDestroyedByPlayer);
    for (const Square& sq : FleetSquares(kCrossObject))
        EXPECT_EQ(At(Side::Computer, sq.Column, sq.Row), kKilled);
    EXPECT_EQ(game.State.Computer().CrossAlive, 0);
    EXPECT_EQ(game.State.Computer().Remaining, 21);
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, WoundedComputerCrossGivesTheComputerASalvo) {
    ShootAt(0, 1);
    // ASSERT is used because the salvo check only means something once four parts of the cross are
    // still whole.
    ASSERT_EQ(CrossWholeParts(game, Side::Computer), 4);
    EXPECT_EQ(game.State.Computer().ExtraShots, 3);
}

TEST_F(PlayerShotTest, SalvoOfThreeShotsThenTheTurnPasses) {
    // With ExtraShots at 3, the two misses keep the turn. The third shot ends the salvo and passes
    // the turn even though it hits.
    PlayerInSalvo();
    ShootAt(13, 13);
    EXPECT_FALSE(ComputerMoved());
    ShootAt(13, 12);
    EXPECT_FALSE(ComputerMoved());
    ui.Clear();
    ShootAt(0, 1);  // an arm of the computer's cross: the salvo goes on to its end
    EXPECT_EQ(FirstMessage(), Msg::CrossWoundedByPlayerInSalvo);
    EXPECT_TRUE(ComputerMoved());
}

// In a salvo, finishing a special object only reports its destruction. The player's field is
// unchanged, the mine at (4,10) stays whole, the phase stays PlayerShot and the turn stays with
// the player.
TEST_F(PlayerShotTest, HitsInASalvoOnlyDestroySpecialObjects) {
    struct Case {
        int objectNo;
        Square square;
        Msg message;
    };
    for (const Case& c : {Case{kFirstMineObject, {2, 10}, Msg::MineDestroyedByPlayer},
                          Case{kAntiRadarObject, {8, 10}, Msg::RadarDestroyedByPlayer},
                          Case{kBomberObject, {10, 10}, Msg::BomberDestroyedByPlayer},
                          Case{kBaseObject, {12, 2}, Msg::BaseDestroyedByPlayer},
                          Case{kCarrierObject, {8, 1}, Msg::CarrierDestroyedByPlayer}}) {
        SCOPED_TRACE(ObjectLogName(c.objectNo));
        Restart();
        PlayerInSalvo();
        WoundAllBut(Side::Computer, c.objectNo, c.square);
        // A copy of the player's whole field taken before the shot and compared as a whole
        // afterwards.
        const Field playerBefore = game.State.Player().Field;
        ShootAt(c.square.Column, c.square.Row);
        EXPECT_EQ(FirstMessage(), c.message);
        EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
        EXPECT_EQ(game.State.Player().Field, playerBefore);  // no plane, no strike
        EXPECT_EQ(At(Side::Computer, 4, 10), kWholeMine);    // the bomber takes no mines
        EXPECT_FALSE(ComputerMoved());
    }
}

TEST_F(PlayerShotTest, DestroyedBomberTakesTheComputersWholeMines) {
    // Finishing the bomber at (10,10) also turns the three whole mines at (2,10), (4,10) and
    // (6,10) into kKilledMine, so the count falls by four, to 18.
    ShootAt(10, 10);
    EXPECT_EQ(FirstMessage(), Msg::BomberDestroyedByPlayerMinesGone);
    EXPECT_TRUE(InOrder("wave 8", "wave 14"));
    for (Square sq : {Square{2, 10}, Square{4, 10}, Square{6, 10}})
        EXPECT_EQ(At(Side::Computer, sq.Column, sq.Row), kKilledMine);
    EXPECT_EQ(game.State.Computer().Remaining, 18);
    const auto lines = Logged();
    // The last log line lists the destroyed mines by square name.
    EXPECT_EQ(lines.back(), "Информация. Расположение уничтоженных мин: (В11, Д11, Ж11).");

    Restart();
    // With mines 18, 19 and 20 already wrecked, the bomber takes no whole mines. The info line
    // says there are none, yet the count still ends at 18.
    for (int mine : {18, 19, 20}) Wreck(Side::Computer, mine);
    ShootAt(10, 10);
    EXPECT_EQ(FirstMessage(), Msg::BomberDestroyedByPlayerMinesGone);
    EXPECT_TRUE(WasLogged("Информация. Расположение уничтоженных мин: отсутствуют."));
    EXPECT_EQ(game.State.Computer().Remaining, 18);
}

TEST_F(PlayerShotTest, MineMakesThePlayerGiveUpAShipUnlessItFails) {
    // At a failure probability of 100 the mine fails, even though object 13 is left for the player
    // to give up.
    game.Settings.MineFailureProbability = 100;
    LeaveOnly(Side::Player, {13});
    ShootAt(2, 10);
    EXPECT_EQ(FirstMessage(), Msg::MineFailedUnderPlayer);
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);

    Restart();  // nothing left to give up
    ShootAt(2, 10);
    EXPECT_EQ(FirstMessage(), Msg::MineNoShipToGiveUp);
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);

    Restart();
    // With the default probability and object 13 still whole, the mine asks for a ship. Only that
    // prompt is shown, the player's own field is enabled and the computer's is disabled, the turn
    // marker stays with the player, and the sounds are reset before the status.
    LeaveOnly(Side::Player, {13});
    ShootAt(2, 10);
    EXPECT_EQ(FirstMessage(), Msg::MineGiveUpShip);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(game.State.GamePhase, Phase::GiveUpShip);
    EXPECT_TRUE(game.View.FieldEnabled[0]);
    EXPECT_FALSE(game.View.FieldEnabled[1]);
    EXPECT_EQ(game.View.TurnMarker, Side::Player);
    EXPECT_TRUE(
        InOrder("reset-sounds", "status: " + std::string(MessageText(Msg::MineGiveUpShip))));
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, AntiRadarTellsTheWholePartsOfTheChosenBlock) {
    // Destroying the anti-radar opens the block choice and leaves the computer's field enabled for
    // it.
    ShootAt(8, 10);
    EXPECT_EQ(FirstMessage(), Msg::RadarDestroyedByPlayerChooseBlock);
    EXPECT_EQ(game.State.GamePhase, Phase::RadarChoice);
    EXPECT_TRUE(game.View.FieldEnabled[1]);

    ui.Clear();
    // Moving over a square lights its block, with a sound, before anything is chosen.
    MoveOver(7, 7);
    EXPECT_TRUE(Heard(Wave::AreaChanged));
    // The block is lit, its whole parts as hidden as before.
    EXPECT_TRUE(InOrder("wave 9", "draw 2 6 6 7"));
    EXPECT_TRUE(InOrder("wave 9", "draw 2 8 8 7"));

    ui.Clear();
    // Choosing (7,7) blinks the answer three times: a blank status for 0.5, then the answer for 1.
    // After that comes the Shoot prompt with a wait of 2. The area is kept as (6,6), and
    // RadarShown stays 0 because the block holds whole parts.
    ShootAt(7, 7);
    const std::string answer =
        "Информация о выбранном квадрате: кол-во целых палуб - 4, кол-во объектов их "
        "включающих - 4";
    EXPECT_EQ(ui.Statuses, (std::vector<std::string>{"", answer, "", answer, "", answer,
                                                     std::string(MessageText(Msg::Shoot))}));
    EXPECT_EQ(ui.Waits, (std::vector<double>{0.5, 1, 0.5, 1, 0.5, 1, 2}));
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"Игрок выбрал квадрат [13].", "Сообщение. " + answer}));
    EXPECT_TRUE(LoggedWithStamp("Сообщение. " + answer));
    EXPECT_EQ(game.State.Player().RadarArea, (Square{6, 6}));
    EXPECT_EQ(game.State.Player().RadarShown, 0);
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    EXPECT_EQ(ui.Events.back(), "marker 2");
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, AntiRadarOverAnEmptyBlockDotsIt) {
    ShootAt(8, 10);
    // The block chosen at (13,13) holds no whole part, so RadarShown becomes 1 and its squares,
    // such as the corners (12,12) and (14,14), become kDotOcean.
    ShootAt(13, 13);
    EXPECT_EQ(game.State.Player().RadarShown, 1);
    EXPECT_EQ(At(Side::Computer, 12, 12), kDotOcean);
    EXPECT_EQ(At(Side::Computer, 14, 14), kDotOcean);
}

TEST_F(PlayerShotTest, BaseLetsThePlayerDestroyABlock) {
    // Destroying the base leaves 21 objects. Striking the block at (4,4) then destroys both
    // destroyers that have parts in it, leaving 19, and turns the struck square into a miss.
    WoundAllBut(Side::Computer, kBaseObject, {12, 2});
    ShootAt(12, 2);
    EXPECT_EQ(FirstMessage(), Msg::BaseDestroyedByPlayerChooseBlock);
    EXPECT_EQ(game.State.GamePhase, Phase::StrikeChoice);
    EXPECT_EQ(game.State.Computer().Remaining, 21);

    ui.Clear();
    ShootAt(4, 4);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "Игрок выбрал квадрат [07].",
                            "Информация. Суда и объекты, попавшие в квадрат:  \"Эсминец\" (А5, "
                            "Б5, В5, Г5), \"Эсминец\" (Е5, Ж5, З5, И5).",
                            "Сообщение. " + std::string(MessageText(Msg::BlockStruckByPlayer))}));
    EXPECT_EQ(Messages(), (std::vector<Msg>{Msg::BlockStruckByPlayer, Msg::Shoot}));
    EXPECT_EQ(game.State.Computer().Remaining, 19);
    EXPECT_EQ(At(Side::Computer, 4, 4), kMissOcean);
    EXPECT_EQ(game.State.GamePhase, Phase::PlayerShot);
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, ACounterBehindTheFieldStillEndsTheGame) {
    // A damaged saved game claims fewer objects than the strike destroys.
    WoundAllBut(Side::Computer, kBaseObject, {12, 2});
    // The strike destroys two objects while the counter holds only 1. The test expects the counter
    // to stop at 0 rather than go below it, and the game to end with PlayerWon.
    ShootAt(12, 2);
    game.State.Computer().Remaining = 1;
    ShootAt(4, 4);
    EXPECT_EQ(game.State.Computer().Remaining, 0);
    EXPECT_EQ(game.State.GamePhase, Phase::Over);
    EXPECT_EQ(Messages().back(), Msg::PlayerWon);
}

TEST_F(PlayerShotTest, CarriersLastPlaneCrashesIntoThePlayersField) {
    // Finishing the carrier sends its last plane onto the player's field. The crash message comes
    // between the carrier's message and the Shoot prompt, and the crash report lists nothing
    // because the player's field is empty.
    WoundAllBut(Side::Computer, kCarrierObject, {8, 1});
    ShootAt(8, 1);
    EXPECT_EQ(Messages(), (std::vector<Msg>{Msg::CarrierDestroyedByPlayer,
                                            Msg::ComputerPlaneCrashed, Msg::Shoot}));
    EXPECT_TRUE(InOrder("marker 1", "marker 2"));
    EXPECT_TRUE(LoggedWithStamp(
        "Информация. При крушении самолета образованы зоны пожаров. Промахи: отсутствуют. "
        "Ранения судов: отсутствуют. Уничтоженные палубы судов: отсутствуют."));
    int planeFrames = 0;
    // Exactly one kPlaneWhole frame must be drawn on the player's side.
    for (const DrawEvent& d : ui.Draws)
        planeFrames += d.side == Side::Player && d.image == kPlaneWhole;
    EXPECT_EQ(planeFrames, 1);
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, WinningShotReportsOnlyWhatItDestroyed) {
    struct Case {
        int objectNo;
        Square square;
        int failure;
        bool playerHasShip;
        Msg message;
    };
    // When the shot takes the computer's last object, only its destruction message and PlayerWon
    // appear. There is no block choice for the base or the radar, no mines-gone message, no
    // request to give up a ship and no plane crash, and both fields end disabled.
    for (const Case& c : {Case{kBaseObject, {12, 2}, 0, false, Msg::BaseDestroyedByPlayer},
                          Case{kBomberObject, {10, 10}, 0, false, Msg::BomberDestroyedByPlayer},
                          Case{kFirstMineObject, {2, 10}, 0, true, Msg::MineDestroyedByPlayer},
                          Case{kFirstMineObject, {2, 10}, 0, false, Msg::MineDestroyedByPlayer},
                          Case{kFirstMineObject, {2, 10}, 100, false, Msg::MineFailedUnderPlayer},
                          Case{kAntiRadarObject, {8, 10}, 0, false, Msg::RadarDestroyedByPlayer},
                          Case{kCarrierObject, {8, 1}, 0, false, Msg::CarrierDestroyedByPlayer}}) {
        SCOPED_TRACE(ObjectLogName(c.objectNo) + ", mine failure " + std::to_string(c.failure) +
                     (c.playerHasShip ? ", a ship to give up" : ""));
        Restart();
        // playerHasShip leaves the player a ship a mine could claim, which shows that a winning
        // shot does not ask for it.
        if (c.playerHasShip) LeaveOnly(Side::Player, {13});
        game.Settings.MineFailureProbability = static_cast<std::uint8_t>(c.failure);
        // LeaveOnly runs before WoundAllBut, so the object's other squares are wounded on a field
        // that holds nothing else.
        LeaveOnly(Side::Computer, {c.objectNo});
        WoundAllBut(Side::Computer, c.objectNo, c.square);
        ShootAt(c.square.Column, c.square.Row);
        EXPECT_EQ(Messages(), (std::vector<Msg>{c.message, Msg::PlayerWon}));
        EXPECT_EQ(game.State.GamePhase, Phase::Over);
        EXPECT_TRUE(Heard(Wave::PlayerWon));
        EXPECT_FALSE(game.View.FieldEnabled[0]);
        EXPECT_FALSE(game.View.FieldEnabled[1]);
    }
}

}  // namespace
}  // namespace marevold::testing
