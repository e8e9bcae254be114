// The command language of the text front-end: one game driven by lines of text, with every
// event of the game written back as lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_frontend.h"
#include "cli/map_commands_cli.h"
#include "core/game.h"
#include "savegame/saved_game.h"

namespace marevold {

struct SessionOptions {
    std::filesystem::path DataDir;
    std::optional<std::uint32_t> Seed;  // none: from the clock
    bool Trace = false;
};

// Longest command line taken; anything longer is refused whole.
inline constexpr std::size_t kMaxCommandLength = 4096;

class CommandSession {
  public:
    // Starts the game as the program's first start does.
    CommandSession(std::ostream& out, const SessionOptions& options);
    CommandSession(const CommandSession&) = delete;
    CommandSession& operator=(const CommandSession&) = delete;

    // Runs one command line; false once the session is over ("quit").
    bool Execute(std::string_view line);

    const Game& CurrentGame() const { return game_; }

  private:
    using Words = std::vector<std::string_view>;
    struct Command;
    static const Command kCommands[];

    void Error(std::string_view text) { frontend_.Event("error", text); }
    void UsageError(const Command& command);
    std::optional<Side> ParseSide(std::string_view word);
    std::optional<Square> ParseSquareWord(std::string_view word);
    bool CheckFieldTakesMouse(Side side);
    void PointerTo(Side side);
    void CloseProjectDialog();
    void AfterHandler();

    void Help(const Words& args);
    void New(const Words& args);
    void Field(const Words& args);
    void View(const Words& args);
    void State(const Words& args);
    void Objects(const Words& args);
    void Info(const Words& args);
    void PlaceComputer(const Words& args);
    void Set(const Words& args);
    void Hover(const Words& args);
    void Click(const Words& args);
    void Project(const Words& args);
    void Settings(const Words& args);
    void Save(const Words& args);
    void Load(const Words& args);
    void Users(const Words& args);
    void Dialog(const Words& args);
    void Keys(const Words& args);
    void Map(const Words& args);
    void Check(const Words& args);

    std::ostream* out_;
    CliFrontend frontend_;
    Game game_;
    bool projectDialogOpen_ = false;
    MapCommands maps_;                 // the map dialog and the map menu
    std::optional<Side> pointerSide_;  // the field the pointer was last over
    SavedGameNames savedGameNames_;
};

// Runs a whole session: commands from `in` until "quit" or the end of the input.
void RunCommands(std::istream& in, std::ostream& out, const SessionOptions& options);

}  // namespace marevold
