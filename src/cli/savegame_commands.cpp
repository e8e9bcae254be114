/*
 * Turns the save and load commands' optional file word into calls on the game's routines. An empty
 * word runs the plain menu action. A typed word is made into a path and handed to the Save As or
 * Open routine through a callback that stands in for the file dialog. Only load checks that the
 * file exists first.
 */
#include "cli/savegame_commands.h"

#include <system_error>

namespace marevold {

std::filesystem::path SavedGameFileFor(const Game& game, std::string_view typed) {
    std::filesystem::path file{std::string(typed)};
    // For example, "game" becomes game.sav while "game.txt" stays as it is; relative names go
    // under the data folder.
    if (!file.has_extension()) file += ".sav";
    return file.is_absolute() ? file : game.DataDir() / file;
}

std::string SaveCommand(Game& game, SavedGameNames& names, std::string_view file) {
    if (file.empty()) {
        SaveGame(game, names);
        return {};
    }
    const std::filesystem::path chosen = SavedGameFileFor(game, file);
    SaveGameAs(game, names, [&] { return std::optional<std::filesystem::path>(chosen); });
    return {};
}

std::string LoadCommand(Game& game, SavedGameNames& names, std::string_view file) {
    if (file.empty()) {
        LoadGame(game, names);
        return {};
    }
    const std::filesystem::path chosen = SavedGameFileFor(game, file);
    std::error_code error;
    // The open dialog takes existing files only.
    if (!std::filesystem::is_regular_file(chosen, error))
        return "нет файла \"" + chosen.string() + "\"";
    LoadGameAs(game, names, [&] { return std::optional<std::filesystem::path>(chosen); });
    return {};
}

}  // namespace marevold
