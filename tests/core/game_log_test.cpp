/*
 * Tests the game log kept in mrvd.log in the game folder. LogLine appends one line as Windows-1251
 * bytes ending in CR LF and also passes the UTF-8 text to the frontend's log window. RestartLog
 * empties the file and clears a failed state. ToggleLogOption and ApplyPendingLogOption decide
 * when the log option changes. The fixture gives each test a fresh temporary folder, a frontend
 * that records every event, and a Game built on both, so results are read back from the file bytes
 * and the recorded events.
 */
#include "core/game_log.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "core/temp_dir.h"
#include "support/recording_frontend.h"
#include "support/time_stamp.h"

namespace marevold {
namespace {

class GameLogTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::RecordingFrontend ui;
    // Members are built in declaration order, so the folder and the frontend exist before the Game
    // that takes them, and the Game is destroyed first.
    Game game{ui, dir.Path(), 1u};

    std::string LogBytes() const { return testing::ReadBytes(dir.Path() / "mrvd.log"); }
    // rfind with start position 0 can only match at the front, so this counts events that begin
    // with "error: "; each bool adds 0 or 1.
    int Errors() const {
        int errors = 0;
        for (const std::string& event : ui.Events) errors += event.rfind("error: ", 0) == 0;
        return errors;
    }
};

TEST_F(GameLogTest, LinesAreAppendedInWindows1251WithCrLf) {
    LogLine(game, "Игрок установил судно \"Линкор\" (В4, В5).");
    // An embedded CR LF passes into the file unchanged, and each line gets its own CR LF after it.
    LogLine(game, "Ёж\r\nвторая строка");
    EXPECT_EQ(LogBytes(),
              "\xC8\xE3\xF0\xEE\xEA \xF3\xF1\xF2\xE0\xED\xEE\xE2\xE8\xEB \xF1\xF3\xE4\xED\xEE "
              "\"\xCB\xE8\xED\xEA\xEE\xF0\" (\xC2"
              "4, \xC2"
              "5).\r\n"
              "\xA8\xE6\r\n\xE2\xF2\xEE\xF0\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0\r\n");
    // The frontend receives the text exactly as given, not the converted bytes.
    EXPECT_EQ(ui.LogLines, (std::vector<std::string>{"Игрок установил судно \"Линкор\" (В4, В5).",
                                                     "Ёж\r\nвторая строка"}));
}

// With the option off, LogLine neither creates the file nor sends anything to the frontend, not
// even to the log window.
TEST_F(GameLogTest, NothingIsWrittenWhileTheOptionIsOff) {
    game.Settings.LogOption = 0;
    LogLine(game, "строка");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "mrvd.log"));
    EXPECT_TRUE(ui.Events.empty());
}

TEST_F(GameLogTest, RestartEmptiesTheFileEvenWithTheOptionOff) {
    LogLine(game, "старая игра");
    game.Settings.LogOption = 0;
    ui.Clear();
    // RestartLog ignores the option: it truncates the file to zero bytes and reports a single
    // "log-restart" event. The Clear above drops the events of the first line, so only the restart
    // is counted.
    RestartLog(game);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "mrvd.log"));
    EXPECT_EQ(LogBytes(), "");
    EXPECT_EQ(ui.Events, std::vector<std::string>{"log-restart"});
}

// A log that cannot be written is reported once, the game goes on, and a new log tries again.
TEST_F(GameLogTest, AWriteFailureIsReportedOnceUntilTheLogStartsAgain) {
    // This game's folder does not exist, so every attempt to write the log fails.
    Game lost{ui, dir.Path() / "missing-folder", 1u};
    LogLine(lost, "первая");
    LogLine(lost, "вторая");
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(ui.LogLines.size(), 2u) << "the log window still follows the game";

    // A restart clears the failed state and tries again, so the failure is reported anew (2). The
    // line after it is then skipped silently and the count stays at 2.
    RestartLog(lost);
    EXPECT_EQ(Errors(), 2);
    LogLine(lost, "третья");
    EXPECT_EQ(Errors(), 2);

    // Once the folder exists the restart succeeds, and the file holds only the line written after
    // it. Nothing from the failed period is replayed.
    std::filesystem::create_directory(dir.Path() / "missing-folder");
    RestartLog(lost);
    LogLine(lost, "четвёртая");
    EXPECT_EQ(Errors(), 2);
    EXPECT_EQ(testing::ReadBytes(dir.Path() / "missing-folder" / "mrvd.log"),
              "\xF7\xE5\xF2\xE2\xB8\xF0\xF2\xE0\xFF\r\n");
}

// A line the disk refused ends the file there: later lines are not appended after a gap.
TEST_F(GameLogTest, AfterAFailedLineTheFileStopsUntilTheLogStartsAgain) {
    LogLine(game, "первая");
    const auto log = dir.Path() / "mrvd.log";
    std::filesystem::remove(log);
    // A directory at the log's path makes the next append fail.
    std::filesystem::create_directory(log);  // nothing can be appended now
    LogLine(game, "вторая");
    std::filesystem::remove(log);
    // With the directory gone, this append could succeed. The file stays absent because logging
    // stays stopped after the first failure.
    LogLine(game, "третья");
    EXPECT_EQ(Errors(), 1);
    EXPECT_FALSE(std::filesystem::exists(log));

    // The restart creates a new file, which holds only the fourth line.
    RestartLog(game);
    LogLine(game, "четвёртая");
    EXPECT_EQ(LogBytes(), "\xF7\xE5\xF2\xE2\xB8\xF0\xF2\xE0\xFF\r\n");
}

TEST_F(GameLogTest, SwitchingOffIsImmediateAndSwitchingOnWaitsForTheNextGame) {
    // From the starting value 1, one toggle switches the log off at once and shows no info
    // message.
    ToggleLogOption(game);
    EXPECT_EQ(game.Settings.LogOption, 0);
    EXPECT_TRUE(ui.Infos.empty());
    LogLine(game, "не записано");

    // Toggling back on does not set LogOption. It stores 1 in PendingLogOption and shows an info
    // text.
    ToggleLogOption(game);
    EXPECT_EQ(game.Settings.LogOption, 0);
    EXPECT_EQ(game.Log.PendingLogOption, 1);
    EXPECT_EQ(ui.Infos, std::vector<std::string>{"Данный параметр вступит в силу только после "
                                                 "начала новой или загрузки сохраненной игры."});
    LogLine(game, "не записано");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "mrvd.log"));

    // ApplyPendingLogOption copies the pending value into LogOption and resets it to 0. A second
    // call with 0 pending leaves LogOption at 1, so 0 there means nothing pending rather than
    // "switch off".
    ApplyPendingLogOption(game);
    EXPECT_EQ(game.Settings.LogOption, 1);
    EXPECT_EQ(game.Log.PendingLogOption, 0);
    ApplyPendingLogOption(game);
    EXPECT_EQ(game.Settings.LogOption, 1) << "nothing pending changes nothing";
}

// Restores an environment variable when the test ends.
class ScopedEnv {
  public:
    // The old value is copied into a string because setenv may invalidate the pointer returned by
    // getenv. name_ keeps the caller's pointer, so the name must outlive the object, as a literal
    // does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LogTimeStamp, DateAndTimeBetweenTheFixedMarks) {
    EXPECT_TRUE(testing::IsTimeStamp(LogTimeStamp())) << LogTimeStamp();

    // The system's locale is loaded once; a locale named later that the system does not have
    // leaves the time stamp as it was.
    ScopedEnv locale("LC_ALL", "xx_XX.NOT-INSTALLED");
    // The ScopedEnv destructor restores or unsets LC_ALL when the test returns, so later tests see
    // the environment as before.
    EXPECT_TRUE(testing::IsTimeStamp(LogTimeStamp())) << LogTimeStamp();
}

}  // namespace
}  // namespace marevold
