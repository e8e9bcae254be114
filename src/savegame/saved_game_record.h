// "mrvd.sav": one 1728-byte record that is a byte image of the game state, the status text,
// whether each field accepts the mouse, and the saved game's author in the scrambled form of
// the users file. Written and read field by field at the offsets of the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace marevold {

inline constexpr std::string_view kSavedGameFileName = "mrvd.sav";
inline constexpr std::size_t kSavedGameRecordSize = 1728;
inline constexpr std::size_t kAuthorNameWidth = 20;
inline constexpr std::size_t kAuthorPasswordWidth = 10;
inline constexpr std::size_t kStatusTextWidth = 256;

// A short string of the record as it is stored: the length byte and the characters of the
// field's whole width (scrambled for the author fields), untouched.
struct StoredShortString {
    std::uint8_t Length = 0;
    std::string Chars;  // exactly the field's width
    friend bool operator==(const StoredShortString&, const StoredShortString&) = default;
};

// Everything a record carries. The state's fields that the record has no room for
// (PlacementFits, GameSavable) keep their default values.
struct SavedGame {
    GameState State;
    std::uint8_t PlayerFieldAccepts = 0;
    std::uint8_t ComputerFieldAccepts = 0;
    // The status text's characters as read (Windows-1251); State.StatusText holds them in
    // UTF-8. Unused for writing.
    std::string StatusBytes;
    // The author's name and password in stored (scrambled) form.
    StoredShortString AuthorName;
    StoredShortString AuthorPassword;
};

// The record of a saved game. The status text is state.StatusText, cut to 255 characters of
// Windows-1251 so that it reads back whole through the length's low byte; the computer's field
// is written as accepting the mouse whenever the phase is 2. Author fields wider than their
// width are cut, narrower ones padded with zeros.
std::vector<std::uint8_t> SavedGameRecord(const SavedGame& game);

// The record's fields, or nothing when the bytes are not a saved game: not exactly 1728
// bytes, or not starting with "MRVDSAV". The values are as stored, not yet checked (see
// SavedGameFault); the status text is its first n characters, n the low byte of the length.
std::optional<SavedGame> ParseSavedGameRecord(std::span<const std::uint8_t> bytes);

// What makes a parsed record one the game itself could never have written, or empty when
// there is nothing: a phase or turn side outside the game's values, placement kinds, indexes
// and numbers out of their ranges or not agreeing, a project rotation other than a quarter
// turn, squares outside the field, objects whose squares leave the field, overlap or do not
// hold their family's codes, parts on a field that belong to no object, counters beyond their
// ranges or not agreeing with the fields, cell codes outside the stored set, a status text that
// is not readable Windows-1251. Such a record is refused like a file that is not a saved game.
std::string SavedGameFault(const SavedGame& game);

}  // namespace marevold
