// `settings` and `settings save`: the settings as lines, and the file the game keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cli_fixture.h"

namespace marevold {
namespace {

using testing::SessionDriver;

// Binary mode stops line-ending translation, so the bytes are the file's own; a file that cannot
// be opened yields an empty string.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SettingsCommand, AFreshFolderStartsWithTheDefaultsAndTheirFile) {
    SessionDriver session;
    // Only starting a session in the fresh folder has already written a 48-byte settings file.
    EXPECT_EQ(FileBytes(session.Folder() / "mrvd.cfg").size(), 48u);
    const std::vector<std::string> expected = {
        "MineFailureProbability=20",
        "HintsOption=1",
        "DotsOption=1",
        "SeparationOption=0",
        "LogOption=1",
        "PendingLogOption=0",
        "RotationDirection=1",
        "IntelligenceLevel=2",
        "PauseLength=2",
        "Colours=0x00FFFFFF 0x00000000 0x00FF0000 0x0000A000 0x0000FFFF 0x0040BCFF 0x000000FF",
        "LevelItem=2",
        "PauseItem=3"};
    // One `Name=value` line per setting in this fixed order; the colours share one line as seven
    // hexadecimal words.
    EXPECT_EQ(session.Run("settings"), expected);
}

TEST(SettingsCommand, SetChangesTheSettingsAndSaveWritesThem) {
    SessionDriver session;
    const auto before = FileBytes(session.Folder() / "mrvd.cfg");
    for (const char* command : {"set pause 3", "set level 1", "set mine 35", "set hints off",
                                "set log off", "set log on", "set direction ccw"}) {
        session.Run(command);
    }
    // The `set` commands change only the session's values: the file must still hold the bytes read
    // before them.
    EXPECT_EQ(FileBytes(session.Folder() / "mrvd.cfg"), before) << "only saving writes";
    const std::vector<std::string> lines = session.Run("settings");
    // Each set maps to its line: `set log off` then `set log on` leaves LogOption=0 with
    // PendingLogOption=1, `direction ccw` gives 2, and `pause 3` gives PauseLength=3 and
    // PauseItem=4.
    for (const char* line : {"MineFailureProbability=35", "HintsOption=0", "LogOption=0",
                             "PendingLogOption=1", "RotationDirection=2", "IntelligenceLevel=1",
                             "PauseLength=3", "LevelItem=1", "PauseItem=4"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // A successful save prints nothing.
    EXPECT_TRUE(session.Run("settings save").empty());
    const std::string saved = FileBytes(session.Folder() / "mrvd.cfg");
    ASSERT_EQ(saved.size(), 48u);
    EXPECT_EQ(saved.substr(7, 7), std::string("\x23\x00\x01\x00\x00\x02\x01", 7));
    EXPECT_EQ(saved.substr(14, 6), std::string("\x82\x00\x00\x00\x00\x40", 6));
    // Any word after `settings` other than `save` gets the usage error, and the test expects no
    // other output line.
    EXPECT_EQ(session.Run("settings load"),
              std::vector<std::string>{"error: формат команды: settings [save]"});
}

}  // namespace
}  // namespace marevold
