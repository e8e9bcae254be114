/*
 * Chooses the folder for the game's files. An explicit folder from the command line or environment
 * comes first, then a writable program folder that is not an installation, then the per-user
 * folder under XDG_DATA_HOME or HOME. DataFolderSourcesFromProcess gathers these sources, so
 * ChooseDataFolder reads only them and the file system.
 */
#include "core/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace marevold {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset or empty variable counts as absent.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

bool IsWritableFolder(const fs::path& folder) {
    std::error_code ec;
    // Write and search permission are both needed to create files inside; an error from
    // is_directory counts as no folder.
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Creates the folder when needed; a folder that cannot be had is no choice at all.
std::optional<fs::path> Usable(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A creation error is ignored; only whether a directory exists afterwards decides.
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

bool IsInstallation(const fs::path& programFolder) {
    std::error_code ec;
    return fs::is_directory(InstalledFilesFolder(programFolder), ec);
}

}  // namespace

fs::path InstalledFilesFolder(const fs::path& programFolder) {
    return programFolder.parent_path() / "share" / "marevold";
}

std::optional<fs::path> ChooseDataFolder(const DataFolderSources& sources) {
    // An explicit folder that cannot be had ends the choice with nullopt rather than falling
    // through to the next source.
    if (sources.CommandLine) return Usable(*sources.CommandLine);
    if (sources.Environment) return Usable(*sources.Environment);
    if (sources.ProgramFolder && IsWritableFolder(*sources.ProgramFolder) &&
        !IsInstallation(*sources.ProgramFolder))
        return *sources.ProgramFolder;
    // The freedesktop rule: XDG_DATA_HOME counts only when it is an absolute path.
    if (sources.XdgDataHome && sources.XdgDataHome->is_absolute())
        return Usable(*sources.XdgDataHome / "marevold");
    if (sources.Home) return Usable(*sources.Home / ".local" / "share" / "marevold");
    return std::nullopt;
}

std::optional<fs::path> ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // Without /proc/self/exe, argv0 is made absolute against the current directory, so a bare
    // program name resolves there.
    if (ec || self.empty()) {
        if (argv0 == nullptr || *argv0 == '\0') return std::nullopt;
        self = fs::absolute(fs::path(argv0), ec);
        if (ec) return std::nullopt;
    }
    if (!self.has_parent_path()) return std::nullopt;
    return self.parent_path();
}

DataFolderSources DataFolderSourcesFromProcess(std::optional<fs::path> commandLine,
                                               const char* argv0) {
    DataFolderSources sources;
    sources.CommandLine = std::move(commandLine);
    sources.Environment = FromEnvironment("MAREVOLD_DATA_DIR");
    sources.ProgramFolder = ProgramFolder(argv0);
    sources.XdgDataHome = FromEnvironment("XDG_DATA_HOME");
    sources.Home = FromEnvironment("HOME");
    return sources;
}

}  // namespace marevold
