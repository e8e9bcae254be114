// The saved game's author: stored as the users file stores names, and checked on loading
// against the registered users, one row of the check's table per case.
#include "savegame/author_check.h"

#include <gtest/gtest.h>

#include "core/computer_placement.h"
#include "core/temp_dir.h"
#include "players/players_texts.h"
#include "players/scramble.h"
#include "players/users_window.h"
#include "savegame/saved_game.h"
#include "savegame_fixture.h"
#include "support/recording_frontend.h"

namespace marevold::testing {
namespace {

// The two dialog prefixes as the recording frontend writes them: "confirm", the dialog's number,
// its title, then the name shown and whether it can be edited. Number 3 is the add dialog and
// number 1 the confirm dialog, and the checks below tell them apart by that prefix alone.
constexpr const char* kAdd = "confirm 3 Добавление и подключение пользователя | ";
constexpr const char* kConfirm = "confirm 1 Подтверждение подключения пользователя | ";
// Only the row where the connected user wrote the game expects this notice, and it comes with no
// dialog.
constexpr const char* kIsCurrent =
    "info: Текущий пользователь является автором сохраненной игры. Игра загружена под его "
    "именем.";
constexpr const char* kRegistered =
    "info: Пользователь с именем автора сохраненной игры уже зарегистрирован. Необходимо ввести "
    "новые данные.";
// Each row with a full users list whose author would need a new entry expects this notice alone,
// with no dialog before it.
constexpr const char* kNoRoom =
    "info: Автор сохраненной игры не может быть активирован по причине отсутствия места для его "
    "добавления.";
constexpr const char* kFound =
    "info: Пользователь с именем автора сохраненной игры обнаружен. Необходимо подтвердить "
    "данные.";
constexpr const char* kExists =
    "info: Пользователь с именем автора сохраненной игры уже существует. Необходимо ввести новые "
    "данные.";
constexpr const char* kToAdd =
    "info: Пользователь с именем автора сохраненной игры должен быть добавлен. Необходимо "
    "подтвердить данные.";

// One row of the check's table: the users and the connection before the load, the author as the
// saved game stores it, and everything the check must leave behind.
struct Case {
    const char* what;
    // Users are numbered from 1 in the order below (Ivan 1, Olga 2), and 0 means nobody is
    // connected.
    int current;    // the connected user before the load
    bool full;      // 100 users registered
    bool twoIvans;  // a second "Ivan" (password "other") as the last user
    const char* name;
    const char* password;
    std::vector<std::string> shown;  // dialogs and notices, in order
    // Every row expects 0 except the one where the connected user is the author; all the other
    // outcomes disconnect the user or leave nobody connected.
    int currentAfter;
    // When false, the check clears the game id to 0. That happens for the unknown author and when
    // there is no room while a user was connected. With nobody connected and no room, the id is
    // kept.
    bool gameIdKept;
    // The row is 1 everywhere except the case that finds Olga, the second user, registered.
    int selectedRow;  // the users list's row afterwards
};

TEST(AuthorCheckTest, EveryRowOfTheTable) {
    // When the author's name clashes with a registered user, the add dialog offers this
    // placeholder as an editable name. A free name is offered as it is, fixed.
    const std::string unknown(players_texts::kUnknownUser);
    const Case cases[] = {
        {"nobody wrote it", 1, false, false, "Неизвестный", "", {}, 0, false, 1},
        {"the connected user wrote it", 1, false, false, "Ivan", "pass1", {kIsCurrent}, 1, true, 1},
        {"his name, another password",
         1,
         false,
         false,
         "Ivan",
         "wrong",
         {kAdd + unknown + " | editable", kRegistered},
         0,
         true,
         1},
        {"his name, another password, no room",
         1,
         true,
         false,
         "Ivan",
         "wrong",
         {kNoRoom},
         0,
         false,
         1},
        {"another registered user",
         2,
         false,
         false,
         "Ivan",
         "pass1",
         {kConfirm + std::string("Ivan | fixed"), kFound},
         0,
         true,
         1},
        {"another user's name, another password",
         2,
         false,
         false,
         "Ivan",
         "wrong",
         {kAdd + unknown + " | editable", kRegistered},
         0,
         true,
         1},
        {"an unknown author replaces the user",
         2,
         false,
         false,
         "Petr",
         "secret",
         {kAdd + std::string("Petr | fixed"), kToAdd},
         0,
         true,
         1},
        {"an unknown author replaces the user, no room",
         2,
         true,
         false,
         "Petr",
         "secret",
         {kNoRoom},
         0,
         false,
         1},
        {"nobody connected, the author registered",
         0,
         false,
         false,
         "Olga",
         "pass2",
         {kConfirm + std::string("Olga | fixed"), kFound},
         0,
         true,
         2},
        {"the last user of that name counts",
         0,
         false,
         true,
         "Ivan",
         "pass1",
         {kAdd + unknown + " | editable", kExists},
         0,
         true,
         1},
        {"nobody connected, another password",
         0,
         false,
         false,
         "Ivan",
         "wrong",
         {kAdd + unknown + " | editable", kExists},
         0,
         true,
         1},
        {"nobody connected, a new author",
         0,
         false,
         false,
         "Petr",
         "secret",
         {kAdd + std::string("Petr | fixed"), kToAdd},
         0,
         true,
         1},
        {"nobody connected, a new author, no room",
         0,
         true,
         false,
         "Petr",
         "secret",
         {kNoRoom},
         0,
         true,
         1},
    };
    // Each row gets a fresh folder, frontend and game, so nothing one row stores or shows can
    // reach the next.
    for (const Case& c : cases) {
        TempDir dir;
        RecordingFrontend ui;
        Game game(ui, dir.Path(), 3u);
        // The rows' names and passwords refer to these two users: Ivan with "pass1" and Olga with
        // "pass2".
        game.Users.Users = {NewUser("Ivan", "pass1"), NewUser("Olga", "pass2")};
        // With this third user, Ivan/"pass1" matches the first Ivan. The check goes by the last
        // Ivan, whose password differs, so the row expects the clash notice and not the confirm
        // dialog.
        if (c.twoIvans) game.Users.Users.push_back(NewUser("Ivan", "other"));
        // This pads the list up to kMaxUsers with names taken from the count, so each is new. With
        // two users already in the list, the first one added is "User2".
        while (c.full && game.Users.UserCount() < kMaxUsers)
            game.Users.Users.push_back(
                NewUser("User" + std::to_string(game.Users.UserCount()), "pass"));
        game.Users.CurrentUser = c.current;
        // Any value other than 0 would do here: it shows whether the check keeps the id or clears
        // it.
        game.State.GameId = 777;

        CheckAuthor(game, SavedGameAuthor{c.name, c.password});

        // Only dialogs and notices are compared. Draws, captions and log lines are left out of the
        // table.
        std::vector<std::string> shown;
        for (const std::string& event : ui.Events)
            if (event.rfind("confirm ", 0) == 0 || event.rfind("info: ", 0) == 0)
                shown.push_back(event);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(game.Users.CurrentUser, c.currentAfter) << c.what;
        EXPECT_EQ(game.State.GameId, c.gameIdKept ? 777 : 0) << c.what;
        EXPECT_EQ(game.Players.SelectedRow, c.selectedRow) << c.what;
        // A dialog was opened exactly when the first thing shown is a confirm. The check must then
        // leave the author pending and the dialog open; otherwise it must leave neither.
        const bool dialog = !shown.empty() && shown.front().rfind("confirm ", 0) == 0;
        EXPECT_EQ(game.Players.AuthorPending, dialog ? 1 : 0) << c.what;
        EXPECT_EQ(game.Players.DialogOpen, dialog) << c.what;
        // The add dialog keeps the saved password, so that confirming it can register the author
        // with that password.
        if (dialog && shown.front().rfind("confirm 3", 0) == 0) {
            EXPECT_EQ(game.Players.AuthorPassword, c.password) << c.what;
        }
        // When a connected user was disconnected, the window caption ends as the bare program
        // title.
        if (c.currentAfter == 0 && c.current != 0) {
            EXPECT_EQ(ui.Captions.back(), "Marevold PRO 2.0 for Windows") << c.what;
        }
    }
}

TEST(AuthorCheckTest, TheAuthorIsStoredAsTheUsersFileStoresNames) {
    TempDir dir;
    RecordingFrontend ui;
    Game game(ui, dir.Path(), 3u);
    SavedGame saved;
    // With the fresh game's users, the stored author is the placeholder name with "####".
    // StoreText pads each to its field width, 20 for the name and 10 for the password.
    StoreAuthor(game, saved);
    EXPECT_EQ(saved.AuthorName, (StoredShortString{20, StoreText("Неизвестный", 20)}));
    EXPECT_EQ(saved.AuthorPassword, (StoredShortString{10, StoreText("####", 10)}));
    EXPECT_EQ(ReadAuthor(saved).Name, "Неизвестный");

    // User 2 has a Cyrillic name and password, so the round trip through the record's bytes is
    // tested on characters outside ASCII.
    game.Users.Users = {NewUser("Ivan", "pass1"), NewUser("Ежик20", "тайна")};
    game.Users.CurrentUser = 2;
    StoreAuthor(game, saved);
    const auto back = ParseSavedGameRecord(SavedGameRecord(saved));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(ReadAuthor(*back).Name, "Ежик20");
    EXPECT_EQ(ReadAuthor(*back).Password, "тайна");

    // A length byte beyond the field reads no further than the field.
    std::vector<std::uint8_t> record = SavedGameRecord(saved);
    // These bytes are the name's length (1693) and the password's length (1714). Both values here
    // are larger than their fields of 20 and 10.
    record[1693] = 255;
    record[1714] = 200;
    EXPECT_EQ(ReadAuthor(*ParseSavedGameRecord(record)).Name, "Ежик20");
    // A shorter one reads only its characters.
    record[1693] = 3;
    // A length of 3 reads the first three stored bytes, which are one character each, so the name
    // comes back as "Ежи".
    EXPECT_EQ(ReadAuthor(*ParseSavedGameRecord(record)).Name, "Ежи");
}

// The author's dialog stays open while the load goes on: the report follows it in the log.
TEST(AuthorCheckTest, TheLoadGoesOnWhileTheAuthorsDialogIsShown) {
    TempDir dir;
    RecordingFrontend ui;
    Game game(ui, dir.Path(), 3u);
    // A pause of 0 keeps the load from waiting between its steps.
    game.Settings.PauseLength = 0;
    game.Users.Users = {NewUser("Ivan", "pass1")};
    game.Users.CurrentUser = 1;
    InitNewGame(game, false);
    PlaceFleetAtRandom(game, Side::Player);
    EndOfPlacement(game);
    SavedGameNames names;
    SaveGame(game, names);

    // Disconnecting before the load makes the saved author, Ivan, a registered user who is not
    // connected. That is the row that opens the confirm dialog.
    game.Users.CurrentUser = 0;
    ui.Events.clear();
    LoadGame(game, names);
    // This gives the index of the first event with the prefix, or the number of events when none
    // has it. So the last check also proves that the field report was logged.
    const auto at = [&](const std::string& prefix) {
        return std::find_if(ui.Events.begin(), ui.Events.end(),
                            [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }) -
               ui.Events.begin();
    };
    // The chain puts the events in order: the log's first entry, the author's dialog, its notice,
    // the redraw and then the report of the fields.
    EXPECT_LT(at("log: ["), at(kConfirm));
    EXPECT_LT(at(kConfirm), at("info: Пользователь"));
    EXPECT_LT(at("info: Пользователь"), at("draw "));
    EXPECT_LT(at("draw "), at("log: П О Л Е"));
    EXPECT_LT(at("log: П О Л Е"), static_cast<long>(ui.Events.size()));
    // The dialog is still open after the load has finished.
    EXPECT_TRUE(game.Players.DialogOpen);
}

}  // namespace
}  // namespace marevold::testing
