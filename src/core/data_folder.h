// Where the game keeps its files: the settings, the game log, saved games, maps and users.
// Kept free of the engine and of Qt so that every front-end can share the same rule.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace marevold {

// Everything the choice depends on, gathered first so that the rule itself is testable.
struct DataFolderSources {
    std::optional<std::filesystem::path> CommandLine;  // --data-dir DIR
    std::optional<std::filesystem::path> Environment;  // MAREVOLD_DATA_DIR
    std::optional<std::filesystem::path> ProgramFolder;
    std::optional<std::filesystem::path> XdgDataHome;  // XDG_DATA_HOME
    std::optional<std::filesystem::path> Home;         // HOME
};

// The classic rule: an explicit folder first (command line, then environment), else the
// program's own folder when it is writable, a portable install; else the per-user data
// folder. A program folder that belongs to an installation (its shipped files lie in
// ../share/marevold) is never written to, even when it is writable: an installation unpacked
// into a home folder keeps the player's files in the per-user data folder like any other.
// The chosen folder is created when missing. nullopt when no folder can be had.
std::optional<std::filesystem::path> ChooseDataFolder(const DataFolderSources& sources);

// The sources as this process sees them; argv0 is only a fallback for the program's path.
DataFolderSources DataFolderSourcesFromProcess(std::optional<std::filesystem::path> commandLine,
                                               const char* argv0);

// Where an installation keeps the shipped files (help, rules, sounds): share/marevold beside
// the bin folder the program lies in.
std::filesystem::path InstalledFilesFolder(const std::filesystem::path& programFolder);

// The program's own folder, from /proc/self/exe, else from argv0.
std::optional<std::filesystem::path> ProgramFolder(const char* argv0);

}  // namespace marevold
