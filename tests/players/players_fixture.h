// A game with a recording frontend in its own data folder, and a few users to work on.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/temp_dir.h"
#include "players/users_window.h"
#include "support/recording_frontend.h"

namespace marevold::testing {

struct PlayersFixture {
    TempDir dir;
    RecordingFrontend ui;
    Game game{ui, dir.Path(), 7u};

    // Users named after `names`, each with password "pass" + its row number.
    void AddUsers(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            game.Users.Users.push_back(
                NewUser(name, "pass" + std::to_string(game.Users.UserCount() + 1)));
    }
    std::filesystem::path UsersFile() const { return dir.Path() / "mrvd.gms"; }
};

inline std::filesystem::path PlayersDataFile(const std::string& name) {
    const char* source = std::getenv("MAREVOLD_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "players" / "data" / name;
}

}  // namespace marevold::testing
