/*
 * Reads and writes the users file: a header with the magic text, the user count and one identifier
 * count per user, then all open identifiers in a row, then fixed-width user records.
 * ParseUsersFile checks every count against the game's limits and the bytes present before it
 * reads any user, and LoadUsers replaces game.Users only when the parse is Ok. SaveUsers writes
 * the whole table at once through UsersFileBytes. RegisterGameId and ForgetGameId maintain the
 * connected user's list of open identifiers and save after each change; RecordGameResult uses
 * IsOpenGameId to decide whether a finished game counts.
 */
#include "players/users_file.h"

#include <algorithm>
#include <bit>

#include "core/binary_record.h"
#include "core/file_io.h"
#include "players/scramble.h"

namespace marevold {

namespace {

constexpr std::string_view kMagic = "MRVDGMS";
// The magic text plus the one-byte user count.
constexpr std::size_t kHeaderSize = 8;
// The largest file the game can write: 100 users holding the whole room of identifiers.
constexpr std::size_t kMaxFileSize =
    kHeaderSize + 2 * kMaxUsers + 2 * kOpenGameIdsRoom + kUserRecordSize * kMaxUsers;

std::string ReadFailedText(const Game& game) {
    return "Не удалось прочитать файл \"" + game.DataFile(std::string(kUsersFileName)).string() +
           "\".";
}
std::string WriteFailedText(const Game& game) {
    return "Не удалось записать файл \"" + game.DataFile(std::string(kUsersFileName)).string() +
           "\".";
}

// The length byte always holds the full width, not the length of the plain text; StoreText
// supplies the stored characters.
void WriteTextField(BinaryWriter& writer, std::string_view plain, std::size_t width) {
    writer.U8(static_cast<std::uint8_t>(width));
    writer.Chars(StoreText(plain, width));
}

// A text field of `width` characters after its length byte. Only the field's own characters
// are decoded, whatever length the byte claims.
std::string ReadTextField(BinaryReader& reader, std::size_t width) {
    // All `width` characters are consumed even when the length byte says fewer, so the next field
    // starts where the layout puts it.
    const auto length = reader.U8();
    const auto stored = reader.Chars(width);
    if (!length || !stored) return {};
    return ReadStoredText(
        std::string_view(*stored).substr(0, std::min<std::size_t>(*length, width)), width);
}

// Fields are read in the order UserRecordBytes writes them. A failed read gives 0 here, and
// ParseUsersFile then rejects the whole file through reader.Failed().
UserRecord ReadUserRecord(BinaryReader& reader) {
    UserRecord user;
    user.Name = ReadTextField(reader, kNameWidth);
    user.Password = ReadTextField(reader, kPasswordWidth);
    user.Wins = reader.U16().value_or(0);
    user.Games = reader.U16().value_or(0);
    user.Destroyed = reader.I32().value_or(0);
    user.DestroyedPossible = reader.I32().value_or(0);
    user.Kept = reader.I32().value_or(0);
    user.KeptPossible = reader.I32().value_or(0);
    user.ShellsSaved = reader.I32().value_or(0);
    user.ShellsPossible = reader.I32().value_or(0);
    // The rating is stored as the raw bits of the float.
    user.Rating = std::bit_cast<float>(reader.U32().value_or(0));
    user.Points = reader.I32().value_or(0);
    user.Rank = ReadTextField(reader, kRankWidth);
    user.NewUserMark = reader.U8().value_or(0);
    user.Reserved = reader.U16().value_or(0);
    return user;
}

}  // namespace

UsersFileParse ParseUsersFile(std::span<const std::uint8_t> bytes) {
    // Status starts as Foreign, so every early return that sets nothing reports a foreign file
    // with an empty table.
    UsersFileParse result;
    BinaryReader reader(bytes);
    const auto magic = reader.Chars(kMagic.size());
    if (!magic || *magic != kMagic) return result;
    const auto n = reader.U8();
    if (!n) {
        result.Status = UsersFileStatus::Short;
        return result;
    }
    // A count above kMaxUsers is never written by the game, so the file is treated as foreign, not
    // as short.
    if (*n > kMaxUsers) return result;

    std::vector<std::uint16_t> counts;
    std::size_t total = 0;
    for (int k = 0; k < *n; ++k) {
        const auto count = reader.U16();
        if (!count) {
            result.Status = UsersFileStatus::Short;
            return result;
        }
        counts.push_back(*count);
        total += *count;
    }
    if (total > kOpenGameIdsRoom) return result;
    // Everything the counts announce must be there before anything is taken.
    if (reader.Remaining() < 2 * total + kUserRecordSize * counts.size()) {
        result.Status = UsersFileStatus::Short;
        return result;
    }

    UsersTable table;
    // Identifiers come before all records in the file, so they are read first and kept in each
    // record's vector for the moment.
    table.Users.resize(counts.size());
    for (std::size_t k = 0; k < counts.size(); ++k) {
        auto& ids = table.Users[k].OpenGameIds;
        ids.reserve(counts[k]);
        for (int i = 0; i < counts[k]; ++i) ids.push_back(reader.U16().value_or(0));
    }
    for (std::size_t k = 0; k < counts.size(); ++k) {
        // ReadUserRecord builds a fresh record, so the identifiers are moved out and moved back
        // afterwards.
        std::vector<std::uint16_t> ids = std::move(table.Users[k].OpenGameIds);
        table.Users[k] = ReadUserRecord(reader);
        table.Users[k].OpenGameIds = std::move(ids);
    }
    // Catches a failure the size check missed.
    if (reader.Failed()) {
        result.Status = UsersFileStatus::Short;
        return result;
    }
    result.Status = UsersFileStatus::Ok;
    result.Table = std::move(table);
    return result;
}

std::vector<std::uint8_t> UserRecordBytes(const UserRecord& user) {
    BinaryWriter writer;
    WriteTextField(writer, user.Name, kNameWidth);
    WriteTextField(writer, user.Password, kPasswordWidth);
    writer.U16(user.Wins);
    writer.U16(user.Games);
    writer.I32(user.Destroyed);
    writer.I32(user.DestroyedPossible);
    writer.I32(user.Kept);
    writer.I32(user.KeptPossible);
    writer.I32(user.ShellsSaved);
    writer.I32(user.ShellsPossible);
    writer.U32(std::bit_cast<std::uint32_t>(user.Rating));
    writer.I32(user.Points);
    WriteTextField(writer, user.Rank, kRankWidth);
    writer.U8(user.NewUserMark);
    writer.U16(user.Reserved);
    return writer.Take();
}

std::vector<std::uint8_t> UsersFileBytes(const UsersTable& table) {
    BinaryWriter writer;
    writer.Chars(kMagic);
    // One byte holds the count, which ParseUsersFile limits to kMaxUsers.
    writer.U8(static_cast<std::uint8_t>(table.UserCount()));
    // Counts, then identifiers, then records: the same order ParseUsersFile reads.
    for (const UserRecord& user : table.Users)
        writer.U16(static_cast<std::uint16_t>(user.OpenGameIds.size()));
    for (const UserRecord& user : table.Users)
        for (const std::uint16_t id : user.OpenGameIds) writer.U16(id);
    for (const UserRecord& user : table.Users) writer.Bytes(UserRecordBytes(user));
    return writer.Take();
}

void LoadUsers(Game& game) {
    // The table is reset first, so every failure below leaves it empty.
    game.Users = UsersTable{};
    const ReadResult file = ReadWholeFile(game.DataFile(std::string(kUsersFileName)), kMaxFileSize);
    // A missing or oversized file is treated as no file at all, with no message.
    if (file.Status == ReadStatus::Missing || file.Status == ReadStatus::TooLarge) return;
    if (file.Status != ReadStatus::Ok) {
        game.Ui().ShowError(ReadFailedText(game));
        return;
    }
    UsersFileParse parsed = ParseUsersFile(file.Bytes);
    // A short file shows the error; a foreign one silently leaves the table empty.
    if (parsed.Status == UsersFileStatus::Short) game.Ui().ShowError(ReadFailedText(game));
    if (parsed.Status == UsersFileStatus::Ok) game.Users = std::move(parsed.Table);
}

bool SaveUsers(Game& game) {
    if (WriteFileAtomically(game.DataFile(std::string(kUsersFileName)), UsersFileBytes(game.Users)))
        return true;
    game.Ui().ShowError(WriteFailedText(game));
    return false;
}

// k is 1-based, and any k past the end sums every user. With counts 3, 5 and 2, k = 3 gives 8.
std::size_t UserSegmentStart(const UsersTable& table, int k) {
    std::size_t start = 0;
    for (int u = 1; u < k && u <= table.UserCount(); ++u) start += table.User(u).OpenGameIds.size();
    return start;
}

std::size_t TotalOpenGameIds(const UsersTable& table) {
    return UserSegmentStart(table, table.UserCount() + 1);
}

bool IsOpenGameId(const UsersTable& table, int k, std::uint16_t id) {
    if (id == 0 || k < 1 || k > table.UserCount()) return false;
    const auto& ids = table.User(k).OpenGameIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Without a connected user, the fixed placeholder name is stored.
std::string StoredAuthorName(const UsersTable& table) {
    const bool connected = table.CurrentUser >= 1 && table.CurrentUser <= table.UserCount();
    return StoreText(connected ? table.User(table.CurrentUser).Name : "Неизвестный", kNameWidth);
}

std::string StoredAuthorPassword(const UsersTable& table) {
    const bool connected = table.CurrentUser >= 1 && table.CurrentUser <= table.UserCount();
    return StoreText(connected ? table.User(table.CurrentUser).Password : "####", kPasswordWidth);
}

void RegisterGameId(Game& game) {
    UsersTable& table = game.Users;
    if (table.CurrentUser < 1 || table.CurrentUser > table.UserCount()) return;
    auto& ids = table.User(table.CurrentUser).OpenGameIds;
    // The list is bounded: the user's oldest open identifiers give way first.
    while (!ids.empty() &&
           (ids.size() >= kUserOpenIdsLimit || TotalOpenGameIds(table) >= kOpenGameIdsRoom))
        ids.pop_back();
    if (TotalOpenGameIds(table) >= kOpenGameIdsRoom) {
        // Only a file whose other users fill the whole room comes here: the game stays
        // without an identifier and will not count.
        game.State.GameId = 0;
        return;
    }
    // A stored identifier may be any 16-bit value. The pop loop leaves fewer than
    // kUserOpenIdsLimit identifiers, so a value in the drawn range is always free and the loop
    // ends.
    std::vector<bool> taken(65536, false);  // a stored identifier may be any 16-bit value
    for (const std::uint16_t id : ids) taken[id] = true;
    std::uint16_t id = 0;
    do {
        id = static_cast<std::uint16_t>(1 + game.Random(kGameIdRange));
    } while (taken[id]);
    game.State.GameId = id;
    // Put at the front, so the back stays the oldest for the pop loop above.
    ids.insert(ids.begin(), id);
    SaveUsers(game);
}

void ForgetGameId(Game& game) {
    UsersTable& table = game.Users;
    if (table.CurrentUser < 1 || table.CurrentUser > table.UserCount()) return;
    auto& ids = table.User(table.CurrentUser).OpenGameIds;
    // Identifier 0 is never searched for. GameId is cleared only when it is found, but the file is
    // saved in either case.
    const auto found =
        game.State.GameId == 0 ? ids.end() : std::find(ids.begin(), ids.end(), game.State.GameId);
    if (found != ids.end()) {
        ids.erase(found);
        game.State.GameId = 0;
    }
    SaveUsers(game);
}

}  // namespace marevold
