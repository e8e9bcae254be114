// The end of a game for the connected user: the worked example of the points, the rank
// thresholds, the place among equals, the refusals, and the reveal mode.
#include "players/statistics.h"

#include <gtest/gtest.h>

#include "battle/effects.h"
#include "core/new_game.h"
#include "players/players_fixture.h"
#include "players/players_texts.h"
#include "players/users_file.h"

namespace marevold {
namespace {

namespace pt = players_texts;
using testing::PlayersFixture;

// The won level-2 game of the example: on the computer's field 49 destroyed object squares
// and 40 misses, on the player's 30 whole squares; 12 of the player's objects afloat.
void SetUpWonGame(Game& game) {
    GameState& s = game.State;
    int n = 0;
    // Squares are counted column by column: on the computer's field the first 49 are destroyed
    // parts, the next 40 misses and the last 136 ocean; on the player's field the first 30 are
    // whole and the other 195 misses.
    for (int c = 0; c < kFieldSize; ++c) {
        for (int r = 0; r < kFieldSize; ++r, ++n) {
            s.Computer().Field.At(c, r) = n < 49 ? kKilled : n < 89 ? kMissOcean : kOcean;
            s.Player().Field.At(c, r) = n < 30 ? kWhole : kMissOcean;
        }
    }
    // The computer has no objects left and the player has 12, so the game is the player's win.
    s.Computer().Remaining = 0;
    s.Player().Remaining = 12;
    s.ScoredLevel = 2;
    s.GamePhase = Phase::Over;
}

TEST(RecordGameResult, TheWorkedExampleAdds2470Points) {
    PlayersFixture f;
    f.AddUsers({"Nemo"});
    f.game.Users.CurrentUser = 1;
    f.game.Users.User(1).OpenGameIds = {77};
    // Identifier 77 must be among the user's open ones, or the result is refused, as the refusal
    // cases show.
    f.game.State.GameId = 77;
    SetUpWonGame(f.game);
    RecordGameResult(f.game);
    const UserRecord& user = f.game.Users.User(1);
    // The counters show the inputs of the points: 22 of 22 objects destroyed, 12 kept, and 225 −
    // 49 − 40 = 136 shells saved out of 225 squares.
    EXPECT_EQ(user.Points, 2470);
    EXPECT_EQ(user.Wins, 1);
    EXPECT_EQ(user.Games, 1);
    EXPECT_EQ(user.Destroyed, 22);
    EXPECT_EQ(user.DestroyedPossible, 22);
    EXPECT_EQ(user.Kept, 12);
    EXPECT_EQ(user.ShellsSaved, 136);
    EXPECT_EQ(user.ShellsPossible, 225);
    // The rating adds wins over games, destroyed over possible, kept over 22 and shells saved over
    // possible, all times 25: (1 + 1 + 0.545 + 0.604) × 25 ≈ 78.75.
    EXPECT_FLOAT_EQ(user.Rating, float((1 + 1 + 12.0 / 22 + 136.0 / 225) * 25));
    EXPECT_EQ(user.Rank, "Матрос");
    // A recorded result shows no notice.
    EXPECT_TRUE(f.ui.Infos.empty());
    LoadUsers(f.game);  // saved
    EXPECT_EQ(f.game.Users.User(1).Points, 2470);
}

TEST(RankTitle, Thresholds) {
    const struct {
        std::int32_t points;
        std::string_view title;
    } cases[] = {{-1, ""},
                 {0, "Матрос"},
                 {9'999, "Матрос"},
                 {10'000, "Старший матрос"},
                 {49'999, "Главный старшина"},
                 {4'999'999, "Адмирал"},
                 {5'000'000, "Адмирал флота"},
                 {2'000'000'000, "Адмирал флота"}};
    // -1 gives no title, and the top title still holds at 2,000,000,000.
    for (const auto& c : cases) EXPECT_EQ(RankTitle(c.points), c.title) << c.points;
}

TEST(RecordGameResult, PlaceAmongEqualPointsAndUnsignedComparison) {
    // This is the rating the updated user gets from the worked example, so that a case can tie
    // with it exactly.
    const float sameRating = float((1 + 1 + 12.0 / 22 + 136.0 / 225) * 25);
    const struct {
        std::int32_t otherPoints;
        float otherRating;
        int place;  // of the updated user; "Top" (5000 points) stays first
    } cases[] = {
        {2470, 50.0f, 2},       // same points, lower rating: the updated user goes above
        {2470, 90.0f, 3},       // higher rating stays above
        {2470, sameRating, 3},  // all equal: the updated user goes below
        {1000, 99.0f, 2},       // fewer points
        {-5, 0.0f, 3},          // negative points compare as huge unsigned values
    };
    for (const auto& c : cases) {
        PlayersFixture f;
        f.AddUsers({"Top", "Other", "Me"});
        f.game.Users.User(1).Points = 5000;
        f.game.Users.User(2).Points = c.otherPoints;
        f.game.Users.User(2).Rating = c.otherRating;
        f.game.Users.User(3).OpenGameIds = {9, 8};
        f.game.Users.CurrentUser = 3;
        f.game.State.GameId = 8;
        SetUpWonGame(f.game);
        RecordGameResult(f.game);
        // The connected user's index follows his moved row, and his open identifiers, 8 included,
        // move with him unchanged.
        ASSERT_EQ(f.game.Users.CurrentUser, c.place) << c.otherPoints << " " << c.otherRating;
        EXPECT_EQ(f.game.Users.User(c.place).Name, "Me");
        EXPECT_EQ(f.game.Users.User(c.place).OpenGameIds, (std::vector<std::uint16_t>{9, 8}));
        // Top stays first even when Other's negative points, read as unsigned, would rank above
        // 5000: only the updated user's row is placed anew.
        EXPECT_EQ(f.game.Users.User(1).Name, "Top");
    }
}

TEST(RecordGameResult, RefusalsAndTheirNotices) {
    const struct {
        const char* what;
        bool connected;
        bool unfair;
        std::uint16_t gameId;
        std::vector<std::string> infos;
    } cases[] = {
        {"nobody connected", false, true, 5, {}},
        {"unfair, id missing too", true, true, 6, {std::string(pt::kUnfairGame)}},
        {"already played", true, false, 6, {std::string(pt::kAlreadyPlayed)}},
        {"no identifier", true, false, 0, {std::string(pt::kAlreadyPlayed)}},
    };
    for (const auto& c : cases) {
        PlayersFixture f;
        f.AddUsers({"Nemo"});
        // Identifier 0 is in the list, yet a game with identifier 0 is still refused, as the last
        // case shows.
        f.game.Users.User(1).OpenGameIds = {5, 0};
        f.game.Users.CurrentUser = c.connected ? 1 : 0;
        // The unfair case also has an identifier missing from the list, and only the unfair notice
        // is given.
        f.game.Players.UnfairGame = c.unfair ? 1 : 0;
        f.game.State.GameId = c.gameId;
        SetUpWonGame(f.game);
        RecordGameResult(f.game);
        EXPECT_EQ(f.ui.Infos, c.infos) << c.what;
        // No refusal counts the game.
        EXPECT_EQ(f.game.Users.User(1).Games, 0) << c.what;
        // UnfairGame is reset on every path, refused or not.
        EXPECT_EQ(f.game.Players.UnfairGame, 0) << c.what;
    }
}

TEST(RecordGameResult, TamperedCountersStopAtTheirLargestValue) {
    PlayersFixture f;
    f.AddUsers({"Nemo"});
    UserRecord& user = f.game.Users.User(1);
    // The counters sit at the 16-bit maximum and the points 647 below the 32-bit signed maximum,
    // so adding 2470 points would overflow without the cap.
    user.Wins = 65535;
    user.Games = 65535;
    user.DestroyedPossible = -22;  // reaches 0 with this game
    user.Points = 2'147'483'000;
    user.OpenGameIds = {5};
    f.game.Users.CurrentUser = 1;
    f.game.State.GameId = 5;
    SetUpWonGame(f.game);
    RecordGameResult(f.game);
    const UserRecord& after = f.game.Users.User(1);
    EXPECT_EQ(after.Wins, 65535);
    EXPECT_EQ(after.Games, 65535);
    EXPECT_EQ(after.Points, 2'147'483'647);
    // The rating must stay finite although DestroyedPossible becomes 0.
    EXPECT_TRUE(std::isfinite(after.Rating));
}

TEST(RecordGameResult, TheEndOfABattleRecordsAndForgetsTheGame) {
    PlayersFixture f;
    f.AddUsers({"Nemo"});
    f.game.Users.CurrentUser = 1;
    SetUpWonGame(f.game);
    // FinishGame is called while the game is still in a battle phase.
    f.game.State.GamePhase = Phase::PlayerShot;
    // Registering puts the game's identifier in the user's list, which the result needs before it
    // is recorded.
    RegisterGameId(f.game);
    FinishGame(f.game, Side::Player);
    EXPECT_EQ(f.game.Users.User(1).Games, 1);
    EXPECT_EQ(f.game.Users.User(1).Points, 2470);
    // Finishing both records the result and forgets the game's identifier, which empties the list.
    EXPECT_TRUE(f.game.Users.User(1).OpenGameIds.empty());
    EXPECT_EQ(f.game.State.GameId, 0);
}

TEST(RevealMode, AccessCodeAndObjectNumber) {
    const struct {
        std::string keys;
        Phase phase;
        bool unfair;
        std::vector<std::string> events;
    } cases[] = {
        {"PEEK00", Phase::PlayerShot, false, {}},
        {"PEEK23", Phase::PlayerShot, false, {}},
        {"PEEK31", Phase::PlayerShot, false, {}},
        {"PEEKA05", Phase::PlayerShot, false, {}},
        {"PPEEK05", Phase::PlayerShot, false, {}},
        {"PEEK05", Phase::Placement, true, {}},
        {"peek21", Phase::PlayerShot, true, {"draw 2 4 5 17", "wait 1.000000", "draw 2 4 5 6"}},
        {"pe-ek 22", Phase::GiveUpShip, true, {"draw 2 0 0 13", "wait 1.000000", "draw 2 0 0 19"}},
    };
    // 00, 23 and 31 lie outside objects 1 to 22 and do nothing; a stray letter or a doubled P
    // breaks the code; PEEK05 in Placement marks the game unfair but draws nothing; lower case, a
    // hyphen and a blank still give a working code.
    for (const auto& c : cases) {
        SCOPED_TRACE("keys " + c.keys);
        PlayersFixture f;
        f.game.State.GamePhase = c.phase;
        // Object 21's first part at (4, 5) on a whole radar square and object 22's at (0, 0) on a
        // destroyed bomber square are the two objects that can be revealed.
        f.game.State.Computer().Objects.Part(21, 1) = Square{4, 5};
        f.game.State.Computer().Field.At(4, 5) = kWholeRadar;  // masked: drawn as ocean
        f.game.State.Computer().Objects.Part(22, 1) = Square{0, 0};
        f.game.State.Computer().Field.At(0, 0) = kKilledBomber;
        // Keys are fed one at a time, as they would be typed.
        for (const char key : c.keys) RevealKeyTyped(f.game, key);
        EXPECT_EQ(f.game.Players.UnfairGame, c.unfair ? 1 : 0) << c.keys;
        // A revealed square is drawn, held for one second, then drawn again.
        EXPECT_EQ(f.ui.Events, c.events) << c.keys;
        // The buffer is emptied after every case, whether the code matched or not.
        EXPECT_TRUE(f.game.Players.RevealBuffer.empty()) << c.keys;
    }
}

TEST(RevealMode, ANewGameIsFairAgain) {
    PlayersFixture f;
    f.game.Players.UnfairGame = 1;
    // Starting a new game clears the unfair mark.
    InitNewGame(f.game, false);
    EXPECT_EQ(f.game.Players.UnfairGame, 0);
}

}  // namespace
}  // namespace marevold
