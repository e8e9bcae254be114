// The users from the text front-end: register, connect, play a whole game and see the
// statistics in `users`; the refusals and the dialog lines; the users after a restart; the
// reveal mode typed with `keys`.
#include "cli/users_commands.h"

#include <gtest/gtest.h>

#include <array>

#include "cli/cli_fixture.h"
#include "core/cell_codes.h"
#include "core/text_codec.h"

namespace marevold::testing {
namespace {

// One anchor per object in catalogue order, every object two squares clear of the others.
constexpr std::array<Square, kObjectCount> kAnchors = {{
    {1, 1}, {6, 0}, {11, 0}, {1, 4},  {6, 4},  {11, 4}, {1, 6},  {5, 6},  {8, 6},  {11, 6}, {0, 8},
    {3, 8}, {6, 8}, {8, 8},  {10, 8}, {12, 8}, {14, 8}, {0, 10}, {2, 10}, {4, 10}, {6, 10}, {8, 10},
}};

// Clicks every anchor on the player's field, then sends input until the phase is Over or 800 steps
// pass. In PlayerShot it shoots the first untouched computer square, scanning column by column. In
// GiveUpShip it gives up the first of objects 4 to 17 with every part whole. In any other phase it
// clicks А1 on the computer field and checks the phase again.
void PlayToTheEnd(SessionDriver& driver) {
    for (const Square& anchor : kAnchors) driver.Run("click player " + SquareName(anchor));
    for (int moves = 0; driver.CurrentGame().State.GamePhase != Phase::Over && moves < 800;
         ++moves) {
        const GameState& state = driver.CurrentGame().State;
        if (state.GamePhase == Phase::PlayerShot) {
            bool shot = false;
            for (int c = 0; c < kFieldSize && !shot; ++c)
                for (int r = 0; r < kFieldSize && !shot; ++r)
                    if (IsUntouched(state.Computer().Field.At(c, r))) {
                        driver.Run("click computer " + SquareName(c, r));
                        shot = true;
                    }
        } else if (state.GamePhase == Phase::GiveUpShip) {
            // The search stops at the first fully whole object, so exactly one give-up click is
            // sent per step.
            for (int n = 4; n <= 17; ++n) {
                bool intact = true;
                for (int p = 1; p <= ObjectSize(n); ++p)
                    intact = intact &&
                             state.Player().Field.At(state.Player().Objects.Part(n, p)) == kWhole;
                if (intact) {
                    driver.Run("click player " + SquareName(state.Player().Objects.Part(n, 1)));
                    break;
                }
            }
        } else {
            driver.Run("click computer А1");
        }
    }
}

TEST(UsersCommands, RegisterConnectPlayAndSeeTheStatistics) {
    SessionDriver driver(5);
    driver.Run("set pause 0");
    // With no users registered there is only the header row and a status line naming the unknown
    // current user.
    EXPECT_EQ(driver.Run("users"),
              (std::vector<std::string>{
                  "users: № п/п | Имя (ник, логин) | Побед (игр всего) | С/о уничтожено (всего) | "
                  "С/о сохранено (всего) | Б/п сэкономлено (всего) | Рейтинг (%) | Баллы | Звание",
                  "users-status: Текущий пользователь  -  Неизвестный"}));
    EXPECT_EQ(
        driver.Run("users press select"),
        std::vector<std::string>{"info: Выбор не возможен по причине отсутствия зарегистрированных "
                                 "пользователей."});
    EXPECT_EQ(driver.Run("users press add"),
              std::vector<std::string>{"dialog: Добавление пользователя | Неизвестный | editable"});
    // While the add dialog is open, another users button is refused with an error line.
    EXPECT_EQ(driver.Run("users press delete")[0].rfind("error: ", 0), 0u);  // the dialog waits
    EXPECT_EQ(driver.Run("dialog yes Nemo nautilus"), std::vector<std::string>{"wave: 19"});
    driver.Run("users row 1");
    // Row 1 chosen, select asks for confirmation with the name shown as fixed, so the next reply
    // passes `-` for it.
    EXPECT_EQ(driver.Run("users press select"),
              std::vector<std::string>{"dialog: Подтверждение выбора пользователя | Nemo | fixed"});
    EXPECT_EQ(
        driver.Run("dialog yes - nautilus"),
        (std::vector<std::string>{"caption: Marevold PRO 2.0 for Windows - Nemo", "wave: 17"}));
    EXPECT_EQ(driver.Run("users").back(), "users-status: Текущий пользователь  -  Nemo");

    PlayToTheEnd(driver);
    ASSERT_EQ(driver.CurrentGame().State.GamePhase, Phase::Over);
    // User 1's record counts one game with points, and keeps the one open game id made by the
    // selection.
    const UserRecord& nemo = driver.CurrentGame().Users.User(1);
    EXPECT_EQ(nemo.Games, 1);
    EXPECT_GT(nemo.Points, 0);
    EXPECT_TRUE(nemo.OpenGameIds.size() == 1);  // the one opened by the selection stays
    const auto users = driver.Run("users");
    // Header, Nemo's row and the status line.
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[1].rfind("users: 1 |  Nemo | ", 0), 0u) << users[1];
    EXPECT_NE(users[1].find(" (1) | "), std::string::npos) << users[1];

    // The users survive a restart in the same folder.
    SessionOptions options{driver.Folder(), 1u, false};
    std::ostringstream out;
    CommandSession again(out, options);
    // Discards what the new session wrote on start, so the split lines hold only the `users`
    // output.
    out.str("");
    again.Execute("users");
    EXPECT_EQ(SplitLines(out.str())[1], users[1]);
    // The rows are read back from the folder, but a restart begins with no current user.
    EXPECT_EQ(SplitLines(out.str())[2], "users-status: Текущий пользователь  -  Неизвестный");
}

TEST(UsersCommands, RevealModeTypedInTheMainWindow) {
    SessionDriver driver(3);
    for (const Square& anchor : kAnchors) driver.Run("click player " + SquareName(anchor));
    ASSERT_EQ(driver.CurrentGame().State.GamePhase, Phase::PlayerShot);
    // `PEEK23` prints nothing and leaves UnfairGame at 0; `peek07` sets it to 1, and `new` clears
    // it again.
    EXPECT_TRUE(driver.Run("keys PEEK23").empty());
    EXPECT_EQ(driver.CurrentGame().Players.UnfairGame, 0);
    driver.Run("keys peek07");
    EXPECT_EQ(driver.CurrentGame().Players.UnfairGame, 1);
    driver.Run("new");
    EXPECT_EQ(driver.CurrentGame().Players.UnfairGame, 0);
}

TEST(UsersCommands, BadWordsAreRefused) {
    SessionDriver driver;
    // Rows 0 and 101 and a non-number are refused, as are unknown words and dialog replies with
    // missing or unknown parts; each gets exactly one error line.
    for (const char* line : {"users row 0", "users row 101", "users row x", "users press fly",
                             "users show 1", "dialog yes", "dialog no", "dialog maybe a b"}) {
        const auto out = driver.Run(line);
        ASSERT_EQ(out.size(), 1u) << line;
        EXPECT_EQ(out[0].rfind("error: ", 0), 0u) << line;
    }
}

}  // namespace
}  // namespace marevold::testing
