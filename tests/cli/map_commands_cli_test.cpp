// `map ...`: the map dialog and the map menu played from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli_fixture.h"

namespace marevold {
namespace {

using testing::SessionDriver;
using testing::StartsWith;

// True when at least one line begins with the prefix; an empty output gives false, so a check
// built on it also fails when the command printed nothing.
bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return StartsWith(line, prefix); });
}

TEST(MapCommand, GenerateSaveApplyAndTheDefaultMapAcrossNewGames) {
    SessionDriver session(5);
    // Before any map has been generated, saving is refused with an info line, not an error.
    EXPECT_TRUE(Has(session.Run("map save"),
                    "info: Данная команда (функция) может быть "
                    "доступна только после расстановки"));
    // "map new" fails until "map generate" has produced a map; after that the same command
    // succeeds silently.
    EXPECT_TRUE(Has(session.Run("map new"), "error: "));
    EXPECT_TRUE(session.Run("map generate").empty());

    // The preview must be 15 rows of whitespace-separated integer codes; the loop counts every
    // cell holding code 10, 12, 14 or 16 and expects 49 of them in all.
    const auto preview = session.Run("map show");
    ASSERT_EQ(preview.size(), 15u);
    int parts = 0;
    for (const std::string& row : preview) {
        std::istringstream codes(row);
        for (int code; codes >> code;)
            parts += code == 10 || code == 12 || code == 14 || code == 16;
    }
    EXPECT_EQ(parts, 49);
    EXPECT_TRUE(session.Run("map new").empty());
    // A regenerated map must differ from the first preview.
    EXPECT_NE(session.Run("map show"), preview);

    // Saving under a given name writes that file into the session folder, and its size is fixed.
    session.Run("map save мой.map");
    EXPECT_TRUE(std::filesystem::exists(session.Folder() / "мой.map"));
    EXPECT_EQ(std::filesystem::file_size(session.Folder() / "мой.map"), 452u);
    // Applying the map starts the battle: the output carries wave and log lines, and GamePhase
    // becomes 2.
    const auto applied = session.Run("map apply");
    EXPECT_TRUE(Has(applied, "wave: 15"));
    EXPECT_TRUE(Has(applied, "log: П О Л Е   Б И Т В Ы   И Г Р О К А."));
    EXPECT_EQ(session.StateValue("GamePhase"), "2");
    EXPECT_TRUE(Has(session.Run("map apply"), "error: "));  // the dialog has closed

    // "map default" toggles. This first call marks the map, writes mrvd_def.map, and lets "new"
    // skip straight to phase 2; the second call below deletes the file again.
    session.Run("map default");
    EXPECT_EQ(session.Run("map mark"), std::vector<std::string>{"DefaultMap=1"});
    EXPECT_TRUE(std::filesystem::exists(session.Folder() / "mrvd_def.map"));
    const auto next = session.Run("new");
    EXPECT_TRUE(std::any_of(next.begin(), next.end(), [](const std::string& line) {
        return line.ends_with("] >> Загружена карта, используемая по умолчанию.");
    }));
    EXPECT_EQ(session.StateValue("GamePhase"), "2");

    session.Run("map default");
    EXPECT_FALSE(std::filesystem::exists(session.Folder() / "mrvd_def.map"));
    session.Run("new");
    EXPECT_EQ(session.StateValue("GamePhase"), "1");

    // A chosen file that does not exist loads nothing, not "mrvd.map" in its place.
    session.Run("map generate");
    // Save then cancel leaves the game in phase 1, so the failed load that follows can be checked
    // for changing nothing.
    session.Run("map save");
    session.Run("map cancel");
    EXPECT_TRUE(Has(session.Run("map load nichts.map"), "error: файл карты не найден"));
    EXPECT_EQ(session.StateValue("GamePhase"), "1");
    const auto loaded = session.Run("map load мой.map");
    EXPECT_TRUE(Has(loaded, "log: Расположение судов и объектов: "));
    EXPECT_EQ(session.StateValue("GamePhase"), "2");
    // A map loaded by file name does not become the default: the mark stays 0.
    EXPECT_EQ(session.Run("map mark"), std::vector<std::string>{"DefaultMap=0"});
}

TEST(MapCommand, AnotherMoveClosesTheDialogWithoutChangingTheGame) {
    SessionDriver session(6);
    session.Run("map generate");
    session.Run("click player Б2");
    // Another command closes the open dialog, so applying afterwards errors and the phase stays at
    // 1.
    EXPECT_TRUE(Has(session.Run("map apply"), "error: "));
    EXPECT_EQ(session.StateValue("GamePhase"), "1");
    // "map load" takes at most one file argument; extra words give the usage error.
    EXPECT_TRUE(Has(session.Run("map load extra words"), "error: формат команды: map "));
}

}  // namespace
}  // namespace marevold
