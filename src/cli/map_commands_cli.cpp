/*
 * Carries out the map command, tracking only whether the generation dialog is open: generate opens
 * it, while apply, cancel and default close it. While the dialog is open, save and load act on the
 * dialog's map data; otherwise they act on the menu's player map. Outside the dialog, generate,
 * save and load first ask the game whether the action is allowed now. A file word is accepted only
 * for save and load, and it is resolved against the data folder.
 */
#include "cli/map_commands_cli.h"

#include <filesystem>
#include <string>

#include "cli/state_report.h"
#include "cli/text_lines.h"
#include "maps/map_battle.h"
#include "maps/map_commands.h"
#include "maps/map_generator.h"

namespace marevold {

namespace {

constexpr std::size_t kEchoLength = 60;

// A file named in a command: relative names lie in the game's data folder, as the file
// dialogs start there.
std::filesystem::path ChosenFile(const Game& game, std::string_view word) {
    // For example, "mine.map" becomes DataDir()/mine.map, while an absolute path is kept as it is.
    // Unlike saved games, no extension is added.
    const std::filesystem::path path(word);
    return path.is_absolute() ? path : game.DataDir() / path;
}

bool Exists(const std::filesystem::path& path) {
    // An error counts as not existing, and a directory is not a regular file either.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

void MapCommands::Run(Game& game, std::ostream& out, const std::vector<std::string_view>& args,
                      const ErrorSink& error) {
    const std::string_view action = args.empty() ? std::string_view() : args[0];
    const bool withFile = args.size() == 2;
    const bool fileAllowed = action == "save" || action == "load";
    if (args.empty() || args.size() > 2 || (withFile && !fileAllowed)) {
        error("формат команды: " + std::string(kMapUsage));
        return;
    }
    const auto needDialog = [&] {
        if (dialogOpen_) return true;
        error("окно \"Генерация карты ...\" не открыто (map generate)");
        return false;
    };
    const auto file = [&] { return ChosenFile(game, args[1]); };
    const auto missing = [&] {
        error("файл карты не найден \"" + EchoSafe(args[1], kEchoLength) + "\"");
    };

    if (action == "show") {
        WriteField(out, game.Map.Data.MapField);
    } else if (action == "mark") {
        out << "DefaultMap=" << (game.Map.DefaultMarked ? 1 : 0) << std::endl;
    } else if (action == "generate") {
        // While the dialog is open, generate just generates again, without the placement check.
        if (!dialogOpen_ && !MapPlacementCommandAllowed(game)) return;
        dialogOpen_ = true;
        GenerateMap(game);
    } else if (action == "new") {
        if (needDialog()) GenerateMap(game);
    } else if (action == "apply") {
        if (!needDialog()) return;
        dialogOpen_ = false;
        StartBattleFromMap(game, MapOrigin{});
    } else if (action == "cancel") {
        if (needDialog()) dialogOpen_ = false;
    } else if (action == "save") {
        if (!dialogOpen_ && !MapBattleCommandAllowed(game)) return;
        // The typed file is stored as the game's SavePath before either save routine runs.
        if (withFile) game.Map.SavePath = file();
        if (dialogOpen_)
            SaveMapData(game);
        else
            SavePlayerMap(game);
    } else if (action == "load") {
        if (!dialogOpen_ && !MapPlacementCommandAllowed(game)) return;
        if (withFile) {
            // A chosen file that does not exist loads nothing, not "mrvd.map" instead.
            if (!Exists(file())) return missing();
            game.Map.LoadPath = file();
        }
        if (dialogOpen_)
            LoadMapData(game);
        else
            LoadMapAndStart(game);
    } else if (action == "default") {
        // default is a menu item, so it closes the dialog before toggling.
        dialogOpen_ = false;
        ToggleDefaultMap(game);
    } else {
        error("формат команды: " + std::string(kMapUsage));
    }
}

}  // namespace marevold
