/*
 * Checks the battle effects on the fixture's standard fleet: how newly destroyed objects are
 * counted and marked, the cross and its centre, the salvo size, base and carrier kills and which
 * ships can be given up. It also covers the mine failure rate, radar counts and rechecks, area
 * strikes, plane crashes, flashing and the plane animation, and the end of the game. Each test
 * changes squares of `game` directly through the fixture helpers and calls one effect. It then
 * reads the result back from the field, from `game.State` and `game.Battle`, and from the `ui`
 * recorder's waves, log lines and events.
 */
#include "battle/effects.h"

#include "battle_fixture.h"
#include "core/field_view.h"

namespace marevold::testing {
namespace {

using EffectsTest = BattleTest;

// Battleship 9 and mine 18 are fully wounded, so both become killed and the count is 2. The
// destroyer has only one wounded part, so it stays wounded. A second call finds nothing new and
// returns 0.
TEST_F(EffectsTest, CountNewlyDestroyedMarksEachObjectOnce) {
    Mark(Side::Computer, 9, kWounded);            // battleship И7, К7
    Mark(Side::Computer, 18, kWoundedMine);       // mine В11
    FieldOf(Side::Computer).At(0, 4) = kWounded;  // one part of a destroyer only

    EXPECT_EQ(CountNewlyDestroyed(game, Side::Computer), 2);
    EXPECT_EQ(At(Side::Computer, 8, 6), kKilled);
    EXPECT_EQ(At(Side::Computer, 9, 6), kKilled);
    EXPECT_EQ(At(Side::Computer, 2, 10), kKilledMine);
    EXPECT_EQ(At(Side::Computer, 0, 4), kWounded);
    // LastDestroyedSquares keeps one object's squares, here the mine's, not the battleship's as
    // well.
    EXPECT_EQ(game.Battle.LastDestroyedSquares, "(В11).");
    // One Destroyed wave plays for the whole call, not one per object, and nothing is logged while
    // ListDestroyedInArea is off.
    EXPECT_EQ(ui.Waves, std::vector<Wave>{Wave::Destroyed});
    EXPECT_TRUE(ui.LogLines.empty());

    // Squares already turned to killed are not counted again. The list falls back to
    // "отсутствуют." and no wave is added, so the size stays 1.
    EXPECT_EQ(CountNewlyDestroyed(game, Side::Computer), 0);
    EXPECT_EQ(game.Battle.LastDestroyedSquares, "отсутствуют.");
    EXPECT_EQ(ui.Waves.size(), 1u);
}

// Only the player's CrossAlive is cleared; the computer's cross keeps its flag of 1. The list
// names all five cross squares.
TEST_F(EffectsTest, DestroyedCrossClearsItsFlag) {
    Mark(Side::Player, kCrossObject, kWounded);
    EXPECT_EQ(CountNewlyDestroyed(game, Side::Player), 1);
    EXPECT_EQ(game.State.Player().CrossAlive, 0);
    EXPECT_EQ(game.State.Computer().CrossAlive, 1);
    EXPECT_EQ(game.Battle.LastDestroyedSquares, "(А2, Б1, Б2, Б3, В2).");
}

// With ListDestroyedInArea set, one stamped line names every destroyed object with its squares,
// and the flag is then cleared. The follow-up count therefore logs nothing, and the size stays 1.
// Setting the flag again with nothing new logs "отсутствуют.".
TEST_F(EffectsTest, AreaCountWritesTheListOfDestroyedObjectsOnce) {
    game.Battle.ListDestroyedInArea = true;
    Mark(Side::Player, kCrossObject, kWounded);
    Mark(Side::Player, 13, kWounded);
    EXPECT_EQ(CountNewlyDestroyed(game, Side::Player), 2);
    EXPECT_TRUE(
        LoggedWithStamp("Информация. Суда и объекты, попавшие в квадрат:  \"Крест\" "
                        "(А2, Б1, Б2, Б3, В2), \"Катер\" (Ж9)."));
    EXPECT_FALSE(game.Battle.ListDestroyedInArea);

    CountNewlyDestroyed(game, Side::Player);
    EXPECT_EQ(ui.LogLines.size(), 1u);
    game.Battle.ListDestroyedInArea = true;
    CountNewlyDestroyed(game, Side::Player);
    EXPECT_TRUE(WasLogged("Информация. Суда и объекты, попавшие в квадрат: отсутствуют."));
}

// A wounded arm leaves 4 of the 5 cross squares whole, and the cross stays alive. A wounded centre
// at (1,1) wounds every cross square and clears CrossAlive, so no whole parts remain.
TEST_F(EffectsTest, CrossCentreHitBringsTheWholeCrossDown) {
    FieldOf(Side::Computer).At(0, 1) = kWounded;  // an arm
    CheckCrossCentre(game, Side::Computer);
    EXPECT_EQ(CrossWholeParts(game, Side::Computer), 4);
    EXPECT_EQ(game.State.Computer().CrossAlive, 1);

    FieldOf(Side::Computer).At(1, 1) = kWounded;  // the centre
    CheckCrossCentre(game, Side::Computer);
    EXPECT_EQ(CrossWholeParts(game, Side::Computer), 0);
    for (const Square& sq : FleetSquares(kCrossObject))
        EXPECT_EQ(FieldOf(Side::Computer).At(sq), kWounded);
    EXPECT_EQ(game.State.Computer().CrossAlive, 0);
}

TEST_F(EffectsTest, SalvoAndEffectsFollowTheOwnCross) {
    struct Case {
        int woundedArms;
        int salvo;
        bool effects;
    };
    // An untouched cross gives no salvo and allows effects. Once arms are wounded, the salvo is
    // the count of whole arms: 1 wounded gives 3 and 3 wounded give 1. Four wounded arms give 0
    // with effects still barred.
    for (const Case& c : {Case{0, 0, true}, Case{1, 3, false}, Case{2, 2, false}, Case{3, 1, false},
                          Case{4, 0, false}}) {
        // The cross is made whole again in each case, so wounded arms from the previous case don't
        // carry over.
        Mark(Side::Player, kCrossObject, kWhole);
        const std::array<Square, 4> arms = {Square{0, 1}, Square{1, 0}, Square{1, 2}, Square{2, 1}};
        for (int a = 0; a < c.woundedArms; ++a)
            FieldOf(Side::Player).At(arms[static_cast<size_t>(a)]) = kWounded;
        EXPECT_EQ(SalvoShots(game, Side::Player), c.salvo) << c.woundedArms;
        EXPECT_EQ(EffectsAllowed(game, Side::Player), c.effects) << c.woundedArms;
    }
    // A wrecked cross gives no salvo but allows effects again, unlike a cross with four wounded
    // arms.
    Wreck(Side::Player, kCrossObject);
    EXPECT_EQ(SalvoShots(game, Side::Player), 0);
    EXPECT_TRUE(EffectsAllowed(game, Side::Player));
}

// A shot counts as killing the base or carrier only once every part of that object is wounded. A
// shot at a carrier square never reports the base.
TEST_F(EffectsTest, BaseAndCarrierAreKilledOnlyWhenEveryPartIsWounded) {
    Mark(Side::Player, kBaseObject, kWounded);
    FieldOf(Side::Player).At(8, 1) = kWounded;  // one carrier part
    EXPECT_TRUE(BaseKilledByShot(game, {12, 2}, Side::Player));
    EXPECT_FALSE(BaseKilledByShot(game, {8, 1}, Side::Player));
    EXPECT_FALSE(CarrierKilledByShot(game, {8, 1}, Side::Player));
    Mark(Side::Player, kCarrierObject, kWounded);
    EXPECT_TRUE(CarrierKilledByShot(game, {8, 1}, Side::Player));
    // The side picks the field: the computer's base is untouched, so the same square reports
    // false.
    EXPECT_FALSE(BaseKilledByShot(game, {12, 2}, Side::Computer));
}

// Wounding one part of each of objects 4 to 17 leaves nothing to give up. Making object 17 whole
// again restores a candidate.
TEST_F(EffectsTest, OnlyWholeDestroyersCruisersBattleshipsAndBoatsCanBeGivenUp) {
    EXPECT_TRUE(HasShipToGiveUp(game, Side::Computer));
    for (int n = 4; n <= 17; ++n) FieldOf(Side::Computer).At(FleetSquares(n).front()) = kWounded;
    EXPECT_FALSE(HasShipToGiveUp(game, Side::Computer));
    Mark(Side::Computer, 17, kWhole);
    EXPECT_TRUE(HasShipToGiveUp(game, Side::Computer));
}

TEST_F(EffectsTest, MineFailureFollowsTheProbability) {
    auto failures = [&](int probability) {
        game.Settings.MineFailureProbability = static_cast<std::uint8_t>(probability);
        int count = 0;
        // Each probability gets 300 draws. 0 must give none and 100 must give all 300. For 50, the
        // wide band of 100 to 200 keeps the test from depending on one run of the generator.
        for (int i = 0; i < 300; ++i) count += MineFails(game) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(failures(0), 0);
    EXPECT_EQ(failures(100), 300);
    const int half = failures(50);
    EXPECT_GT(half, 100);
    EXPECT_LT(half, 200);
}

TEST_F(EffectsTest, RadarCountsWholePartsAndTheirObjects) {
    struct Case {
        Square corner;
        int parts;
        int objects;
    };
    // The wounded arm is left out of the count, so the cross in the corner case gives 4 parts, not
    // 5.
    FieldOf(Side::Player).At(1, 0) = kWounded;  // one arm of the cross
    // The area at (12,12) holds no whole parts. The area at (0,9) reaches parts of two objects,
    // and each object is counted once.
    for (const Case& c : {Case{{0, 0}, 4, 1}, Case{{3, 0}, 2, 1}, Case{{0, 9}, 2, 2},
                          Case{{6, 0}, 3, 1}, Case{{12, 12}, 0, 0}}) {
        // Counting on the player's field reads the area the computer has chosen, that is, the
        // other side's RadarArea.
        game.State.Computer().RadarArea = Square{c.corner.Column, c.corner.Row};
        const auto [parts, objects] = RadarCount(game, Side::Player);
        EXPECT_EQ(parts, c.parts) << c.corner.Column << "," << c.corner.Row;
        EXPECT_EQ(objects, c.objects) << c.corner.Column << "," << c.corner.Row;
    }
}

// The recheck of the computer's field reads the player's RadarArea. With no area set, nothing
// changes.
TEST_F(EffectsTest, RadarRecheckMarksAnAreaWithoutWholePartsAsShown) {
    RadarRecheck(game, Side::Computer);  // no area yet
    EXPECT_EQ(game.State.Player().RadarShown, 0);
    game.State.Player().RadarArea = Square{6, 9};  // mine Ж11 and anti-radar И11
    RadarRecheck(game, Side::Computer);
    // The mine and the anti-radar in the area are still whole, so the area is not marked as shown.
    EXPECT_EQ(game.State.Player().RadarShown, 0);
    FieldOf(Side::Computer).At(6, 10) = kKilledMine;
    FieldOf(Side::Computer).At(8, 10) = kKilledRadar;
    RadarRecheck(game, Side::Computer);
    // Once both are killed, the area holds no whole parts, and only the player's RadarShown is
    // set.
    EXPECT_EQ(game.State.Player().RadarShown, 1);
    EXPECT_EQ(game.State.Computer().RadarShown, 0);
}

TEST_F(EffectsTest, StrikeAcrossDestroyersDestroysThemWholeAndMinesWithoutEffect) {
    Field& field = FieldOf(Side::Computer);
    // Clears the mine's usual square, so object 18 sits only at (4,5) inside the strike area.
    field.At(2, 10) = kOcean;
    Put(Side::Computer, 18, {{4, 5}});
    field.At(4, 3) = kLand;
    // A dotted ocean square is also struck and ends as a plain ocean miss.
    field.At(5, 5) = kDotOcean;

    StrikeArea(game, Side::Computer, {3, 3});

    // Both destroyers end wounded on every square, even their squares outside the 3×3 area from
    // (3,3) to (5,5).
    for (int n : {4, 5})
        for (const Square& sq : FleetSquares(n))
            EXPECT_EQ(field.At(sq), kWounded) << "object " << n << " at " << SquareName(sq);
    EXPECT_EQ(field.At(4, 5), kWoundedMine);
    EXPECT_EQ(field.At(4, 3), kMissLand);
    for (Square sq : {Square{3, 3}, Square{3, 5}, Square{4, 4}, Square{5, 3}, Square{5, 5}})
        EXPECT_EQ(field.At(sq), kMissOcean);
    // There is one wave per struck square, column by column with rows inside. (3,3) is ocean,
    // (3,4) a destroyer hit, (3,5) ocean and (4,3) land. Then come (4,4) ocean, (4,5) the mine
    // hit, (5,3) ocean, (5,4) a destroyer hit and (5,5) ocean.
    EXPECT_EQ(ui.Waves,
              (std::vector<Wave>{Wave::Ocean, Wave::Hit, Wave::Ocean, Wave::Land, Wave::Ocean,
                                 Wave::Hit, Wave::Ocean, Wave::Hit, Wave::Ocean}));
    // The count gives 3: two destroyers and the mine.
    EXPECT_EQ(CountNewlyDestroyed(game, Side::Computer), 3);
}

TEST_F(EffectsTest, PlaneCrashSparesArmouredObjectsAndSpecialObjects) {
    // Around the cross centre: the cross itself, a mine, a bomber, an anti-radar and a miss.
    Field& field = FieldOf(Side::Player);
    Put(Side::Player, 18, {{0, 0}});
    Put(Side::Player, 22, {{2, 0}});
    Put(Side::Player, 21, {{0, 2}});
    field.At(2, 2) = kMissOcean;
    // The copy is compared with the whole field afterwards, so any change anywhere fails the test.
    const Field before = field;

    PlaneCrash(game, Side::Player, {1, 1});

    EXPECT_EQ(field, before);
    EXPECT_EQ(game.Battle.CrashMisses, "отсутствуют.");
    EXPECT_EQ(game.Battle.CrashWounds, "отсутствуют.");
    // The crash changes nothing, so both lists stay "отсутствуют." and no wave plays.
    EXPECT_TRUE(ui.Waves.empty());
}

TEST_F(EffectsTest, PlaneCrashCentreAlwaysBurns) {
    // Eight seeds show that the centre never depends on the random draw.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        game.Generator().Reseed(seed);
        Field& field = FieldOf(Side::Computer);
        field.At(6, 8) = kWhole;  // boat Ж9, with nothing to burn around it
        // Every neighbour is already a miss, so the boat's square is the only one that can burn
        // and both lists are fully known.
        for (int c = 5; c <= 7; ++c)
            for (int r = 7; r <= 9; ++r)
                if (c != 6 || r != 8) field.At(c, r) = kMissOcean;
        PlaneCrash(game, Side::Computer, {6, 8});
        EXPECT_EQ(field.At(6, 8), kWounded) << seed;
        EXPECT_EQ(game.Battle.CrashWounds, "(Ж9).");
        EXPECT_EQ(game.Battle.CrashMisses, "отсутствуют.");
    }
}

TEST_F(EffectsTest, PlaneCrashListsEveryBurntSquareWithOceanAndLandMarks) {
    for (bool separation : {true, false}) {
        SCOPED_TRACE(separation ? "separation" : "no separation");
        game.Settings.SeparationOption = separation ? 1 : 0;
        Field& field = FieldOf(Side::Player);
        // Column 12 is land and columns 13 and 14 are ocean, so each burnt square can be told
        // apart by its kind.
        for (int c = 12; c <= 14; ++c)
            for (int r = 12; r <= 14; ++r) field.At(c, r) = c == 12 ? kLand : kOcean;
        const Field before = field;

        PlaneCrash(game, Side::Player, {13, 13});

        // The expected list is rebuilt from whichever squares changed, since the random draw
        // decides which neighbours burn.
        std::string expected = "(";
        for (int c = 12; c <= 14; ++c)
            for (int r = 12; r <= 14; ++r) {
                if (field.At(c, r) == before.At(c, r)) continue;
                EXPECT_EQ(field.At(c, r), c == 12 ? kMissLand : kMissOcean);
                // Under separation, land squares carry " [с]" and ocean squares " [о]". Without
                // it, only the separator follows.
                const char* mark = !separation ? ", " : c == 12 ? " [с], " : " [о], ";
                expected += SquareName(c, r) + mark;
            }
        EXPECT_NE(field.At(13, 13), before.At(13, 13));
        // The last ", " is replaced by ")." to close the list.
        expected.replace(expected.size() - 2, 2, ").");
        EXPECT_EQ(game.Battle.CrashMisses, expected);
        EXPECT_EQ(game.Battle.CrashWounds, "отсутствуют.");
    }
}

TEST_F(EffectsTest, FlashBlinksThreeTimesWithThePauseOfTheSettings) {
    for (double pause : {2.0, 0.0}) {
        SCOPED_TRACE("pause " + std::to_string(pause));
        ui.Clear();
        game.Settings.PauseLength = pause;
        FieldOf(Side::Player).At(4, 1) = kWounded;
        FlashSquare(game, {4, 1}, Side::Player);
        // A pause above zero gives waits of 0.5, and a pause of 0 gives 0.1.
        const std::string wait = pause > 0 ? "wait 0.500000" : "wait 0.100000";
        // One wave is followed by three blinks. Each blink draws one picture and then the other,
        // with a wait between draws, and the run ends on the second picture.
        EXPECT_EQ(ui.Events,
                  (std::vector<std::string>{"wave 14", "draw 1 4 1 11", wait, "draw 1 4 1 2", wait,
                                            "draw 1 4 1 11", wait, "draw 1 4 1 2", wait,
                                            "draw 1 4 1 11", wait, "draw 1 4 1 2"}));
    }
}

TEST_F(EffectsTest, PlaneFallsBlinksAndLeavesTheSquaresOwnPicture) {
    game.Settings.PauseLength = 0;
    // Redrawing and then clearing leave only the animation's own events to compare.
    RedrawField(game, Side::Computer, true);
    ui.Clear();
    PlaneAnimation(game, Side::Computer, {13, 13});
    // Four successive frames come with waits of 0.2. The last two frames then alternate with waits
    // of 0.1. The run ends by drawing the square's own picture.
    const std::vector<std::string> expected = {
        "draw 2 13 13 25", "wait 0.200000", "draw 2 13 13 26", "wait 0.200000",
        "draw 2 13 13 27", "wait 0.200000", "draw 2 13 13 28", "wait 0.100000",
        "draw 2 13 13 27", "wait 0.100000", "draw 2 13 13 28", "wait 0.100000",
        "draw 2 13 13 27", "wait 0.100000", "draw 2 13 13 28", "wait 0.100000",
        "draw 2 13 13 27", "wait 0.100000", "draw 2 13 13 6"};
    EXPECT_EQ(ui.Events, expected);
}

TEST_F(EffectsTest, FinishGameStopsTheFieldsAndUncoversTheComputersFleet) {
    struct Case {
        Side winner;
        Wave wave;
        Msg message;
    };
    // Both winners share the same steps and differ only in the wave and the message.
    for (const Case& c : {Case{Side::Player, Wave::PlayerWon, Msg::PlayerWon},
                          Case{Side::Computer, Wave::ComputerWon, Msg::ComputerWon}}) {
        SCOPED_TRACE(c.winner == Side::Player ? "the player wins" : "the computer wins");
        ui.Clear();
        game.State.GamePhase = Phase::PlayerShot;
        FinishGame(game, c.winner);
        EXPECT_EQ(game.State.GamePhase, Phase::Over);
        EXPECT_FALSE(game.View.FieldEnabled[0]);
        EXPECT_FALSE(game.View.FieldEnabled[1]);
        // The player's field is disabled before the computer's. The sounds are reset before the
        // winning wave, and that wave comes before the draw on the computer's field.
        EXPECT_TRUE(InOrder("enable 1 0", "enable 2 0"));
        const std::string wave = "wave " + std::to_string(WaveNumber(c.wave));
        EXPECT_TRUE(InOrder("reset-sounds", wave));
        EXPECT_TRUE(InOrder(wave, "draw 2 4 1 10"));
        EXPECT_EQ(Messages().back(), c.message);
        // The final message is also written to the log with the "Сообщение. " prefix.
        EXPECT_TRUE(WasLogged("Сообщение. " + std::string(MessageText(c.message))));
    }
}

}  // namespace
}  // namespace marevold::testing
