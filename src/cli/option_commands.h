// The "&Настройка" menu for the text front-end: `set NAME VALUE` changes an option and runs
// what the menu item runs, so the fields and labels follow at once.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace marevold {

// Applies one option; returns an error text for a name or value it cannot take, else empty.
// A refused option leaves the game untouched.
std::string ApplyOption(Game& game, std::string_view name, std::string_view value);

// The usage line of `set`, listing every option and its values.
std::string_view OptionUsage();

}  // namespace marevold
