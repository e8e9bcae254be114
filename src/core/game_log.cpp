#include "core/game_log.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "core/file_io.h"
#include "core/text_codec.h"

namespace marevold {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kOptionLaterNotice =
    "Данный параметр вступит в силу только после начала новой или загрузки сохраненной игры.";

// The player hears about a log that cannot be written once; the game itself goes on.
void ReportWriteFailure(Game& game) {
    if (game.Log.WriteFailed) return;
    game.Log.WriteFailed = true;
    game.Ui().ShowError("Не удалось записать файл \"" + game.DataFile(kLogFileName).string() +
                        "\".");
}

// The player's own date and time formats when the system names a locale we can load.
std::locale UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

}  // namespace

void LogLine(Game& game, std::string_view text) {
    if (game.Settings.LogOption == 0) return;
    game.Ui().LogLineWritten(text);

    // Once a line could not be written, the file stops there until the log starts anew: it
    // holds the game's first lines, each whole, never a line cut short or a gap.
    if (game.Log.WriteFailed) return;
    std::string bytes = Utf8ToCp1251(text);
    bytes += kLineEnd;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!AppendToFile(game.DataFile(kLogFileName), std::span(data, bytes.size())))
        ReportWriteFailure(game);
}

std::string LogTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Loading the system's locale reads its files: done once, not for every line of the log.
    static const std::locale kUserLocale = UserLocale();
    std::ostringstream out;
    out.imbue(kUserLocale);
    out << '[' << std::put_time(&local, "%x") << " || " << std::put_time(&local, "%X") << "] >> ";
    return out.str();
}

void RestartLog(Game& game) {
    game.Log.WriteFailed = false;
    std::ofstream file(game.DataFile(kLogFileName), std::ios::binary | std::ios::trunc);
    file.close();
    if (!file) ReportWriteFailure(game);
    game.Ui().LogRestarted();
}

void ApplyPendingLogOption(Game& game) {
    if (game.Log.PendingLogOption == 0) return;
    game.Settings.LogOption = game.Log.PendingLogOption;
    game.Log.PendingLogOption = 0;
}

void ToggleLogOption(Game& game) {
    if (game.Settings.LogOption != 0) {
        game.Settings.LogOption = 0;
        return;
    }
    // Switching on waits for the next game, so that a log never starts in the middle of one.
    game.Ui().ShowInfo(kOptionLaterNotice);
    game.Log.PendingLogOption = 1;
}

}  // namespace marevold
