// What the program needs before its window: the command line and the single-instance lock.
#pragma once

#include <QLockFile>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace marevold::ui {

struct CommandLine {
    std::optional<std::filesystem::path> DataDir;  // --data-dir DIR
    std::optional<std::uint32_t> Seed;             // --seed N
    bool SelfTestWait = false;   // --selftest-wait: one five-second pause, then exit
    bool SelfTestPaint = false;  // --selftest-paint: print the time to the first frame, exit
    bool Help = false;           // -h, --help
    bool Version = false;        // -v, --version
};

// nullopt for an option the program does not know or a value it cannot take; then the reason
// goes to *error, one line.
std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error = nullptr);

// What --help and --version print.
QString CommandLineHelp();
QString VersionText();

// --help and --version are answered before the window system is reached, so that they work
// on a terminal without a display: true when the arguments ask for one of them.
bool AsksForHelpOrVersion(int argc, const char* const* argv);

inline constexpr const char* kInstanceLockName = "one_inst_mrvd_memfile.lock";

// Only one game runs on a data folder at a time. A lock left behind by a game that was killed
// is recognised as stale (its process is gone) and taken over, so the player is never locked
// out; a live game's lock never goes stale with age.
class SingleInstance {
  public:
    explicit SingleInstance(const std::filesystem::path& dataDir);
    bool Acquired() const { return acquired_; }
    QString LockPath() const { return path_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    QString path_;
    bool acquired_ = false;
};

}  // namespace marevold::ui
