// `save [FILE]` and `load [FILE]`: "&Сохранить" / "&Загрузить", or with FILE the same as
// "Сохранить &как ..." / "Загрузить &игру ..." confirmed with that file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/game.h"
#include "savegame/saved_game.h"

namespace marevold {

// The file a dialog of the window would give for a typed name: relative names lie in the data
// folder, where the dialogs open, and a name without extension gets ".sav".
std::filesystem::path SavedGameFileFor(const Game& game, std::string_view typed);

// Both return an error text for the command's error line, or an empty text.
std::string SaveCommand(Game& game, SavedGameNames& names, std::string_view file);
std::string LoadCommand(Game& game, SavedGameNames& names, std::string_view file);

}  // namespace marevold
