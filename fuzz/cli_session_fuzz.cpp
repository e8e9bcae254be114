// A whole session of the text front-end on arbitrary bytes: every line is a command against one
// game, as marevold-cli reads them. The session never crashes, never writes outside its data
// folder, and whatever it wrote there a second start reads again (settings, users, default map,
// saved game).
//
// Each input starts from an empty data folder and a fixed seed, so a run is repeatable: the
// same bytes play the same game. File names are kept inside the folder: a '/' in the input
// becomes '_', so a word can name a file of the folder or the folder itself, nothing else.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "cli/command_session.h"

namespace {

namespace fs = std::filesystem;

void Require(bool condition) {
    if (!condition) std::abort();
}

// The private folder of this process: the data folder is its only entry, so anything written
// next to the data folder shows as a second entry.
struct Folders {
    fs::path Root;
    fs::path Data;
    Folders() {
        std::string pattern = (fs::temp_directory_path() / "marevold-cli-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr);
        Root = pattern;
        Data = Root / "data";
    }
    ~Folders() {
        std::error_code ignored;
        fs::remove_all(Root, ignored);
    }
    void Reset() const {
        std::error_code ignored;
        fs::remove_all(Data, ignored);
        Require(fs::create_directory(Data));
    }
    bool OnlyTheDataFolder() const {
        std::error_code error;
        int entries = 0;
        for (fs::directory_iterator it(Root, error), end; !error && it != end; it.increment(error))
            ++entries;
        return !error && entries == 1 && fs::is_directory(Data);
    }
};

constexpr std::uint32_t kSeed = 17;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folders folders;
    folders.Reset();

    std::string script(reinterpret_cast<const char*>(data), size);
    for (char& c : script)
        if (c == '/') c = '_';

    // Without the trace: drawing every square as a line would take most of the time.
    const marevold::SessionOptions options{folders.Data, kSeed, false};
    {
        std::istringstream in(script);
        std::ostringstream out;
        marevold::RunCommands(in, out, options);
    }
    Require(folders.OnlyTheDataFolder());

    // A second start takes whatever the first left, and so does loading its saved game.
    {
        std::ostringstream out;
        marevold::CommandSession again(out, options);
        again.Execute("load");
        again.Execute("state");
    }
    Require(folders.OnlyTheDataFolder());
    return 0;
}
