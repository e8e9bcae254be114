// The registered players: their records, their open game identifiers, who is connected, and
// the state of the users windows and of the reveal mode. Plain data owned by the Game; the
// rules that work on it live in players/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marevold {

inline constexpr int kMaxUsers = 100;
// Room for open identifiers over all users together, as the users file allows.
inline constexpr std::size_t kOpenGameIdsRoom = 65536;

struct UserRecord {
    std::string Name;      // plain text, UTF-8, at most 20 characters
    std::string Password;  // at most 10 characters
    std::uint16_t Wins = 0;
    std::uint16_t Games = 0;
    std::int32_t Destroyed = 0;
    std::int32_t DestroyedPossible = 0;
    std::int32_t Kept = 0;
    std::int32_t KeptPossible = 0;
    std::int32_t ShellsSaved = 0;
    std::int32_t ShellsPossible = 0;
    float Rating = 0.0f;  // per cent
    std::int32_t Points = 0;
    std::string Rank;  // at most 40 characters
    std::uint8_t NewUserMark = 0;
    std::uint16_t Reserved = 0;
    // The identifiers of the games this user started and whose result is not yet recorded,
    // newest first.
    std::vector<std::uint16_t> OpenGameIds;

    friend bool operator==(const UserRecord&, const UserRecord&) = default;
};

struct UsersTable {
    std::vector<UserRecord> Users;  // users 1..UserCount in table order
    int CurrentUser = 0;            // 0: nobody connected ("Неизвестный")

    int UserCount() const { return static_cast<int>(Users.size()); }
    UserRecord& User(int k) { return Users[static_cast<std::size_t>(k - 1)]; }
    const UserRecord& User(int k) const { return Users[static_cast<std::size_t>(k - 1)]; }

    friend bool operator==(const UsersTable&, const UsersTable&) = default;
};

// What the confirmation dialog confirms.
enum class ConfirmMode : std::uint8_t { None = 0, Select = 1, Disconnect = 2, Add = 3, Delete = 4 };

// The users windows, the saved game's author being registered, and the reveal mode.
struct PlayersState {
    int SelectedRow = 1;  // the users grid's selected row (1..100)
    ConfirmMode Confirm = ConfirmMode::None;
    int ConfirmRow = 0;  // the user the dialog was opened for (select, delete)
    bool DialogOpen = false;
    std::uint8_t AuthorPending = 0;
    std::string AuthorPassword;
    std::uint8_t UnfairGame = 0;
    std::string RevealBuffer;
};

}  // namespace marevold
