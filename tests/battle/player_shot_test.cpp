#include "battle/player_shot.h"

#include "battle/effects.h"
#include "battle_fixture.h"

namespace marevold::testing {
namespace {

class PlayerShotTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        QuietPlayer();
        game.SetFieldEnabled(Side::Computer, true);
    }
    // A fresh battle for the next case of a table.
    void Restart() {
        ui.Clear();
        SetUp();
    }
    // The player's field holds nothing the computer could fire at, so that its turn passes
    // without a shot and the player's report stands alone.
    void QuietPlayer() {
        LeaveOnly(Side::Player, {});
        game.State.PlayerRemaining = 1;
    }
    // The player's own cross wounded on one arm: his next turn is a salvo of three shots whose
    // hits have no special effects.
    void PlayerInSalvo() {
        Mark(Side::Player, kCrossObject, kWhole);
        FieldOf(Side::Player).At(0, 1) = kWounded;
        game.State.PlayerCrossAlive = 1;
        game.State.PlayerExtraShots = 3;
    }
    void WoundAllBut(Side side, int objectNo, Square last) {
        for (const Square& sq : FleetSquares(objectNo))
            if (sq != last) FieldOf(side).At(sq) = kWounded;
    }
    void MoveOver(int column, int row) {
        ComputerFieldMouseMove(game, Modifiers{}, Square{column, row});
    }
};

TEST_F(PlayerShotTest, OutcomeOfAShotByTheCodeOfTheSquare) {
    struct Case {
        Square square;
        CellCode before;  // 0 keeps the arrangement's own code
        CellCode after;
        std::vector<int> waves;
        int message;
        bool turnPasses;
    };
    const std::vector<Case> cases = {
        {{13, 13}, kOcean, kMissOcean, {5}, 13, true},
        {{13, 13}, kDotOcean, kMissOcean, {5}, 13, true},
        {{13, 13}, kLand, kMissLand, {6}, 14, true},
        {{13, 13}, kDotLand, kMissLand, {6}, 14, true},
        {{8, 6}, 0, kWounded, {8}, 15, false},
        {{6, 8}, 0, kKilled, {8, 11}, 21, false},
    };
    for (const Case& c : cases) {
        Restart();
        if (c.before != 0) FieldOf(Side::Computer).At(c.square) = c.before;
        ShootAt(c.square.Column, c.square.Row);
        EXPECT_EQ(At(Side::Computer, c.square.Column, c.square.Row), c.after);
        EXPECT_EQ(std::vector<int>(ui.Waves.begin(),
                                   ui.Waves.begin() + static_cast<long>(c.waves.size())),
                  c.waves);
        EXPECT_EQ(FirstMessage(), c.message);
        EXPECT_EQ(ComputerMoved(), c.turnPasses) << int(c.before);
        EXPECT_EQ(Messages().back(), 12);
        EXPECT_EQ(game.State.PlayerMoves, 1);
        EXPECT_EQ(game.State.PlayerLastShot.ToSquare(), c.square);
        EXPECT_TRUE(LoggedWithStamp("Ход игрока: " + SquareName(c.square) + " [" +
                                    BlockText(c.square.Column, c.square.Row) + "]."));
        EXPECT_EQ(ui.Events.back(), "marker 2");
        EXPECT_TRUE(game.View.FieldEnabled[1]);
    }
}

TEST_F(PlayerShotTest, AShotAtAKnownSquareIsRefusedAndThePlayerShootsAgain) {
    for (CellCode known : {kMissOcean, kMissLand, kWounded, kKilled, kKilledMine}) {
        Restart();
        FieldOf(Side::Computer).At(13, 13) = known;
        ShootAt(13, 13);
        EXPECT_EQ(game.State.PlayerMoves, 0);
        EXPECT_EQ(game.State.TurnSide, 1);
        EXPECT_EQ(Messages(), std::vector<int>{12});
        EXPECT_TRUE(ui.LogLines.empty());
        EXPECT_EQ(ui.Events.back(), "marker 2");
    }
    ComputerFieldMouseUp(game, MouseButton::Left, Modifiers{}, std::nullopt);
    EXPECT_EQ(game.State.PlayerMoves, 0);
    ComputerFieldMouseUp(game, MouseButton::Right, Modifiers{}, Square{13, 12});
    EXPECT_EQ(At(Side::Computer, 13, 12), kOcean);
}

TEST_F(PlayerShotTest, CrossArmPassesTheTurnAndCentreDestroysTheCross) {
    ShootAt(0, 1);
    EXPECT_EQ(FirstMessage(), 16);
    EXPECT_EQ(At(Side::Computer, 0, 1), kWounded);
    EXPECT_TRUE(Heard(7));
    EXPECT_FALSE(Heard(8));
    EXPECT_TRUE(ComputerMoved());

    Restart();
    ShootAt(1, 1);
    EXPECT_EQ(FirstMessage(), 17);
    for (const Square& sq : FleetSquares(kCrossObject))
        EXPECT_EQ(At(Side::Computer, sq.Column, sq.Row), kKilled);
    EXPECT_EQ(game.State.ComputerCrossAlive, 0);
    EXPECT_EQ(game.State.ComputerRemaining, 21);
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, WoundedComputerCrossGivesTheComputerASalvo) {
    ShootAt(0, 1);
    ASSERT_EQ(CrossWholeParts(game, Side::Computer), 4);
    EXPECT_EQ(game.State.ComputerExtraShots, 3);
}

TEST_F(PlayerShotTest, SalvoOfThreeShotsThenTheTurnPasses) {
    PlayerInSalvo();
    ShootAt(13, 13);
    EXPECT_FALSE(ComputerMoved());
    ShootAt(13, 12);
    EXPECT_FALSE(ComputerMoved());
    ui.Clear();
    ShootAt(0, 1);  // an arm of the computer's cross: the salvo goes on to its end
    EXPECT_EQ(FirstMessage(), 57);
    EXPECT_TRUE(ComputerMoved());
}

TEST_F(PlayerShotTest, HitsInASalvoOnlyDestroySpecialObjects) {
    struct Case {
        int objectNo;
        Square square;
        int message;
    };
    for (const Case& c : {Case{18, {2, 10}, 50}, Case{21, {8, 10}, 51}, Case{22, {10, 10}, 49},
                          Case{kBaseObject, {12, 2}, 52}, Case{kCarrierObject, {8, 1}, 45}}) {
        Restart();
        PlayerInSalvo();
        WoundAllBut(Side::Computer, c.objectNo, c.square);
        const Field playerBefore = game.State.PlayerField;
        ShootAt(c.square.Column, c.square.Row);
        EXPECT_EQ(FirstMessage(), c.message) << c.objectNo;
        EXPECT_EQ(game.State.GamePhase, kPhasePlayerShot);
        EXPECT_EQ(game.State.PlayerField, playerBefore);   // no plane, no strike
        EXPECT_EQ(At(Side::Computer, 4, 10), kWholeMine);  // the bomber takes no mines
        EXPECT_FALSE(ComputerMoved());
    }
}

TEST_F(PlayerShotTest, DestroyedBomberTakesTheComputersWholeMines) {
    ShootAt(10, 10);
    EXPECT_EQ(FirstMessage(), 18);
    EXPECT_TRUE(InOrder("wave 8", "wave 14"));
    for (Square sq : {Square{2, 10}, Square{4, 10}, Square{6, 10}})
        EXPECT_EQ(At(Side::Computer, sq.Column, sq.Row), kKilledMine);
    EXPECT_EQ(game.State.ComputerRemaining, 18);
    const auto lines = Logged();
    EXPECT_EQ(lines.back(), "Информация. Расположение уничтоженных мин: (В11, Д11, Ж11).");

    Restart();
    for (int mine : {18, 19, 20}) Wreck(Side::Computer, mine);
    ShootAt(10, 10);
    EXPECT_EQ(FirstMessage(), 18);
    EXPECT_TRUE(WasLogged("Информация. Расположение уничтоженных мин: отсутствуют."));
    EXPECT_EQ(game.State.ComputerRemaining, 18);
}

TEST_F(PlayerShotTest, MineMakesThePlayerGiveUpAShipUnlessItFails) {
    game.Settings.MineFailureProbability = 100;
    LeaveOnly(Side::Player, {13});
    ShootAt(2, 10);
    EXPECT_EQ(FirstMessage(), 22);
    EXPECT_EQ(game.State.GamePhase, kPhasePlayerShot);

    Restart();  // nothing left to give up
    ShootAt(2, 10);
    EXPECT_EQ(FirstMessage(), 23);
    EXPECT_EQ(game.State.GamePhase, kPhasePlayerShot);

    Restart();
    LeaveOnly(Side::Player, {13});
    ShootAt(2, 10);
    EXPECT_EQ(FirstMessage(), 19);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(game.State.GamePhase, kPhaseGiveUpShip);
    EXPECT_TRUE(game.View.FieldEnabled[0]);
    EXPECT_FALSE(game.View.FieldEnabled[1]);
    EXPECT_EQ(game.View.TurnMarker, Side::Player);
    EXPECT_TRUE(InOrder("reset-sounds", "status: " + std::string(MessageText(19))));
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, AntiRadarTellsTheWholePartsOfTheChosenBlock) {
    ShootAt(8, 10);
    EXPECT_EQ(FirstMessage(), 20);
    EXPECT_EQ(game.State.GamePhase, kPhaseRadarChoice);
    EXPECT_TRUE(game.View.FieldEnabled[1]);

    ui.Clear();
    MoveOver(7, 7);
    EXPECT_TRUE(Heard(9));
    // The block is lit, its whole parts as hidden as before.
    EXPECT_TRUE(InOrder("wave 9", "draw 2 6 6 7"));
    EXPECT_TRUE(InOrder("wave 9", "draw 2 8 8 7"));

    ui.Clear();
    ShootAt(7, 7);
    const std::string answer =
        "Информация о выбранном квадрате: кол-во целых палуб - 4, кол-во объектов их "
        "включающих - 4";
    EXPECT_EQ(ui.Statuses, (std::vector<std::string>{"", answer, "", answer, "", answer,
                                                     std::string(MessageText(12))}));
    EXPECT_EQ(ui.Waits, (std::vector<double>{0.5, 1, 0.5, 1, 0.5, 1, 2}));
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"Игрок выбрал квадрат [13].", "Сообщение. " + answer}));
    EXPECT_TRUE(LoggedWithStamp("Сообщение. " + answer));
    EXPECT_EQ(game.State.PlayerRadarArea, (SquareBytes{6, 6}));
    EXPECT_EQ(game.State.PlayerRadarShown, 0);
    EXPECT_EQ(game.State.GamePhase, kPhasePlayerShot);
    EXPECT_EQ(ui.Events.back(), "marker 2");
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, AntiRadarOverAnEmptyBlockDotsIt) {
    ShootAt(8, 10);
    ShootAt(13, 13);
    EXPECT_EQ(game.State.PlayerRadarShown, 1);
    EXPECT_EQ(At(Side::Computer, 12, 12), kDotOcean);
    EXPECT_EQ(At(Side::Computer, 14, 14), kDotOcean);
}

TEST_F(PlayerShotTest, BaseLetsThePlayerDestroyABlock) {
    WoundAllBut(Side::Computer, kBaseObject, {12, 2});
    ShootAt(12, 2);
    EXPECT_EQ(FirstMessage(), 24);
    EXPECT_EQ(game.State.GamePhase, kPhaseStrikeChoice);
    EXPECT_EQ(game.State.ComputerRemaining, 21);

    ui.Clear();
    ShootAt(4, 4);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "Игрок выбрал квадрат [07].",
                            "Информация. Суда и объекты, попавшие в квадрат:  \"Эсминец\" (А5, "
                            "Б5, В5, Г5), \"Эсминец\" (Е5, Ж5, З5, И5).",
                            "Сообщение. " + std::string(MessageText(42))}));
    EXPECT_EQ(Messages(), (std::vector<int>{42, 12}));
    EXPECT_EQ(game.State.ComputerRemaining, 19);
    EXPECT_EQ(At(Side::Computer, 4, 4), kMissOcean);
    EXPECT_EQ(game.State.GamePhase, kPhasePlayerShot);
    EXPECT_FALSE(ComputerMoved());
}

TEST_F(PlayerShotTest, ACounterBehindTheFieldStillEndsTheGame) {
    // A damaged saved game claims fewer objects than the strike destroys.
    WoundAllBut(Side::Computer, kBaseObject, {12, 2});
    ShootAt(12, 2);
    game.State.ComputerRemaining = 1;
    ShootAt(4, 4);
    EXPECT_EQ(game.State.ComputerRemaining, 0);
    EXPECT_EQ(game.State.GamePhase, kPhaseOver);
    EXPECT_EQ(Messages().back(), 60);
}

TEST_F(PlayerShotTest, CarriersLastPlaneCrashesIntoThePlayersField) {
    WoundAllBut(Side::Computer, kCarrierObject, {8, 1});
    ShootAt(8, 1);
    EXPECT_EQ(Messages(), (std::vector<int>{45, 46, 12}));
    EXPECT_TRUE(InOrder("marker 1", "marker 2"));
    EXPECT_TRUE(LoggedWithStamp(
        "Информация. При крушении самолета образованы зоны пожаров. Промахи: отсутствуют. "
        "Ранения судов: отсутствуют. Уничтоженные палубы судов: отсутствуют."));
    int planeFrames = 0;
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
        int message;
    };
    for (const Case& c :
         {Case{kBaseObject, {12, 2}, 0, false, 52}, Case{22, {10, 10}, 0, false, 49},
          Case{18, {2, 10}, 0, true, 50}, Case{18, {2, 10}, 0, false, 50},
          Case{18, {2, 10}, 100, false, 22}, Case{21, {8, 10}, 0, false, 51},
          Case{kCarrierObject, {8, 1}, 0, false, 45}}) {
        Restart();
        if (c.playerHasShip) LeaveOnly(Side::Player, {13});
        game.Settings.MineFailureProbability = static_cast<std::uint8_t>(c.failure);
        LeaveOnly(Side::Computer, {c.objectNo});
        WoundAllBut(Side::Computer, c.objectNo, c.square);
        ShootAt(c.square.Column, c.square.Row);
        EXPECT_EQ(Messages(), (std::vector<int>{c.message, 60})) << c.objectNo;
        EXPECT_EQ(game.State.GamePhase, kPhaseOver);
        EXPECT_TRUE(Heard(12));
        EXPECT_FALSE(game.View.FieldEnabled[0]);
        EXPECT_FALSE(game.View.FieldEnabled[1]);
    }
}

}  // namespace
}  // namespace marevold::testing
