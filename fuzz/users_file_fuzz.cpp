// The users-file loader on arbitrary bytes: it never reads outside them, takes a file only
// whole, and whatever it takes is written back byte for byte the same way it reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "players/users_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marevold;
    const UsersFileParse parsed = ParseUsersFile(std::span<const std::uint8_t>(data, size));
    if (parsed.Status != UsersFileStatus::Ok) {
        Require(parsed.Table.Users.empty());
        return 0;
    }
    const UsersTable& table = parsed.Table;
    Require(table.UserCount() <= kMaxUsers);
    Require(TotalOpenGameIds(table) <= kOpenGameIdsRoom);
    for (const UserRecord& user : table.Users) {
        Require(user.Name.size() <= 2 * 20 && user.Password.size() <= 2 * 10 &&
                user.Rank.size() <= 2 * 40);
    }
    // The bytes it takes are all there: the file is at least as long as its counts announce.
    const std::size_t needed = 8 + 2 * table.Users.size() + 2 * TotalOpenGameIds(table) +
                               kUserRecordSize * table.Users.size();
    Require(size >= needed);
    // What was read, saved and read again, gives the same bytes (a stored rating may be NaN,
    // so the tables are compared in their written form).
    const auto bytes = UsersFileBytes(table);
    Require(bytes.size() == needed);
    const UsersFileParse again = ParseUsersFile(bytes);
    Require(again.Status == UsersFileStatus::Ok && UsersFileBytes(again.Table) == bytes);
    return 0;
}
