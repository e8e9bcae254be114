/*
 * Carries out the users, dialog and keys commands on the game, each returning an error text or an
 * empty one. UsersCommand prints the grid, selects a row or presses a button. While the
 * confirmation dialog is open, only the dialog command acts; it takes the name from the frontend's
 * last confirm request unless that name is editable.
 */
#include "cli/users_commands.h"

#include "cli/value_parsing.h"
#include "players/statistics.h"
#include "players/users_window.h"

namespace marevold {

namespace {

constexpr std::string_view kUsersUsage =
    "формат команды: users [row N | press select|disconnect|add|delete|exit]";
constexpr std::string_view kDialogUsage = "формат команды: dialog yes ИМЯ ПАРОЛЬ | dialog no";
constexpr std::string_view kDialogOpen = "открыт диалог подтверждения: dialog yes|no";
constexpr std::string_view kDialogClosed = "диалог подтверждения не открыт";

void WriteUsers(const Game& game, std::ostream& out) {
    const UsersGrid grid = FillUsersGrid(game.Users);
    // Rows 0 through UserCount inclusive, so the grid must hold UserCount + 1 rows; the std::endl
    // after the status line flushes the block.
    for (int row = 0; row <= game.Users.UserCount(); ++row) {
        const auto& cells = grid.Cells[static_cast<std::size_t>(row)];
        out << "users: " << UsersGridLine({cells.begin(), cells.end()}) << '\n';
    }
    out << "users-status: " << grid.Status << std::endl;
}

}  // namespace

std::string UsersGridLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : " | ") + cells[i];
    return line;
}

std::string UsersCommand(Game& game, std::ostream& out, const std::vector<std::string_view>& args) {
    if (args.empty()) {
        WriteUsers(game, out);
        return {};
    }
    // Any argument count other than none or exactly two is a usage error.
    if (args.size() != 2) return std::string(kUsersUsage);
    // The users window waits while its confirmation dialog is open.
    if (game.Players.DialogOpen) return std::string(kDialogOpen);
    if (args[0] == "row") {
        // Row 0 cannot be selected: numbers run from 1 to kUsersGridRows - 1. Anything else,
        // including a sign or trailing text, gives the usage text.
        const auto row = ParseNumber<int>(args[1], 1, kUsersGridRows - 1);
        if (!row) return std::string(kUsersUsage);
        game.Players.SelectedRow = *row;
        return {};
    }
    if (args[0] != "press") return std::string(kUsersUsage);
    const std::string_view button = args[1];
    if (button == "select")
        PressSelect(game);
    else if (button == "disconnect")
        PressDisconnect(game);
    else if (button == "add")
        PressAdd(game);
    else if (button == "delete")
        PressDelete(game);
    else if (button == "exit")
        PressExit(game);
    else
        return std::string(kUsersUsage);
    return {};
}

std::string DialogCommand(Game& game, const CliFrontend& frontend,
                          const std::vector<std::string_view>& args) {
    // The arguments are validated before the dialog state, so a malformed command gets the usage
    // text even when no dialog is open.
    const bool yes = args.size() == 3 && args[0] == "yes";
    const bool no = args.size() == 1 && args[0] == "no";
    if (!yes && !no) return std::string(kDialogUsage);
    if (!game.Players.DialogOpen) return std::string(kDialogClosed);
    if (no) {
        ConfirmNo(game);
        return {};
    }
    const ConfirmRequest& dialog = frontend.LastConfirmRequest();
    std::string name = dialog.Name;
    // When the name is fixed, the request's name is kept and the typed one is ignored; "-" stands
    // for an empty name or password.
    if (dialog.NameEditable) name = args[1] == "-" ? std::string() : std::string(args[1]);
    const std::string password = args[2] == "-" ? std::string() : std::string(args[2]);
    ConfirmYes(game, name, password);
    return {};
}

std::string KeysCommand(Game& game, const std::vector<std::string_view>& args) {
    if (game.Players.DialogOpen) return std::string(kDialogOpen);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Every character of every argument is typed in order; the separators between arguments
        // are not typed.
        for (const char key : args[i]) RevealKeyTyped(game, key);
    }
    return {};
}

}  // namespace marevold
