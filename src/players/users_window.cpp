/*
 * Drives the users window: builds the grid text and column widths from the table, and turns button
 * presses into confirm dialogs. Each Press function checks its conditions, then either opens the
 * dialog through OpenConfirmDialog, which records the mode and the selected row, or shows a notice
 * naming the first condition that failed. ConfirmYes trims the typed name and password to the
 * field widths, checks them, and sends them by Players.Confirm to a Confirm helper. Each helper
 * checks the password against the row captured when the dialog opened, or against the connected
 * user. Players.AuthorPending and AuthorPassword carry a loaded game's author into the select or
 * add step.
 */
#include "players/users_window.h"

#include <algorithm>
#include <cstdio>

#include "core/text_codec.h"
#include "players/players_texts.h"
#include "players/scramble.h"
#include "players/users_file.h"

namespace marevold {

namespace pt = players_texts;

namespace {

constexpr std::array<std::string_view, kUsersGridColumns> kHeaders = {"№ п/п",
                                                                      "Имя (ник, логин)",
                                                                      "Побед (игр всего)",
                                                                      "С/о уничтожено (всего)",
                                                                      "С/о сохранено (всего)",
                                                                      "Б/п сэкономлено (всего)",
                                                                      "Рейтинг (%)",
                                                                      "Баллы",
                                                                      "Звание"};

// A filled column is 12 pixels wide for each character of its longest cell, but never narrower
// than its minimum.
constexpr int kPixelsPerChar = 12;
constexpr int kRowNumberWidth = 64;
constexpr int kRankColumnWidth = 240;
// Columns 1..7: the smallest width, and the width while nobody is registered.
constexpr std::array<int, 8> kMinimumWidths = {0, 120, 125, 155, 150, 170, 90, 60};
constexpr std::array<int, 8> kEmptyWidths = {0, 240, 180, 180, 180, 220, 140, 220};

constexpr int kMinPasswordLength = 4;

// For example, 3 and 7 give " 3 (7)".
std::string Pair(long long value, long long total) {
    return " " + std::to_string(value) + " (" + std::to_string(total) + ")";
}

// Three decimals, so 66.6667 shows as " 66.667".
std::string RatingText(float rating) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(rating));
    return " " + std::string(text);
}

// Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10.
int CharacterCount(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Checked on the CP1251 form: ASCII digits and Latin letters, plus bytes 192 and up, which CP1251
// uses for Cyrillic letters.
bool AllowedInputChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 192;
}

bool AllAllowed(std::string_view utf8) {
    const std::string cp = Utf8ToCp1251(utf8);
    return std::all_of(cp.begin(), cp.end(),
                       [](char c) { return AllowedInputChar(static_cast<unsigned char>(c)); });
}

// What an edit field of `limit` characters would hold.
std::string LimitChars(std::string_view utf8, int limit) {
    // Moves by whole UTF-8 characters and stops before the character past the limit, so no
    // character is ever split.
    std::size_t end = 0;
    int chars = 0;
    while (end < utf8.size()) {
        std::size_t next = end + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        if (++chars > limit) break;
        end = next;
    }
    return std::string(utf8.substr(0, end));
}

bool IsUserRow(const Game& game, int row) {
    return row >= 1 && row <= game.Users.UserCount();
}

// Users can connect only during placement or after a game is over.
bool PhaseAllowsConnecting(const Game& game) {
    return game.State.GamePhase == Phase::Placement || game.State.GamePhase == Phase::Over;
}

void HideConfirmDialog(Game& game) {
    game.Players.DialogOpen = false;
    game.Players.Confirm = ConfirmMode::None;
    game.Ui().CloseConfirmDialog();
}

// Uses the row captured when the dialog opened, not the current selection. A wrong password leaves
// the dialog open.
void ConfirmSelect(Game& game, std::string_view password) {
    const int row = game.Players.ConfirmRow;
    if (!IsUserRow(game, row) || game.Users.User(row).Password != password) {
        game.Ui().ShowInfo(pt::kWrongPassword);
        return;
    }
    game.Players.SelectedRow = row;
    ConnectUser(game, row);
    HideConfirmDialog(game);
    game.Ui().PlayWave(Wave::UserConnected);
    // A fresh game gets a new identifier; a loaded game keeps the one it was saved with.
    if (game.Players.AuthorPending == 0)
        RegisterGameId(game);
    else
        game.Players.AuthorPending = 0;  // the loaded game keeps its identifier
    game.Players.AuthorPassword.clear();
}

void ConfirmDisconnect(Game& game, std::string_view password) {
    const int row = game.Users.CurrentUser;
    if (!IsUserRow(game, row) || game.Users.User(row).Password != password) {
        game.Ui().ShowInfo(pt::kWrongPassword);
        return;
    }
    ResetUserTitle(game);
    HideConfirmDialog(game);
    game.Ui().PlayWave(Wave::UserDisconnected);
    // After a disconnect the game has no identifier, so it cannot count for anyone.
    game.State.GameId = 0;
}

void ConfirmAdd(Game& game, std::string_view name, std::string_view password) {
    // Names are compared byte for byte, so any difference in case makes a different name.
    for (const UserRecord& user : game.Users.Users) {
        if (user.Name == name) {
            game.Ui().ShowInfo(pt::kNameTaken);
            return;
        }
    }
    // When a loaded game's author is pending, the new user must type that author's password.
    if (!game.Players.AuthorPassword.empty() && game.Players.AuthorPassword != password) {
        game.Ui().ShowInfo(pt::kWrongAuthorPassword);
        return;
    }
    if (game.Users.UserCount() >= kMaxUsers) return;  // the add button refused it already
    game.Players.AuthorPassword.clear();
    // A new user goes at the end of the table, whatever the order by points.
    game.Users.Users.push_back(NewUser(name, password));
    HideConfirmDialog(game);
    game.Ui().UsersChanged();
    game.Ui().PlayWave(Wave::UserAdded);
    if (game.Players.AuthorPending == 1) {
        game.Players.AuthorPending = 0;
        const int row = game.Users.UserCount();
        game.Players.SelectedRow = row;
        ConnectUser(game, row);
        // The saved game's identifier becomes the new user's first open one; a game that had
        // none (saved after it ended) gives nothing to store.
        auto& ids = game.Users.User(row).OpenGameIds;
        const std::uint16_t id = game.State.GameId;
        // The identifier goes in at the front unless it is already first.
        if (id != 0 && (ids.empty() || ids.front() != id)) ids.insert(ids.begin(), id);
        // The file is saved here only on the pending path.
        SaveUsers(game);
    }
}

void ConfirmDelete(Game& game, std::string_view password) {
    const int row = game.Players.ConfirmRow;
    if (!IsUserRow(game, row) || game.Users.User(row).Password != password) {
        game.Ui().ShowInfo(pt::kWrongPassword);
        return;
    }
    game.Ui().PlayWave(Wave::UserDeleted);
    // PressDelete refuses the connected row. Deleting a row above it shifts CurrentUser down so it
    // still names the same user.
    game.Users.Users.erase(game.Users.Users.begin() + (row - 1));
    if (row < game.Users.CurrentUser) --game.Users.CurrentUser;
    HideConfirmDialog(game);
    game.Ui().UsersChanged();
}

}  // namespace

// The counters keep their defaults, the rank gets the starting title, and NewUserMark is set to 1.
UserRecord NewUser(std::string_view name, std::string_view password) {
    UserRecord user;
    user.Name = std::string(name);
    user.Password = std::string(password);
    user.Rank = std::string(pt::kNewUserRank);
    user.NewUserMark = 1;
    return user;
}

std::string UsersStatusLine(const UsersTable& table) {
    const std::string_view name = table.CurrentUser >= 1 && table.CurrentUser <= table.UserCount()
                                      ? std::string_view(table.User(table.CurrentUser).Name)
                                      : pt::kUnknownUser;
    return std::string(pt::kCurrentUserPrefix) + std::string(name);
}

std::string MainCaption(const UsersTable& table) {
    if (table.CurrentUser < 1 || table.CurrentUser > table.UserCount())
        return std::string(pt::kMainCaption);
    return std::string(pt::kMainCaption) + std::string(pt::kCaptionSeparator) +
           table.User(table.CurrentUser).Name;
}

// Row numbers fill every grid row, even empty ones. Users past the last grid row are not shown.
UsersGrid FillUsersGrid(const UsersTable& table) {
    UsersGrid grid;
    grid.Cells.resize(kUsersGridRows);
    for (std::size_t c = 0; c < kHeaders.size(); ++c) grid.Cells[0][c] = std::string(kHeaders[c]);
    for (int row = 1; row < kUsersGridRows; ++row)
        grid.Cells[static_cast<std::size_t>(row)][0] = std::to_string(row);
    for (int k = 1; k <= table.UserCount() && k < kUsersGridRows; ++k) {
        const UserRecord& user = table.User(k);
        auto& cells = grid.Cells[static_cast<std::size_t>(k)];
        cells[1] = " " + user.Name;
        cells[2] = Pair(user.Wins, user.Games);
        cells[3] = Pair(user.Destroyed, user.DestroyedPossible);
        cells[4] = Pair(user.Kept, user.KeptPossible);
        cells[5] = Pair(user.ShellsSaved, user.ShellsPossible);
        cells[6] = RatingText(user.Rating);
        cells[7] = " " + std::to_string(user.Points);
        cells[8] = " " + user.Rank;
    }
    grid.Widths[0] = kRowNumberWidth;
    grid.Widths[8] = kRankColumnWidth;
    // With no users, each column takes its fixed empty width. For example, a longest cell of 15
    // characters in column 3 gives max(155, 180) = 180.
    for (std::size_t c = 1; c <= 7; ++c) {
        if (table.UserCount() == 0) {
            grid.Widths[c] = kEmptyWidths[c];
            continue;
        }
        int longest = 0;
        for (int k = 1; k <= table.UserCount() && k < kUsersGridRows; ++k)
            longest = std::max(longest, CharacterCount(grid.Cells[static_cast<std::size_t>(k)][c]));
        grid.Widths[c] = std::max(kMinimumWidths[c], kPixelsPerChar * longest);
    }
    grid.Status = UsersStatusLine(table);
    return grid;
}

// Select needs a row, an allowed phase and nobody connected. The else-branches report which check
// failed.
void PressSelect(Game& game) {
    const int row = game.Players.SelectedRow;
    if (game.Users.UserCount() > 0 && IsUserRow(game, row) && PhaseAllowsConnecting(game) &&
        game.Users.CurrentUser == 0) {
        OpenConfirmDialog(game, ConfirmMode::Select, pt::kSelectCaption, game.Users.User(row).Name,
                          false);
    } else if (game.Users.UserCount() == 0) {
        game.Ui().ShowInfo(pt::kSelectNoUsers);
    } else if (!IsUserRow(game, row)) {
        game.Ui().ShowInfo(pt::kSelectNoRow);
    } else if (!PhaseAllowsConnecting(game)) {
        game.Ui().ShowInfo(pt::kSelectPhase);
    } else {
        game.Ui().ShowInfo(pt::kSelectConnected);
    }
}

void PressDisconnect(Game& game) {
    const int current = game.Users.CurrentUser;
    if (IsUserRow(game, current) && PhaseAllowsConnecting(game)) {
        OpenConfirmDialog(game, ConfirmMode::Disconnect, pt::kDisconnectCaption,
                          game.Users.User(current).Name, false);
    } else if (!IsUserRow(game, current)) {
        game.Ui().ShowInfo(pt::kDisconnectNobody);
    } else {
        game.Ui().ShowInfo(pt::kDisconnectPhase);
    }
}

// The name field is editable and starts with the unknown-user text, which CheckUserInput refuses
// as a name.
void PressAdd(Game& game) {
    if (game.Users.UserCount() >= kMaxUsers) {
        game.Ui().ShowInfo(pt::kAddNoRoom);
        return;
    }
    OpenConfirmDialog(game, ConfirmMode::Add, pt::kAddCaption, pt::kUnknownUser, true);
}

void PressDelete(Game& game) {
    const int row = game.Players.SelectedRow;
    if (IsUserRow(game, row) && row != game.Users.CurrentUser) {
        OpenConfirmDialog(game, ConfirmMode::Delete, pt::kDeleteCaption, game.Users.User(row).Name,
                          false);
    } else if (game.Users.UserCount() == 0) {
        game.Ui().ShowInfo(pt::kDeleteNoUsers);
    } else if (!IsUserRow(game, row)) {
        game.Ui().ShowInfo(pt::kDeleteNoRow);
    } else {
        game.Ui().ShowInfo(pt::kDeleteConnected);
    }
}

void PressExit(Game& game) {
    SaveUsers(game);
}

// A double click on the connected row offers to disconnect; any other row offers to select.
void DoubleClickUserRow(Game& game, int row) {
    game.Players.SelectedRow = row;
    if (IsUserRow(game, row) && row == game.Users.CurrentUser)
        PressDisconnect(game);
    else
        PressSelect(game);
}

void OpenConfirmDialog(Game& game, ConfirmMode mode, std::string_view caption,
                       std::string_view name, bool nameEditable) {
    game.Players.Confirm = mode;
    // The target row is fixed now, so changing the selection while the dialog is open does not
    // change the record the confirm acts on.
    game.Players.ConfirmRow = game.Players.SelectedRow;
    game.Players.DialogOpen = true;
    game.Ui().OpenConfirmDialog(
        ConfirmRequest{mode, std::string(caption), std::string(name), nameEditable});
}

// The checks run in a fixed order and return the first refusal; an empty view means the input is
// accepted. Every mode checks the name, including modes where it is only shown.
std::string_view CheckUserInput(std::string_view name, std::string_view password) {
    if (!AllAllowed(name)) return pt::kBadNameChars;
    if (!AllAllowed(password)) return pt::kBadPasswordChars;
    if (name.empty()) return pt::kNoName;
    if (CharacterCount(password) < kMinPasswordLength) return pt::kShortPassword;
    if (name == pt::kUnknownUser) return pt::kReservedName;
    return {};
}

void ConfirmYes(Game& game, std::string_view nameTyped, std::string_view passwordTyped) {
    if (!game.Players.DialogOpen) return;
    // Over-long input is cut to the field width before the checks, not refused.
    const std::string name = LimitChars(nameTyped, static_cast<int>(kNameWidth));
    const std::string password = LimitChars(passwordTyped, static_cast<int>(kPasswordWidth));
    if (const std::string_view refusal = CheckUserInput(name, password); !refusal.empty()) {
        game.Ui().ShowInfo(refusal);
        return;
    }
    switch (game.Players.Confirm) {
        case ConfirmMode::Select:
            ConfirmSelect(game, password);
            break;
        case ConfirmMode::Disconnect:
            ConfirmDisconnect(game, password);
            break;
        case ConfirmMode::Add:
            ConfirmAdd(game, name, password);
            break;
        case ConfirmMode::Delete:
            ConfirmDelete(game, password);
            break;
        case ConfirmMode::None:
            break;
    }
}

// Cancelling also drops any pending author, so a loaded game with no author step stays without a
// connected user.
void ConfirmNo(Game& game) {
    if (!game.Players.DialogOpen) return;
    game.Players.AuthorPassword.clear();
    game.Players.AuthorPending = 0;
    HideConfirmDialog(game);
}

// The password is not checked here; the callers check it before connecting.
void ConnectUser(Game& game, int row) {
    game.Users.CurrentUser = row;
    game.Ui().UsersChanged();
    game.Ui().SetMainCaption(MainCaption(game.Users));
}

void ResetUserTitle(Game& game) {
    game.Users.CurrentUser = 0;
    game.Ui().UsersChanged();
    game.Ui().SetMainCaption(MainCaption(game.Users));
}

}  // namespace marevold
