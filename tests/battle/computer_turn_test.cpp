/*
 * Tests of the computer's turn, built on BattleTest's fixed fleets. Each test trims the player's
 * field with PlayerKeeps, so the computer has only a few squares it may fire at, then runs
 * ComputerTurn or one of its choice functions. The results are read back from the recording
 * frontend: statuses as message codes, waves, draw events, waits and log lines, plus the game
 * state. Restart must clear the frontend before rerunning SetUp, so that a loop's checks see only
 * the latest run. Because Restart calls the virtual SetUp, subfixtures that override SetUp rebuild
 * their own fields on each restart.
 */
#include "battle/computer_turn.h"

#include "battle/effects.h"
#include "battle_fixture.h"

namespace marevold::testing {
namespace {

class ComputerTurnTest : public BattleTest {
  protected:
    // The weak computer always searches: with one square left to fire at, that square is its
    // shot. (A follow-up shot may pick a wounded square and then forgo the turn.)
    void SetUp() override {
        // The base SetUp sets level 2, so the weak level must be set after it.
        BattleTest::SetUp();
        game.Settings.IntelligenceLevel = 1;
    }
    // ui.Clear comes first; otherwise Messages, Waves and LogLines would still hold the earlier
    // run's records when the next checks read them.
    void Restart() {
        ui.Clear();
        SetUp();
    }
    // The player's field holds nothing to fire at but the parts of the objects listed (and any
    // squares a test opens); the player is not about to lose unless a test says so.
    void PlayerKeeps(const std::vector<int>& survivors, int remaining = 5) {
        // LeaveOnly lowers Remaining once per wrecked object, from 22 down to the survivor count.
        // The override below then keeps one destruction from ending the game: 5 becomes 4. A
        // remaining count of 1 makes the next destruction the last.
        LeaveOnly(Side::Player, survivors);
        game.State.Player().Remaining = static_cast<std::uint8_t>(remaining);
    }
    // Every part but `last` is wounded, so a single shot at `last` destroys the object. Under
    // PlayerKeeps that square is also the only one left to fire at.
    void WoundAllBut(Side side, int objectNo, Square last) {
        for (const Square& sq : FleetSquares(objectNo))
            if (sq != last) FieldOf(side).At(sq) = kWounded;
    }
    // The computer's own cross wounded on an arm: a salvo whose hits have no effects.
    void ComputerInSalvo() {
        // (0, 1) is the left arm of the computer's cross, object 1, whose centre is (1, 1). The
        // SalvoHits test expects the three extra shots to drop to 2 after one salvo shot.
        FieldOf(Side::Computer).At(0, 1) = kWounded;
        game.State.Computer().ExtraShots = 3;
    }
    // TurnSide is set to the computer as in play, so tests can check that it was handed back to
    // the player.
    void RunTurn() {
        game.State.TurnSide = Side::Computer;
        ComputerTurn(game);
    }
    // The computer's reports, without its "thinking" message.
    std::vector<Msg> Reports() const {
        std::vector<Msg> codes;
        for (Msg code : Messages())
            if (code != Msg::ComputerThinking) codes.push_back(code);
        return codes;
    }
    int Passes() const {
        const auto codes = Messages();
        return static_cast<int>(std::count(codes.begin(), codes.end(), Msg::ComputerThinking));
    }
    // The first draw of the whole-plane image is taken as the square where the player's plane
    // fell.
    std::optional<Square> PlaneSquare() const {
        for (const DrawEvent& d : ui.Draws)
            if (d.image == kPlaneWhole) return Square{d.column, d.row};
        return std::nullopt;
    }
};

// Each case leaves a single square to fire at. That is (13, 13) opened as ocean or land on an
// all-miss field, boat 13's own square (6, 8), or the bomber's (10, 10). One shot therefore
// decides the report, the new code and the first wave.
TEST_F(ComputerTurnTest, OutcomeOfTheComputersShotByTheCodeOfTheSquare) {
    struct Case {
        std::vector<int> survivors;
        Square target;
        CellCode open;  // opened on the target square; 0 for an object's own part
        CellCode after;
        Wave wave;
        std::vector<Msg> reports;
    };
    const std::vector<Case> cases = {
        {{}, {13, 13}, kOcean, kMissOcean, Wave::Ocean, {Msg::OceanMissByComputer}},
        {{}, {13, 13}, kLand, kMissLand, Wave::Land, {Msg::LandMissByComputer}},
        {{13}, {6, 8}, 0, kKilled, Wave::Hit, {Msg::ShipDestroyedByComputer}},
        {{kBomberObject},
         {10, 10},
         0,
         kKilledBomber,
         Wave::Hit,
         {Msg::BomberDestroyedByComputerMinesGone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a shot at " + SquareName(c.target) + " holding code " +
                     std::to_string(int(c.open)));
        Restart();
        PlayerKeeps(c.survivors);
        // A zero open code keeps the survivor's own whole code on the target.
        if (c.open != 0) FieldOf(Side::Player).At(c.target) = c.open;
        RunTurn();
        EXPECT_EQ(At(Side::Player, c.target.Column, c.target.Row), c.after);
        EXPECT_EQ(ui.Waves.front(), c.wave);
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(game.State.Computer().Moves, 1);
        // The move line carries the log's time stamp and names both the square and its block.
        EXPECT_TRUE(LoggedWithStamp("Ход компьютера: " + SquareName(c.target) + " [" +
                                    BlockText(c.target) + "]."));
        EXPECT_EQ(game.State.TurnSide, Side::Player);
        EXPECT_EQ(game.State.GameSavable, 1);
    }
    // The line about destroyed mines comes from the bomber case, whose report says the mines are
    // gone.
    EXPECT_TRUE(WasLogged("Информация. Расположение уничтоженных мин: отсутствуют."));
}

// Object 9 is the two-square battleship at (8, 6) and (9, 6). The first shot wounds it, and the
// second, at the only square left, destroys it. That makes 2 moves and drops the player's
// Remaining from 5 to 4.
TEST_F(ComputerTurnTest, AHitLetsTheComputerFireAgain) {
    PlayerKeeps({9});
    RunTurn();
    EXPECT_EQ(Reports(),
              (std::vector<Msg>{Msg::ShipWoundedByComputer, Msg::ShipDestroyedByComputer}));
    EXPECT_EQ(game.State.Computer().Moves, 2);
    EXPECT_EQ(game.State.Player().Remaining, 4);
}

// With no square to fire at, the computer shows its thinking status once, makes no move, logs
// nothing and passes the turn.
TEST_F(ComputerTurnTest, TurnWithoutATargetEndsWithoutAShot) {
    PlayerKeeps({});
    RunTurn();
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(game.State.Computer().Moves, 0);
    EXPECT_EQ(game.State.TurnSide, Side::Player);
    EXPECT_TRUE(ui.LogLines.empty());
}

// A shot at an arm of the player's cross wounds it, passes the turn and gives the player a salvo
// of 3. A shot at the centre (1, 1) kills all five parts and keeps the computer's turn, so a
// second thinking pass follows. Twelve seeds must produce both outcomes.
TEST_F(ComputerTurnTest, CrossArmHandsTheTurnOverAndCentreDestroysTheCross) {
    bool sawArm = false;
    bool sawCentre = false;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Restart();
        game.Generator().Reseed(seed);
        PlayerKeeps({kCrossObject});
        RunTurn();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Msg report = Reports().front();
        if (game.State.Computer().LastShot == Square{1, 1} ||
            report == Msg::CrossDestroyedByComputer) {
            sawCentre = true;
            EXPECT_EQ(report, Msg::CrossDestroyedByComputer);
            EXPECT_EQ(game.State.Player().CrossAlive, 0);
            for (const Square& sq : FleetSquares(kCrossObject))
                EXPECT_EQ(At(Side::Player, sq.Column, sq.Row), kKilled);
            EXPECT_EQ(Passes(), 2);  // the computer keeps the turn
        } else {
            sawArm = true;
            EXPECT_EQ(report, Msg::CrossWoundedByComputer);
            EXPECT_EQ(Passes(), 1);
            EXPECT_EQ(game.State.Player().ExtraShots, 3);  // the player's salvo is due
        }
    }
    EXPECT_TRUE(sawArm);
    EXPECT_TRUE(sawCentre);
}

// While the computer is in a salvo, destroying a special object yields only the plain report. No
// plane falls on the computer's field, no ship is given up and no radar area is set. One salvo
// shot is spent, so 3 becomes 2.
TEST_F(ComputerTurnTest, SalvoHitsOnlyDestroySpecialObjects) {
    struct Case {
        int objectNo;
        Square last;
        Msg report;
    };
    for (const Case& c : {Case{kBomberObject, {10, 10}, Msg::BomberDestroyedByComputer},
                          Case{kFirstMineObject, {2, 10}, Msg::MineDestroyedByComputer},
                          Case{kAntiRadarObject, {8, 10}, Msg::RadarDestroyedByComputer},
                          Case{kBaseObject, {12, 2}, Msg::BaseDestroyedByComputer},
                          Case{kCarrierObject, {8, 1}, Msg::CarrierDestroyedByComputer}}) {
        SCOPED_TRACE(ObjectLogName(c.objectNo));
        Restart();
        ComputerInSalvo();
        PlayerKeeps({c.objectNo});
        WoundAllBut(Side::Player, c.objectNo, c.last);
        const Field computerBefore = game.State.Computer().Field;
        RunTurn();
        EXPECT_EQ(Reports(), std::vector<Msg>{c.report});
        EXPECT_EQ(game.State.Computer().Field, computerBefore);  // no plane, no ship given up
        EXPECT_EQ(game.State.Computer().RadarArea, Square{});
        EXPECT_EQ(game.State.Computer().ExtraShots, 2);
    }
    // A wounded player's cross in the salvo does not stop it.
    Restart();
    ComputerInSalvo();
    PlayerKeeps({kCrossObject});
    RunTurn();
    // The log's first line tells whether the first shot hit the centre (Б2, block 01) or an arm.
    // Either way the salvo goes on to at least two passes.
    const bool centreFirst = Logged().front() == "Ход компьютера: Б2 [01].";
    EXPECT_EQ(Reports().front(),
              centreFirst ? Msg::CrossDestroyedByComputer : Msg::CrossWoundedByComputerInSalvo);
    EXPECT_GE(Passes(), 2);
}

// Three runs use object 18, the mine at (2, 10). With a failure probability of 100 the mine fails.
// With only the cross and object 21 surviving, the computer has no ship to give up. With its fleet
// whole, it gives up boat 17 at (0, 10), leaving it 21 objects, while the player's mine is lost (5
// to 4).
TEST_F(ComputerTurnTest, PlayersMineMakesTheComputerGiveUpAShipUnlessItFails) {
    game.Settings.MineFailureProbability = 100;
    PlayerKeeps({18});
    RunTurn();
    EXPECT_EQ(Reports(), std::vector<Msg>{Msg::MineFailedUnderComputer});

    Restart();
    LeaveOnly(Side::Computer, {kCrossObject, 21});
    // The surviving cross is marked alive explicitly.
    game.State.Computer().CrossAlive = 1;
    PlayerKeeps({18});
    RunTurn();
    EXPECT_EQ(Reports(), std::vector<Msg>{Msg::MineHitByComputerNoShipToGiveUp});

    Restart();
    PlayerKeeps({18});
    RunTurn();
    EXPECT_EQ(Reports(), (std::vector<Msg>{Msg::MineHitByComputer, Msg::ComputerChoseShip,
                                           Msg::ShipGivenUpByComputer}));
    EXPECT_TRUE(LoggedWithStamp("Компьютер сдал свое судно \"Катер\" (А11)."));
    EXPECT_EQ(At(Side::Computer, 0, 10), kKilled);
    EXPECT_EQ(game.State.Computer().Remaining, 21);
    EXPECT_EQ(game.State.Player().Remaining, 4);
}

// The computer's only survivor is boat 13, so giving it up for the player's mine ends the game in
// the player's favour.
TEST_F(ComputerTurnTest, GivingUpItsLastShipLosesTheComputerTheGame) {
    LeaveOnly(Side::Computer, {13});
    PlayerKeeps({18});
    RunTurn();
    EXPECT_EQ(Reports(), (std::vector<Msg>{Msg::MineHitByComputer, Msg::ComputerChoseShip,
                                           Msg::ShipGivenUpByComputer, Msg::PlayerWon}));
    EXPECT_EQ(game.State.GamePhase, Phase::Over);
    EXPECT_TRUE(Heard(Wave::PlayerWon));
}

// Destroying object 21, the anti-radar, lets the computer choose a block. The radar then answers
// and RadarArea is set to the chosen block.
TEST_F(ComputerTurnTest, DestroyedAntiRadarLetsTheComputerLookIntoABlock) {
    PlayerKeeps({21});
    RunTurn();
    EXPECT_EQ(Reports(),
              (std::vector<Msg>{Msg::RadarDestroyedByComputerChoosesBlock,
                                Msg::ComputerChoseRadarBlock, Msg::ComputerRadarAnswered}));
    const Square area = game.State.Computer().RadarArea;
    ASSERT_TRUE(area.IsSet());
    EXPECT_TRUE(LoggedWithStamp("Компьютер выбрал квадрат [" + BlockText(area) + "]."));
    // The player is never told what the computer learnt.
    EXPECT_FALSE(WasLogged("Сообщение. " + std::string(MessageText(Msg::ComputerChoseRadarBlock))));
}

// The base is left one shot from destruction. The struck block holds no objects, as the log line
// after the choice says, so Remaining drops only by the base: 5 to 4.
TEST_F(ComputerTurnTest, DestroyedBaseLetsTheComputerStrikeABlock) {
    PlayerKeeps({kBaseObject});
    WoundAllBut(Side::Player, kBaseObject, {12, 2});
    RunTurn();
    EXPECT_EQ(Reports(),
              (std::vector<Msg>{Msg::BaseDestroyedByComputerChoosesBlock,
                                Msg::ComputerChoseStrikeBlock, Msg::BlockStruckByComputer}));
    EXPECT_EQ(game.State.Player().Remaining, 4);
    const auto lines = Logged();
    const auto chosen = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Компьютер выбрал квадрат [", 0) == 0;
    });
    ASSERT_NE(chosen, lines.end());
    ASSERT_NE(chosen + 1, lines.end());
    EXPECT_EQ(*(chosen + 1), "Информация. Суда и объекты, попавшие в квадрат: отсутствуют.");
    EXPECT_EQ(*(chosen + 2), "Сообщение. " + std::string(MessageText(Msg::BlockStruckByComputer)));
}

// With Remaining at 1, destroying the last object, a boat or the bomber, is followed by
// ComputerWon. The game ends and stays savable.
TEST_F(ComputerTurnTest, TheComputerWinsWithItsLastShot) {
    for (int last : {13, kBomberObject}) {
        SCOPED_TRACE(ObjectLogName(last));
        Restart();
        PlayerKeeps({last}, 1);
        RunTurn();
        const Msg destroyed =
            last == kBomberObject ? Msg::BomberDestroyedByComputer : Msg::ShipDestroyedByComputer;
        EXPECT_EQ(Reports(), (std::vector<Msg>{destroyed, Msg::ComputerWon}));
        EXPECT_EQ(game.State.GamePhase, Phase::Over);
        EXPECT_TRUE(Heard(Wave::ComputerWon));
        EXPECT_EQ(game.State.GameSavable, 1);
    }
}

TEST_F(ComputerTurnTest, PlayersLastPlaneCanWinTheGameForThePlayer) {
    // Reseeding to 99 before the turn makes the plane's fall square the same in both runs.
    auto setUp = [&] {
        Restart();
        game.Generator().Reseed(99u);
        PlayerKeeps({kCarrierObject});
        WoundAllBut(Side::Player, kCarrierObject, {8, 1});
        LeaveOnly(Side::Computer, {13});
    };
    // Where the plane falls depends only on the draws before it; a first run finds the square.
    setUp();
    RunTurn();
    const auto fall = PlaneSquare();
    ASSERT_TRUE(fall.has_value());
    EXPECT_EQ(Reports(),
              (std::vector<Msg>{Msg::CarrierDestroyedByComputer, Msg::PlayerPlaneCrashed}));

    setUp();
    // Boat 13 leaves (6, 8), which becomes a miss, and is moved onto the fall square. The plane
    // then destroys the computer's last object, and the player wins rather than the computer.
    FieldOf(Side::Computer).At(6, 8) = kMissOcean;
    Put(Side::Computer, 13, {*fall});
    RunTurn();
    EXPECT_EQ(PlaneSquare(), fall);
    EXPECT_EQ(Reports(), (std::vector<Msg>{Msg::CarrierDestroyedByComputer, Msg::PlayerPlaneCrashed,
                                           Msg::PlayerWon}));
    EXPECT_EQ(game.State.Computer().Remaining, 0);
    EXPECT_EQ(game.State.GamePhase, Phase::Over);
    EXPECT_TRUE(Heard(Wave::PlayerWon));
    EXPECT_FALSE(Heard(Wave::ComputerWon));
}

// On the computer's field, every free-coded square around an object's parts that lies in the field
// becomes a miss, so no free square touches the object.
class GiveUpChoiceTest : public ComputerTurnTest {
  protected:
    void Surround(int objectNo) {
        for (const Square& sq : FleetSquares(objectNo))
            for (int c = sq.Column - 1; c <= sq.Column + 1; ++c)
                for (int r = sq.Row - 1; r <= sq.Row + 1; ++r)
                    if (InField(c, r) && IsFreeCode(At(Side::Computer, c, r)))
                        FieldOf(Side::Computer).At(c, r) = kMissOcean;
    }
};

// Killing only the first part is enough to make a ship not whole. In these cases levels 1 and 2
// give up the highest-numbered whole ship of the smallest kind left, for example 17 when boat 14
// is surrounded. Level 3 takes a surrounded boat, and 14 when both 14 and 15 are surrounded. Each
// given-up part must be drawn before wave 4 sounds.
TEST_F(GiveUpChoiceTest, TheSmallestKindGoesFirstAndTheLevelPicksTheShip) {
    struct Case {
        int level;
        std::vector<int> lost;        // ships no longer whole
        std::vector<int> surrounded;  // ships with no free square around them
        int expected;
        std::string line;
    };
    const std::vector<Case> cases = {
        {2, {}, {14}, 17, "\"Катер\" (А11)"},
        {1, {13, 14, 15, 16, 17}, {}, 12, "\"Линкор\" (Г9, Д9)"},
        {3, {}, {14}, 14, "\"Катер\" (И9)"},
        {3, {}, {15, 14}, 14, "\"Катер\" (И9)"},
        {3, {13, 14, 15, 16, 17}, {10}, 10, "\"Линкор\" (М7, Н7)"},
        {2, {13, 14, 15, 16, 17, 9, 10, 11, 12, 6, 7, 8, 5}, {}, 4, "\"Эсминец\" (А5, Б5, В5, Г5)"},
    };
    for (const Case& c : cases) {
        Restart();
        game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(c.level);
        for (int n : c.lost) FieldOf(Side::Computer).At(FleetSquares(n).front()) = kKilled;
        for (int n : c.surrounded) Surround(n);
        ComputerGivesUpShip(game);
        for (const Square& sq : FleetSquares(c.expected)) {
            EXPECT_EQ(At(Side::Computer, sq.Column, sq.Row), kKilled) << c.expected;
            EXPECT_TRUE(InOrder(
                "draw 2 " + std::to_string(sq.Column) + " " + std::to_string(sq.Row) + " 11",
                "wave 4"));
        }
        EXPECT_TRUE(LoggedWithStamp("Компьютер сдал свое судно " + c.line + "."));
        EXPECT_EQ(game.State.Computer().Remaining, 21);
        EXPECT_EQ(Messages().front(), Msg::ComputerChoseShip);
    }
}

// Even with pauses set to 0, the give-up choice still waits 1 second.
TEST_F(GiveUpChoiceTest, WaitsASecondWhenThePlayerWantsNoPauses) {
    game.Settings.PauseLength = 0;
    ComputerGivesUpShip(game);
    EXPECT_EQ(ui.Waits.front(), 1.0);
}

// Blocks are 3 by 3 with corners at multiples of 3. Open fills column by column: i / 3 is the
// column offset and i % 3 the row offset. A count of 5 at (3, 6) opens (3,6), (3,7), (3,8), (4,6)
// and (4,7).
class AreaChoiceTest : public ComputerTurnTest {
  protected:
    // Open counts: block (0, 0) 9, (3, 6) 5, (6, 12) 7, (9, 0) 6, (12, 3) 5; the rest 0.
    void SetUp() override {
        ComputerTurnTest::SetUp();
        PlayerKeeps({});
        Open({0, 0}, 9);
        Open({3, 6}, 5);
        Open({6, 12}, 7);
        Open({9, 0}, 6);
        Open({12, 3}, 5);
    }
    void Open(Square corner, int count) {
        for (int i = 0; i < count; ++i)
            FieldOf(Side::Player).At(corner.Column + i / 3, corner.Row + i % 3) = kOcean;
    }
};

// The two blocks with 5 open squares are contested. Levels 1 and 2 take (12, 3) and level 3 takes
// (3, 6). Because Restart reruns this fixture's SetUp, every level sees the same open counts.
TEST_F(AreaChoiceTest, RadarAreaByLevel) {
    for (const auto& [level, corner] :
         {std::pair{1, Square{12, 3}}, std::pair{2, Square{12, 3}}, std::pair{3, Square{3, 6}}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Restart();
        game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(level);
        ComputerPicksRadarArea(game);
        EXPECT_EQ(game.State.Computer().RadarArea, corner);
        EXPECT_EQ(ui.Waves, (std::vector<Wave>{Wave::AreaChanged, Wave::AreaChosen}));
        EXPECT_EQ(Messages(), std::vector<Msg>{Msg::ComputerChoseRadarBlock});
        EXPECT_TRUE(InOrder(
            "draw 1 " + std::to_string(corner.Column) + " " + std::to_string(corner.Row) + " 7",
            "wave 10"));
        // An open block without parts is known to be empty at once.
        EXPECT_EQ(game.State.Computer().RadarShown, 1);
        EXPECT_EQ(At(Side::Player, corner.Column, corner.Row), kDotOcean);
    }
}

// For a strike, level 1 takes (12, 3), while levels 2 and 3 take (0, 0), the block with 9 open
// squares. The single wait is the fixture's 2-second pause.
TEST_F(AreaChoiceTest, StrikeAreaByLevel) {
    for (const auto& [level, corner] :
         {std::pair{1, Square{12, 3}}, std::pair{2, Square{0, 0}}, std::pair{3, Square{0, 0}}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Restart();
        game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(level);
        EXPECT_EQ(ComputerPicksStrikeArea(game), corner);
        EXPECT_EQ(Messages(), std::vector<Msg>{Msg::ComputerChoseStrikeBlock});
        EXPECT_EQ(ui.Waits, std::vector<double>{2.0});
    }
}

// With nothing open, any block may be chosen. Only its alignment to the 3 by 3 grid and its place
// in the field are checked. A pause length of 0 yields a 0.5 second wait here.
TEST_F(AreaChoiceTest, AFieldWithNothingOpenGetsARandomBlock) {
    PlayerKeeps({});
    game.Settings.PauseLength = 0;
    const Square corner = ComputerPicksStrikeArea(game);
    EXPECT_EQ(corner.Column % 3, 0);
    EXPECT_EQ(corner.Row % 3, 0);
    EXPECT_TRUE(InField(corner));
    EXPECT_EQ(ui.Waits, std::vector<double>{0.5});
}

// A frontend that notes whether the game could be saved at each pause.
class SavableProbe : public RecordingFrontend {
  public:
    // When set, each Wait records the watched game's GameSavable.
    const Game* Watched = nullptr;
    std::vector<int> Savable;
    void Wait(double seconds) override {
        RecordingFrontend::Wait(seconds);
        if (Watched != nullptr) Savable.push_back(Watched->State.GameSavable);
    }
};

// The probe must be the game's frontend, so this test builds its own game instead of using
// BattleTest. Only (13, 13) is left open, so the computer fires there once. Every pause during the
// turn must see GameSavable at 0, and it returns to 1 afterwards.
TEST(ComputerTurnSaving, TheGameCannotBeSavedWhileTheComputerShoots) {
    BattleDir dir;
    SavableProbe probe;
    Game game(probe, dir.Path(), 7u);
    ResetGameState(game.State, false);
    for (int n = 1; n <= kObjectCount; ++n)
        for (size_t p = 0; p < FleetSquares(n).size(); ++p) {
            const Square sq = FleetSquares(n)[p];
            game.State.Player().Objects.Part(n, static_cast<int>(p) + 1) =
                Square{sq.Column, sq.Row};
        }
    game.State.Player().Field.Fill(kMissOcean);
    game.State.Player().Field.At(13, 13) = kOcean;
    game.State.GamePhase = Phase::PlayerShot;
    game.State.TurnSide = Side::Computer;
    probe.Watched = &game;
    ComputerTurn(game);
    EXPECT_EQ(game.State.Player().Field.At(13, 13), kMissOcean);
    ASSERT_FALSE(probe.Savable.empty());
    for (int savable : probe.Savable) EXPECT_EQ(savable, 0);
    EXPECT_EQ(game.State.GameSavable, 1);
}

}  // namespace
}  // namespace marevold::testing
