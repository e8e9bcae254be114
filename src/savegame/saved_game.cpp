#include "savegame/saved_game.h"

#include <system_error>

#include "core/field_info.h"
#include "core/field_view.h"
#include "core/file_io.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/ocean_land.h"
#include "core/projects.h"
#include "maps/map_commands.h"
#include "savegame/author_check.h"
#include "savegame/position_report.h"
#include "settings/option_handlers.h"

namespace marevold {

namespace {

std::filesystem::path SaveFile(const Game& game, const std::filesystem::path& chosen) {
    return chosen.empty() ? game.DataFile(std::string(kSavedGameFileName)) : chosen;
}

// The file name as the log line gives it: in lower case, Cyrillic letters too.
std::string LowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'A' && byte <= 'Z') {
            out.push_back(static_cast<char>(byte - 'A' + 'a'));
            continue;
        }
        if ((byte == 0xD0) && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
                out += {static_cast<char>(0xD0), static_cast<char>(next + 0x20)};
                ++i;
                continue;
            }
            if (next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
                out += {static_cast<char>(0xD1), static_cast<char>(next - 0x20)};
                ++i;
                continue;
            }
            if (next == 0x81) {  // Ё -> ё
                out += {static_cast<char>(0xD1), static_cast<char>(0x91)};
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

// Steps 3 to 7 of a load: the new log, the sound, the state, the status line, the author.
void ApplySavedGame(Game& game, const SavedGame& saved, const std::filesystem::path& file) {
    ApplyPendingLogOption(game);
    RestartLog(game);
    LogLine(game, LogTimeStamp() + "Загружена игра \"" + LowerCase(file.string()) + "\".");

    game.Ui().ResetSoundEffects();
    game.Ui().PlayWave(Wave::Greeting);

    // The record has no room for the last fit test: it stays the running game's until the
    // pointer moves.
    const std::uint8_t placementFits = game.State.PlacementFits;
    game.State = saved.State;
    game.State.GameSavable = 1;
    game.State.PlacementFits = placementFits;
    game.Battle.ListDestroyedInArea = false;
    game.View.RedrawMark = kNoSquare;
    game.SetFieldEnabled(Side::Player, saved.PlayerFieldAccepts != 0);
    game.SetFieldEnabled(Side::Computer, saved.ComputerFieldAccepts != 0);
    // The marker stands beside the field to be shot at next, as the battle leaves it.
    const bool playerShoots =
        game.State.GamePhase != Phase::Placement && game.State.TurnSide == Side::Player;
    game.SetTurnMarker(playerShoots ? Side::Computer : Side::Player);
    ShowStatusText(game, saved.State.StatusText);

    // A game saved at a stronger level than the one now chosen scores at the chosen one.
    LowerScoredLevel(game);

    CheckAuthor(game, ReadAuthor(saved));
}

// Step 8, for a loaded game and for a file that was not one alike.
void RefreshAfterLoad(Game& game) {
    for (const Side side : {Side::Player, Side::Computer}) RecomputeOceanLand(game, side);
    for (const Side side : {Side::Player, Side::Computer}) DotsPass(game, side);
    for (const Side side : {Side::Player, Side::Computer}) RedrawField(game, side, true);
    if (game.State.GamePhase == Phase::Placement)
        BuildProject(game.State, game.Settings.SeparationOption != 0);
    RefreshFieldInfo(game);
}

}  // namespace

SavedGame SnapshotOf(const Game& game) {
    SavedGame saved;
    saved.State = game.State;
    saved.PlayerFieldAccepts = game.View.FieldEnabled[0] ? 1 : 0;
    saved.ComputerFieldAccepts = game.View.FieldEnabled[1] ? 1 : 0;
    StoreAuthor(game, saved);
    return saved;
}

bool SavedGameCommandsAllowed(const Game& game) {
    return game.State.GameSavable != 0;
}

void SaveGame(Game& game, SavedGameNames& names) {
    if (SavedGameCommandsAllowed(game)) {
        const std::filesystem::path file = SaveFile(game, names.SaveAs);
        if (!WriteFileAtomically(file, SavedGameRecord(SnapshotOf(game))))
            game.Ui().ShowError("Не удалось записать файл \"" + file.string() + "\".");
    }
    names.SaveAs.clear();
}

void SaveGameAs(Game& game, SavedGameNames& names, const ChooseFile& choose) {
    names.SaveAs.clear();
    if (!SavedGameCommandsAllowed(game)) return;
    const std::optional<std::filesystem::path> chosen = choose();
    if (!chosen || chosen->empty()) return;
    names.SaveAs = *chosen;
    SaveGame(game, names);
}

void LoadGame(Game& game, SavedGameNames& names) {
    // The computer's move is resolved on the state: a load inside it would be overwritten.
    if (!SavedGameCommandsAllowed(game)) {
        names.LoadAs.clear();
        return;
    }
    const std::filesystem::path file = SaveFile(game, names.LoadAs);
    // The whole record is in memory before anything of the running game changes: a file that
    // cannot be read leaves the game and its log as they are.
    const ReadResult read = ReadWholeFile(file, kSavedGameRecordSize);
    if (read.Status == ReadStatus::Failed) {
        names.LoadAs.clear();
        game.Ui().ShowError("Не удалось прочитать файл \"" + file.string() + "\".");
        return;
    }
    const bool loaded =
        read.Status == ReadStatus::Ok
            ? LoadGameFromBytes(game, std::span<const std::uint8_t>(read.Bytes), file)
            : LoadGameFromBytes(game, std::nullopt, file);
    names.LoadAs.clear();
    // A game saved during placement takes the default map, as a new game does.
    if (loaded && game.State.GamePhase == Phase::Placement) LoadDefaultMap(game);
}

bool LoadGameFromBytes(Game& game, std::optional<std::span<const std::uint8_t>> bytes,
                       const std::filesystem::path& file) {
    std::optional<SavedGame> saved;
    if (bytes) {
        saved = ParseSavedGameRecord(*bytes);
        // A record the game could never have written is no saved game either.
        if (saved && !SavedGameFault(*saved).empty()) saved.reset();
    }
    if (saved) ApplySavedGame(game, *saved, file);
    RefreshAfterLoad(game);
    if (saved)
        for (const std::string& entry :
             PositionReport(game.State, game.Settings.SeparationOption != 0))
            LogLine(game, entry);
    return saved.has_value();
}

void LoadGameAs(Game& game, SavedGameNames& names, const ChooseFile& choose) {
    names.LoadAs.clear();
    if (!SavedGameCommandsAllowed(game)) return;
    const std::optional<std::filesystem::path> chosen = choose();
    std::error_code error;
    if (!chosen || chosen->empty() || !std::filesystem::is_regular_file(*chosen, error)) return;
    names.LoadAs = *chosen;
    LoadGame(game, names);
}

}  // namespace marevold
