// The program's arguments: marevold-cli [--data-dir DIR] [--seed N] [--trace]
// or marevold-cli --selfplay N [--level 1|2|3|all] [--seed S] [--separation on|off]
// [--dots on|off] [--mine P] [--save-load N], or marevold-cli --help | --version.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace marevold {

struct CommandLine {
    std::optional<std::filesystem::path> DataDir;
    std::optional<std::uint32_t> Seed;
    bool Trace = false;
    bool Help = false;     // -h, --help
    bool Version = false;  // -v, --version
    std::optional<int> SelfPlayGames;
    std::vector<int> Levels = {1, 2, 3};
    bool Separation = false;
    bool Dots = true;
    int MineFailure = 20;
    int SaveLoadEvery = 0;
};

// The arguments after the program's name; an error text when they cannot be taken.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args);

std::string_view CommandLineUsage();

// "marevold-cli 2.0", what --version prints.
std::string VersionLine();

}  // namespace marevold
