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
    bool Help = false;                             // -h, --help
    bool Version = false;                          // -v, --version
};

// nullopt for an option the program does not know or a value it cannot take; then the reason
// goes to *error, one line.
std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error = nullptr);

// What --help and --version print.
QString CommandLineHelp();
QString VersionText();

// What the program answers before the window system is reached, so that it works on a
// terminal without a display: --help, --version, and a bad option (one line, exit code 2).
// Single-dash options (-platform, -style ...) belong to Qt: with one of them present, a bad
// option is told after the window system has taken its own. nullopt: go on and open the window.
struct EarlyAnswer {
    QString Text;
    int ExitCode = 0;
    bool IsError = false;  // to the error stream
};
std::optional<EarlyAnswer> AnswerBeforeWindow(const QStringList& arguments);

// The error line of a bad option, as both checks print it.
QString CommandLineErrorLine(const QString& error);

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
