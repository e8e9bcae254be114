// The saved-game commands of the "&Игра" menu: "&Сохранить", "Сохранить &как ...",
// "&Загрузить" and "Загрузить &игру ...".
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "core/game.h"
#include "savegame/saved_game_record.h"

namespace marevold {

// The two file names held between commands; empty means "mrvd.sav" in the data folder.
struct SavedGameNames {
    std::filesystem::path SaveAs;
    std::filesystem::path LoadAs;
};

// The file dialog of a front-end: the chosen file, or nothing when the player cancelled.
using ChooseFile = std::function<std::optional<std::filesystem::path>()>;

// The record's content for the running game: its state, whether each field takes the mouse.
SavedGame SnapshotOf(const Game& game);

// Whether the game may be saved or loaded now: not while the computer is making its move.
bool SavedGameCommandsAllowed(const Game& game);

// "&Сохранить": writes the record of the game to the save-as name, else "mrvd.sav". Does
// nothing while the computer moves. A file that cannot be written costs the general error
// message and leaves the old file as it was. The save-as name is cleared either way.
void SaveGame(Game& game, SavedGameNames& names);

// "Сохранить &как ...": asks for a file (only when the game may be saved) and saves to it.
void SaveGameAs(Game& game, SavedGameNames& names, const ChooseFile& choose);

// "&Загрузить": reads the load-as name, else "mrvd.sav", and puts its game in place of the
// running one, then writes the report of the position into the new log. A missing file or
// one that is not a sound saved game loads nothing and says nothing; the fields are redrawn
// all the same. Does nothing while the computer moves.
void LoadGame(Game& game, SavedGameNames& names);

// Steps 2 to 9 of "&Загрузить" on what was read from `file`: its bytes, or nothing when there
// was no file or one too large to be a saved game. True when a saved game was loaded.
bool LoadGameFromBytes(Game& game, std::optional<std::span<const std::uint8_t>> bytes,
                       const std::filesystem::path& file);

// "Загрузить &игру ...": asks for an existing file and loads it.
void LoadGameAs(Game& game, SavedGameNames& names, const ChooseFile& choose);

}  // namespace marevold
