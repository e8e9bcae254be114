// The users window and its confirmation dialog from the text front-end:
//   users                       the grid's rows 0..UserCount and the status line
//   users row N                 selects grid row N
//   users press BUTTON          select|disconnect|add|delete|exit
//   dialog yes NAME PASSWORD    types NAME (when editable; "-" for none) and PASSWORD, "&Да"
//   dialog no                   "&Нет"
//   keys TEXT                   characters typed into the main window (the reveal mode)
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_frontend.h"
#include "core/game.h"

namespace marevold {

// Each returns an error text for the command's error line, or an empty text.
std::string UsersCommand(Game& game, std::ostream& out, const std::vector<std::string_view>& args);
std::string DialogCommand(Game& game, const CliFrontend& frontend,
                          const std::vector<std::string_view>& args);
std::string KeysCommand(Game& game, const std::vector<std::string_view>& args);

// One line of the grid: its cells joined by " | ".
std::string UsersGridLine(const std::vector<std::string>& cells);

}  // namespace marevold
