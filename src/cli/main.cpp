// marevold-cli: the whole game from a terminal or a script, and the self-play simulator.
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_session.h"
#include "cli/selfplay.h"
#include "core/data_folder.h"
#include "core/file_io.h"
#include "core/random.h"

int main(int argc, char** argv) {
    using namespace marevold;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        // One line that names what is wrong; --help lists the options.
        std::cerr << "marevold-cli: " << *error << '\n';
        return 2;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.Help) {
        std::cout << CommandLineUsage();
        return 0;
    }
    if (line.Version) {
        std::cout << VersionLine() << '\n';
        return 0;
    }
    if (line.SelfPlayGames) {
        SelfPlayOptions options;
        options.Games = *line.SelfPlayGames;
        options.Levels = line.Levels;
        options.Seed = line.Seed ? *line.Seed : ClockSeed();
        options.Separation = line.Separation;
        options.Dots = line.Dots;
        options.MineFailure = line.MineFailure;
        options.SaveLoadEvery = line.SaveLoadEvery;
        if (line.DataDir) options.ScratchDir = *line.DataDir;
        return RunSelfPlayCommand(options, std::cout);
    }
    const auto dataDir =
        ChooseDataFolder(DataFolderSourcesFromProcess(line.DataDir, argc > 0 ? argv[0] : nullptr));
    if (!dataDir) {
        std::cerr << "marevold-cli: нет папки для файлов игры; укажите её параметром --data-dir\n";
        return 2;
    }
    // What a killed write left behind (minutes old, so no other copy's write in hand) goes.
    RemoveLeftoverTemporaryFiles(*dataDir, kLeftoverAge);
    SessionOptions options;
    options.DataDir = *dataDir;
    options.Seed = line.Seed;
    options.Trace = line.Trace;
    RunCommands(std::cin, std::cout, options);
    return 0;
}
