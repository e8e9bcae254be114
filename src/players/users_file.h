// "mrvd.gms": the users, their statistics and their open game identifiers. Magic "MRVDGMS",
// the user count N, N identifier counts, the identifiers, then N records of 112 bytes with
// name, password and rank in stored form. The game identifiers that are still open tell the
// statistics whether a finished game may count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace marevold {

inline constexpr std::string_view kUsersFileName = "mrvd.gms";
inline constexpr std::size_t kUserRecordSize = 112;
// Identifiers are 1..65530; 0 means the game has none.
inline constexpr int kGameIdRange = 65530;
// A user keeps at most this many open identifiers, so that a free one always remains to be
// drawn; registering beyond it drops the user's oldest open identifier.
inline constexpr std::size_t kUserOpenIdsLimit = kGameIdRange - 1;

enum class UsersFileStatus {
    Ok,
    Foreign,  // not a users file, or one whose counts are beyond what the game ever writes
    Short,    // shorter than its counts announce
};

struct UsersFileParse {
    UsersFileStatus Status = UsersFileStatus::Foreign;
    UsersTable Table;  // the users read; empty unless Status is Ok
};

// Reads the bytes of a users file. Nothing is taken from a file that is not whole and sound:
// more than 100 users, more than 65 536 identifiers or fewer bytes than announced give an
// empty table.
UsersFileParse ParseUsersFile(std::span<const std::uint8_t> bytes);

// The bytes of the users file for a table.
std::vector<std::uint8_t> UsersFileBytes(const UsersTable& table);

// The 112-byte record of one user, text fields in stored form.
std::vector<std::uint8_t> UserRecordBytes(const UserRecord& user);

// Start-up: the table from "mrvd.gms" (empty without a valid file). A file that cannot be read
// or is shorter than its counts costs one general error message.
void LoadUsers(Game& game);
// Writes the whole table through a temporary file; false after one general error message.
bool SaveUsers(Game& game);

// Position of user k's first identifier in the flat list of all open identifiers: the sum of
// the counts of users 1..k-1.
std::size_t UserSegmentStart(const UsersTable& table, int k);
std::size_t TotalOpenGameIds(const UsersTable& table);

// Whether `id` is one of user k's open identifiers (0 never is).
bool IsOpenGameId(const UsersTable& table, int k, std::uint16_t id);

// The author fields of a saved game: the connected user's name and password in stored form
// (padded with "." and scrambled, 20 and 10 characters), or "Неизвестный" and "####" when
// nobody is connected. ReadStoredText gives the plain texts back.
std::string StoredAuthorName(const UsersTable& table);
std::string StoredAuthorPassword(const UsersTable& table);

// A battle begins (or a user is connected): the game gets a new identifier at the front of
// the connected user's list, and the file is saved. Nothing happens without a user.
void RegisterGameId(Game& game);
// The game is over: its identifier leaves the connected user's list, and the file is saved.
void ForgetGameId(Game& game);

}  // namespace marevold
