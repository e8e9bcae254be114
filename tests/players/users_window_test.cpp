// The users window's buttons with their refusals in order, the confirmation dialog's input
// checks and its four modes, the grid's texts, and the saved game's author added and connected.
#include "players/users_window.h"

#include <gtest/gtest.h>

#include "players/players_fixture.h"
#include "players/players_texts.h"
#include "players/users_file.h"

namespace marevold {
namespace {

namespace pt = players_texts;
using testing::PlayersFixture;

enum class Button { Select, Disconnect, Add, Delete };

// Maps the table's button values to the four press handlers.
void Press(Game& game, Button button) {
    switch (button) {
        case Button::Select:
            PressSelect(game);
            break;
        case Button::Disconnect:
            PressDisconnect(game);
            break;
        case Button::Add:
            PressAdd(game);
            break;
        case Button::Delete:
            PressDelete(game);
            break;
    }
}

TEST(UsersWindow, ButtonsRefuseWithTheFirstFailingCondition) {
    // Select checks for users, then the row, then the phase, then that nobody is connected;
    // Disconnect checks that someone is connected, then the phase; Add refuses at 100 users;
    // Delete checks for users, then the row, then that the row is not the connected user's.
    const struct {
        Button button;
        int users;
        int selected;
        Phase phase;
        int current;
        std::string_view refusal;  // empty: the dialog opens
    } cases[] = {
        {Button::Select, 0, 1, Phase::GiveUpShip, 1, pt::kSelectNoUsers},
        {Button::Select, 2, 3, Phase::GiveUpShip, 1, pt::kSelectNoRow},
        {Button::Select, 2, 1, Phase::GiveUpShip, 1, pt::kSelectPhase},
        {Button::Select, 2, 1, Phase::Over, 1, pt::kSelectConnected},
        {Button::Select, 2, 2, Phase::Over, 0, {}},
        {Button::Select, 2, 2, Phase::Placement, 0, {}},
        {Button::Disconnect, 2, 1, Phase::PlayerShot, 0, pt::kDisconnectNobody},
        {Button::Disconnect, 2, 1, Phase::PlayerShot, 1, pt::kDisconnectPhase},
        {Button::Disconnect, 2, 1, Phase::Placement, 2, {}},
        {Button::Add, 100, 1, Phase::PlayerShot, 0, pt::kAddNoRoom},
        {Button::Add, 99, 1, Phase::PlayerShot, 0, {}},
        {Button::Delete, 0, 1, Phase::Placement, 0, pt::kDeleteNoUsers},
        {Button::Delete, 2, 5, Phase::Placement, 1, pt::kDeleteNoRow},
        {Button::Delete, 2, 1, Phase::Placement, 1, pt::kDeleteConnected},
        {Button::Delete, 2, 2, Phase::RadarChoice, 1, {}},
    };
    // Each case sets just enough to reach one condition; where several fail, as with no users in a
    // battle phase, only the first is reported.
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(int(c.button)) + ", " + std::to_string(c.users) +
                     " users, row " + std::to_string(c.selected) + ", phase " +
                     std::to_string(int(c.phase)) + ", connected " + std::to_string(c.current));
        PlayersFixture f;
        for (int k = 0; k < c.users; ++k) f.AddUsers({"U" + std::to_string(k + 1)});
        f.game.Players.SelectedRow = c.selected;
        f.game.State.GamePhase = c.phase;
        // With no users nobody can be connected, so the case's connected user is ignored.
        f.game.Users.CurrentUser = c.users > 0 ? c.current : 0;
        Press(f.game, c.button);
        // A passing press opens the dialog and shows no notice; a refusal shows exactly one notice
        // and leaves the dialog closed.
        if (c.refusal.empty()) {
            EXPECT_TRUE(f.game.Players.DialogOpen) << int(c.button) << " " << c.users;
            EXPECT_TRUE(f.ui.Infos.empty());
        } else {
            EXPECT_FALSE(f.game.Players.DialogOpen);
            EXPECT_EQ(f.ui.Infos, std::vector<std::string>{std::string(c.refusal)})
                << int(c.button) << " " << c.users;
        }
    }
}

TEST(ConfirmDialog, InputChecksInOrder) {
    const struct {
        std::string_view name;
        std::string_view password;
        std::string_view refusal;
    } cases[] = {
        {"Nemo-1", "ab", pt::kBadNameChars},
        {"Nemo 1", "abcd", pt::kBadNameChars},
        {"Nemo", "ab cd", pt::kBadPasswordChars},
        {"", "ab", pt::kNoName},
        {"Nemo", "abc", pt::kShortPassword},
        {"Неизвестный", "abcd", pt::kReservedName},
        {"неизвестный", "abcd", {}},
        {"Ежик2003", "Пароль", {}},
        {"Ёжик", "abcd", pt::kBadNameChars},  // Ё lies outside the codes 192..255
    };
    // Name characters are checked first, then password characters, then an empty name, then a
    // password under four characters; the reserved name is refused only in its exact case, and
    // Cyrillic letters and digits pass.
    for (const auto& c : cases)
        EXPECT_EQ(CheckUserInput(c.name, c.password), c.refusal) << c.name << " / " << c.password;
}

TEST(ConfirmDialog, AddSelectDisconnectAndTheWrongPassword) {
    PlayersFixture f;
    f.game.State.GamePhase = Phase::Placement;
    PressAdd(f.game);
    // The Add dialog opens with the unknown user's name in an editable name field.
    ASSERT_EQ(f.ui.Events.back(), "confirm 3 Добавление пользователя | Неизвестный | editable");
    ConfirmYes(f.game, "Nemo", "nautilus1234");  // the password field holds 10 characters
    ASSERT_EQ(f.game.Users.UserCount(), 1);
    // Only the first ten characters of the password are kept.
    EXPECT_EQ(f.game.Users.User(1).Password, "nautilus12");
    EXPECT_EQ(f.game.Users.User(1).Rank, "Матрос");
    EXPECT_EQ(f.game.Users.User(1).NewUserMark, 1);
    EXPECT_EQ(f.ui.Waves, std::vector<Wave>{Wave::UserAdded});
    EXPECT_FALSE(std::filesystem::exists(f.UsersFile()));  // written at the next save

    PressAdd(f.game);
    // Adding a second user with an existing name is refused, and ConfirmNo closes the dialog.
    ConfirmYes(f.game, "Nemo", "other");
    EXPECT_EQ(f.ui.Infos.back(), pt::kNameTaken);
    ConfirmNo(f.game);

    f.game.Players.SelectedRow = 1;
    PressSelect(f.game);
    ConfirmYes(f.game, "Nemo", "Nautilus12");  // case counts
    EXPECT_EQ(f.ui.Infos.back(), pt::kWrongPassword);
    // A wrong password leaves nobody connected.
    EXPECT_EQ(f.game.Users.CurrentUser, 0);
    ConfirmYes(f.game, "Nemo", "nautilus12");
    EXPECT_EQ(f.game.Users.CurrentUser, 1);
    EXPECT_EQ(UsersStatusLine(f.game.Users), "Текущий пользователь  -  Nemo");
    // Connecting puts the user's name in both the status line and the caption.
    EXPECT_EQ(f.ui.Captions.back(), "Marevold PRO 2.0 for Windows - Nemo");
    EXPECT_EQ(f.ui.Waves.back(), Wave::UserConnected);
    // The selection opened an identifier and saved the file.
    ASSERT_EQ(f.game.Users.User(1).OpenGameIds.size(), 1u);
    EXPECT_EQ(f.game.Users.User(1).OpenGameIds[0], f.game.State.GameId);
    EXPECT_TRUE(std::filesystem::exists(f.UsersFile()));

    PressDisconnect(f.game);
    ConfirmYes(f.game, "Nemo", "abc");  // too short, refused before the comparison
    EXPECT_EQ(f.ui.Infos.back(), pt::kShortPassword);
    ConfirmYes(f.game, "Nemo", "nautilus12");
    EXPECT_EQ(f.game.Users.CurrentUser, 0);
    // Disconnecting forgets the game identifier that was opened at the selection.
    EXPECT_EQ(f.game.State.GameId, 0);
    EXPECT_EQ(f.ui.Captions.back(), "Marevold PRO 2.0 for Windows");
    EXPECT_EQ(UsersStatusLine(f.game.Users), "Текущий пользователь  -  Неизвестный");
    EXPECT_EQ(f.ui.Waves.back(), Wave::UserDisconnected);
}

TEST(ConfirmDialog, DeletingARowAboveTheConnectedUserKeepsHimConnected) {
    PlayersFixture f;
    f.AddUsers({"U1", "U2", "U3", "U4", "U5"});
    f.game.Users.User(5).OpenGameIds = {55};
    f.game.Users.CurrentUser = 5;
    f.game.Players.SelectedRow = 2;
    PressDelete(f.game);
    // Deleting asks for the deleted row's name and password; AddUsers gave row 2 the password
    // pass2.
    ConfirmYes(f.game, "U2", "pass2");
    EXPECT_EQ(f.game.Users.UserCount(), 4);
    // Rows below the deleted one move up by one, so the connected user moves from 5 to 4 with his
    // open identifiers.
    EXPECT_EQ(f.game.Users.CurrentUser, 4);
    EXPECT_EQ(f.game.Users.User(4).Name, "U5");
    EXPECT_EQ(f.game.Users.User(4).OpenGameIds, std::vector<std::uint16_t>{55});
    // Deletion plays only its own wave.
    EXPECT_EQ(f.ui.Waves, std::vector<Wave>{Wave::UserDeleted});
}

TEST(ConfirmDialog, SavedGameAuthorIsAddedAndConnected) {
    const struct {
        std::uint16_t gameId;
        std::vector<std::uint16_t> ids;
    } cases[] = {{321, {321}}, {0, {}}};  // a game saved after its end has no identifier
    for (const auto& c : cases) {
        SCOPED_TRACE("game identifier " + std::to_string(c.gameId));
        PlayersFixture f;
        f.AddUsers({"Other"});
        // The game's identifier is set before the dialog, so the new author can be given it.
        f.game.State.GameId = c.gameId;
        f.game.Players.AuthorPending = 1;
        f.game.Players.AuthorPassword = "secret";
        // The author's path opens the Add mode directly, with the author's name filled in.
        OpenConfirmDialog(f.game, ConfirmMode::Add, "Добавление и подключение пользователя",
                          "Author", false);
        // A password other than the saved game's author password is refused with its own notice.
        ConfirmYes(f.game, "Author", "wrong1");
        EXPECT_EQ(f.ui.Infos.back(), pt::kWrongAuthorPassword);
        ConfirmYes(f.game, "Author", "secret");
        EXPECT_EQ(f.game.Users.CurrentUser, 2);
        EXPECT_EQ(f.game.Players.SelectedRow, 2);
        EXPECT_EQ(f.game.Players.AuthorPending, 0);
        EXPECT_TRUE(f.game.Players.AuthorPassword.empty());
        // The new user gets the game's identifier only when it is not 0, and GameId itself is left
        // unchanged.
        EXPECT_EQ(f.game.Users.User(2).OpenGameIds, c.ids);
        EXPECT_EQ(f.game.State.GameId, c.gameId);
        LoadUsers(f.game);  // saved at once
        EXPECT_EQ(f.game.Users.UserCount(), 2);
    }
}

TEST(UsersGrid, CellsWidthsAndStatus) {
    PlayersFixture f;
    UsersGrid empty = FillUsersGrid(f.game.Users);
    // The grid always has a header row and 100 user rows, numbered down the first column, even
    // with no users.
    EXPECT_EQ(empty.Cells.size(), 101u);
    EXPECT_EQ(empty.Cells[0][8], "Звание");
    EXPECT_EQ(empty.Cells[100][0], "100");
    EXPECT_EQ(empty.Cells[1][1], "");
    // These are the column widths of the empty grid.
    EXPECT_EQ(empty.Widths, (std::array<int, 9>{64, 240, 180, 180, 180, 220, 140, 220, 240}));

    f.AddUsers({"Капитан Немо Долгий", "B"});
    UserRecord& user = f.game.Users.User(1);
    user.Wins = 3;
    user.Games = 5;
    user.Rating = 61.5f;
    user.ShellsSaved = 1234567;
    user.ShellsPossible = 12345678;
    f.game.Users.CurrentUser = 2;
    const UsersGrid grid = FillUsersGrid(f.game.Users);
    // Each text starts with a blank; wins, destroyed, kept and shells are shown with their totals
    // in brackets, and the rating with three decimals.
    EXPECT_EQ(grid.Cells[1],
              (std::array<std::string, 9>{"1", " Капитан Немо Долгий", " 3 (5)", " 0 (0)", " 0 (0)",
                                          " 1234567 (12345678)", " 61.500", " 0", " Матрос"}));
    // At 12 units per character the name's 20 characters give 240, the same as the empty grid's
    // width.
    EXPECT_EQ(grid.Widths[1], 12 * 20);  // the blank and 19 letters
    EXPECT_EQ(grid.Widths[2], 125);
    // " 1234567 (12345678)" is 19 characters, so the column widens from 220 to 228.
    EXPECT_EQ(grid.Widths[5], 12 * 19);
    EXPECT_EQ(grid.Status, "Текущий пользователь  -  B");
    // Rows beyond the two users stay empty.
    EXPECT_EQ(grid.Cells[3][1], "");
}

}  // namespace
}  // namespace marevold
