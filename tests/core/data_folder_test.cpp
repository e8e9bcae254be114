// Where the game's files go: an explicit folder, else a writable program folder, else the
// per-user data folder.
#include "core/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "cli/cli_fixture.h"

namespace marevold::testing {
namespace {

namespace fs = std::filesystem;

// Each case drops the source before it, walking down the order: command line, environment, program
// folder, XDG folder, home.
TEST(DataFolder, FollowsTheOrderOfTheSources) {
    TempFolder root;
    const fs::path program = root.Path() / "bin";
    fs::create_directories(program);
    const fs::path missing = root.Path() / "no-such-program-folder";
    const fs::path given = root.Path() / "given";
    const fs::path env = root.Path() / "env";
    const fs::path xdg = root.Path() / "xdg";
    const fs::path home = root.Path() / "home";
    // An installation unpacked where the player may write: bin/ beside share/marevold/.
    const fs::path installed = root.Path() / "usr" / "bin";
    fs::create_directories(installed);
    fs::create_directories(root.Path() / "usr" / "share" / "marevold");
    // A bin folder with share/marevold beside its parent maps to that share folder.
    EXPECT_EQ(InstalledFilesFolder(installed), root.Path() / "usr" / "share" / "marevold");

    struct Case {
        const char* name;
        DataFolderSources sources;
        std::optional<fs::path> expected;
    };
    // A missing or installed program folder falls through to XDG plus `marevold`, and a relative
    // XDG path falls through to home/.local/share/marevold; with no sources there is no folder.
    const Case cases[] = {
        {"command line first", {given, env, program, xdg, home}, given},
        {"then the environment", {std::nullopt, env, program, xdg, home}, env},
        {"then a writable program folder",
         {std::nullopt, std::nullopt, program, xdg, home},
         program},
        {"a missing program folder is passed over",
         {std::nullopt, std::nullopt, missing, xdg, home},
         xdg / "marevold"},
        {"an installation's writable program folder is passed over",
         {std::nullopt, std::nullopt, installed, xdg, home},
         xdg / "marevold"},
        {"a relative XDG_DATA_HOME is ignored",
         {std::nullopt, std::nullopt, missing, fs::path("relative"), home},
         home / ".local" / "share" / "marevold"},
        {"nothing at all", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseDataFolder(c.sources), c.expected) << c.name;
        if (c.expected) {
            // The chosen folder exists afterwards.
            EXPECT_TRUE(fs::is_directory(*c.expected)) << c.name;
        }
    }
    // A missing program folder that is passed over is not created.
    EXPECT_FALSE(fs::exists(missing));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsNoChoice) {
    TempFolder root;
    const fs::path file = root.Path() / "plain-file";
    { std::ofstream(file) << "x"; }
    DataFolderSources sources;
    // A folder below a plain file cannot be created, so the only source fails and nothing is
    // chosen.
    sources.CommandLine = file / "sub";
    EXPECT_EQ(ChooseDataFolder(sources), std::nullopt);
}

}  // namespace
}  // namespace marevold::testing
