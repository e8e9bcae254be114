// The program's arguments: marevold-cli [--data-dir DIR] [--seed N] [--trace]
// or marevold-cli --selfplay N [--level 1|2|3|all] [--seed S] [--separation on|off]
// [--dots on|off] [--mine P].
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
    bool Help = false;
    std::optional<int> SelfPlayGames;
    std::vector<int> Levels = {1, 2, 3};
    bool Separation = false;
    bool Dots = true;
    int MineFailure = 20;
};

// The arguments after the program's name; an error text when they cannot be taken.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args);

std::string_view CommandLineUsage();

}  // namespace marevold
