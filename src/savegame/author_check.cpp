/*
 * Writes the connected user into a saved record as the saved game's author and, on load, compares
 * the stored author with the current user and the users table. CheckAuthor settles the case it can
 * on its own: an unknown author, the author already connected, or no room left. Otherwise it
 * passes on to CheckAuthorAgainstUsers, which opens the confirmation dialog in Select mode for a
 * matching user or in Add mode through OpenAddAndConnect. The Players fields AuthorPending and
 * AuthorPassword are set before the dialog opens, so the dialog can tell this confirmation from an
 * ordinary one.
 */
#include "savegame/author_check.h"

#include <algorithm>

#include "players/players_texts.h"
#include "players/scramble.h"
#include "players/users_file.h"
#include "players/users_window.h"

namespace marevold {

namespace {

constexpr std::string_view kConfirmCaption = "Подтверждение подключения пользователя";
constexpr std::string_view kAddAndConnectCaption = "Добавление и подключение пользователя";

constexpr std::string_view kAuthorIsCurrent =
    "Текущий пользователь является автором сохраненной игры. Игра загружена под его именем.";
constexpr std::string_view kAuthorRegistered =
    "Пользователь с именем автора сохраненной игры уже зарегистрирован. Необходимо ввести новые "
    "данные.";
constexpr std::string_view kAuthorNoRoom =
    "Автор сохраненной игры не может быть активирован по причине отсутствия места для его "
    "добавления.";
constexpr std::string_view kAuthorFound =
    "Пользователь с именем автора сохраненной игры обнаружен. Необходимо подтвердить данные.";
constexpr std::string_view kAuthorExists =
    "Пользователь с именем автора сохраненной игры уже существует. Необходимо ввести новые "
    "данные.";
constexpr std::string_view kAuthorToAdd =
    "Пользователь с именем автора сохраненной игры должен быть добавлен. Необходимо подтвердить "
    "данные.";

// The stored length byte is clamped to the field width before the text goes to ReadStoredText. A
// length byte of 200 on a width-20 field reads 20 characters, so a foreign record cannot read past
// the field.
std::string Plain(const StoredShortString& stored, std::size_t width) {
    const std::size_t length = std::min<std::size_t>(stored.Length, width);
    return ReadStoredText(std::string_view(stored.Chars).substr(0, length), width);
}

// The user dialog registers the author as a new user and connects him; the name field shows
// `name`, editable or not, and the dialog expects the author's password.
void OpenAddAndConnect(Game& game, const SavedGameAuthor& author, std::string_view name,
                       bool editable, std::string_view notice) {
    // Both fields are set before OpenConfirmDialog runs, and the notice is shown only after the
    // dialog is open.
    game.Players.AuthorPending = 1;
    game.Players.AuthorPassword = author.Password;
    OpenConfirmDialog(game, ConfirmMode::Add, kAddAndConnectCaption, name, editable);
    game.Ui().ShowInfo(notice);
}

// The last registered user with this name, or 0.
int LastUserNamed(const Game& game, std::string_view name) {
    // Rows are 1-based and the scan runs downward, so with duplicate names the highest row wins.
    // An empty table returns 0 at once.
    for (int row = game.Users.UserCount(); row >= 1; --row)
        if (game.Users.User(row).Name == name) return row;
    return 0;
}

// The author check with nobody connected. `replaced`: a user other than the author was
// connected until now.
void CheckAuthorAgainstUsers(Game& game, const SavedGameAuthor& author, bool replaced) {
    const int row = LastUserNamed(game, author.Name);
    // Select mode is used only when both the name and the password match. A same-named user with
    // another password falls through to the room check and then to Add mode.
    if (row != 0 && game.Users.User(row).Password == author.Password) {
        game.Players.AuthorPending = 1;
        game.Players.SelectedRow = row;
        game.Ui().UsersChanged();
        // The name field is locked: the user confirms the found account and cannot pick another.
        OpenConfirmDialog(game, ConfirmMode::Select, kConfirmCaption, author.Name, false);
        game.Ui().ShowInfo(kAuthorFound);
        return;
    }
    if (game.Users.UserCount() >= kMaxUsers) {
        // Only when another user was connected until now does the game lose its GameId. With
        // nobody connected, the id is kept.
        if (replaced) game.State.GameId = 0;
        game.Ui().ShowInfo(kAuthorNoRoom);
        return;
    }
    if (row != 0) {
        // The author's name is already taken, so the name field starts as the unknown-user text
        // and stays editable. This lets a new name be entered.
        OpenAddAndConnect(game, author, players_texts::kUnknownUser, true,
                          replaced ? kAuthorRegistered : kAuthorExists);
        return;
    }
    OpenAddAndConnect(game, author, author.Name, false, kAuthorToAdd);
}

}  // namespace

void StoreAuthor(const Game& game, SavedGame& saved) {
    // The length byte is always the full width, whatever the stored text holds. ReadAuthor's clamp
    // therefore takes the whole field back.
    saved.AuthorName = {static_cast<std::uint8_t>(kNameWidth), StoredAuthorName(game.Users)};
    saved.AuthorPassword = {static_cast<std::uint8_t>(kPasswordWidth),
                            StoredAuthorPassword(game.Users)};
}

SavedGameAuthor ReadAuthor(const SavedGame& saved) {
    return SavedGameAuthor{Plain(saved.AuthorName, kNameWidth),
                           Plain(saved.AuthorPassword, kPasswordWidth)};
}

void CheckAuthor(Game& game, const SavedGameAuthor& author) {
    // An author saved as the unknown user connects nobody and resets the game id.
    if (author.Name == players_texts::kUnknownUser) {
        ResetUserTitle(game);
        game.State.GameId = 0;
        return;
    }
    const int current = game.Users.CurrentUser;
    // A CurrentUser outside 1..UserCount counts as nobody connected.
    if (current < 1 || current > game.Users.UserCount()) {
        CheckAuthorAgainstUsers(game, author, false);
        return;
    }
    const UserRecord& user = game.Users.User(current);
    if (user.Name != author.Name) {
        ResetUserTitle(game);
        CheckAuthorAgainstUsers(game, author, true);
        return;
    }
    if (user.Password == author.Password) {
        game.Ui().ShowInfo(kAuthorIsCurrent);
        return;
    }
    // Same name but another password: the connected user is dropped before any dialog opens, and
    // the full-table case also resets GameId here.
    ResetUserTitle(game);
    if (game.Users.UserCount() >= kMaxUsers) {
        game.State.GameId = 0;
        game.Ui().ShowInfo(kAuthorNoRoom);
        return;
    }
    OpenAddAndConnect(game, author, players_texts::kUnknownUser, true, kAuthorRegistered);
}

}  // namespace marevold
