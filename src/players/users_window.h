// What the users window and its confirmation dialog decide: the grid's texts and column
// widths, the five buttons with their refusals, the dialog's input checks and its four modes.
// The windows (or the text front-end) only show what these give and pass the clicks on.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace marevold {

inline constexpr int kUsersGridColumns = 9;
inline constexpr int kUsersGridRows = 101;  // the header and 100 users

struct UsersGrid {
    std::vector<std::array<std::string, kUsersGridColumns>> Cells;  // 101 rows, row 0 the header
    std::array<int, kUsersGridColumns> Widths{};                    // pixels
    std::string Status;
};

// "FillUsersGrid": every cell, the column widths and the status line from the table.
UsersGrid FillUsersGrid(const UsersTable& table);
std::string UsersStatusLine(const UsersTable& table);
// "Marevold PRO 2.0 for Windows", with " - " and the connected user's name.
std::string MainCaption(const UsersTable& table);

// The five buttons; each either opens the confirmation dialog or shows its first refusal.
// Select and delete act on game.Players.SelectedRow.
void PressSelect(Game& game);
void PressDisconnect(Game& game);
void PressAdd(Game& game);
void PressDelete(Game& game);
// "В&ыход": the table is saved; the window then hides itself.
void PressExit(Game& game);
// A double click on a grid row: disconnect when it is the connected user, else select.
void DoubleClickUserRow(Game& game, int row);

// Opens the confirmation dialog (also used for a saved game's author, with AuthorPending and
// AuthorPassword set first). Select and delete confirm the selected row's user.
void OpenConfirmDialog(Game& game, ConfirmMode mode, std::string_view caption,
                       std::string_view name, bool nameEditable);
// "&Да" with what the two fields hold; the dialog stays open after a refusal.
void ConfirmYes(Game& game, std::string_view name, std::string_view password);
// "&Нет".
void ConfirmNo(Game& game);

// Makes user `row` the connected one: status line, main caption and the grid follow.
void ConnectUser(Game& game, int row);
// Nobody connected: "Неизвестный" in the status line and the bare main caption.
void ResetUserTitle(Game& game);

// The first refusal of the dialog's input check, or an empty text when both fields pass.
std::string_view CheckUserInput(std::string_view name, std::string_view password);

// A new user's record: counters 0, rank "Матрос", the new-user mark.
UserRecord NewUser(std::string_view name, std::string_view password);

}  // namespace marevold
