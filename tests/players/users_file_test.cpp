// "mrvd.gms" and the scrambling transform: the bytes of a known file, stored names read back,
// hostile files refused whole, and the open game identifiers of the connected user.
#include "players/users_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "players/players_fixture.h"
#include "players/scramble.h"

namespace marevold {
namespace {

using testing::PlayersFixture;
using Bytes = std::vector<std::uint8_t>;

Bytes FixtureBytes() {
    // The known file is read from the source tree's test data, found through MAREVOLD_SOURCE_DIR.
    const std::string text = testing::ReadBytes(testing::PlayersDataFile("two_users.gms"));
    return Bytes(text.begin(), text.end());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Writes two lowercase hex digits per byte, high half first, so that expected bytes can be written
// as text.
std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

TEST(ScrambleText, KnownVectorsAndTheCounterWrap) {
    EXPECT_EQ(ScrambleText("A"), "c");
    // Fixed outputs pin the transform byte for byte.
    EXPECT_EQ(Hex(ScrambleText("Marevold")), "574f33392a3d3536");
    // Characters 249..254 of a long text: the counter j starts again at 1 after 250.
    EXPECT_EQ(Hex(ScrambleText(std::string(260, '\xFF')).substr(248, 6)), "adb9a8a1a3af");
}

TEST(ScrambleText, IsItsOwnInverseForEveryLength) {
    std::string text;
    // Lengths 0 to 600 run past the counter's wrap after 250 twice; each length must keep its size
    // and undo itself.
    for (int length = 0; length <= 600; ++length) {
        const std::string scrambled = ScrambleText(text);
        ASSERT_EQ(scrambled.size(), text.size());
        ASSERT_EQ(ScrambleText(scrambled), text) << length;
        // Each pass appends a byte from length × 37 + 11, truncated to a char, so the text mixes
        // many byte values.
        text.push_back(static_cast<char>(length * 37 + 11));
    }
}

TEST(StoredText, FullWidthAndShortNamesReadBack) {
    const std::string twenty = "АбвгдеЖзиклмнопрстуф";  // 20 Cyrillic letters
    // A 20-letter name fills kNameWidth exactly, one stored byte per letter.
    EXPECT_EQ(StoreText(twenty, kNameWidth).size(), 20u);
    // Unscrambled, the stored name shows no '.' filler, since the letters leave no room for it.
    EXPECT_EQ(ScrambleText(StoreText(twenty, kNameWidth)).find('.'), std::string::npos);
    EXPECT_EQ(ReadStoredText(StoreText(twenty, kNameWidth), kNameWidth), twenty);
    EXPECT_EQ(ReadStoredText(StoreText("Bob", kNameWidth), kNameWidth), "Bob");
    // A character outside the allowed set ends the text read back.
    EXPECT_EQ(ReadStoredText(StoreText("ab_cd", kPasswordWidth), kPasswordWidth), "ab");
    // A field never gives more than its own width.
    EXPECT_EQ(ReadStoredText(ScrambleText(std::string(30, 'x')), kPasswordWidth),
              std::string(10, 'x'));
}

TEST(StoredText, SavedGameAuthorFields) {
    UsersTable table;
    // With nobody connected, the author fields give the unknown user and a password of '#'
    // characters.
    EXPECT_EQ(ReadStoredText(StoredAuthorName(table), kNameWidth), "Неизвестный");
    EXPECT_EQ(ReadStoredText(StoredAuthorPassword(table), kPasswordWidth), "");  // "#" is cut
    EXPECT_EQ(ScrambleText(StoredAuthorPassword(table)), "####......");
    table.Users.push_back(NewUser("Nemo", "nautilus"));
    table.CurrentUser = 1;
    // The stored name is padded to the full field width, even for a four-letter name.
    EXPECT_EQ(StoredAuthorName(table).size(), kNameWidth);
    EXPECT_EQ(ReadStoredText(StoredAuthorName(table), kNameWidth), "Nemo");
    EXPECT_EQ(ReadStoredText(StoredAuthorPassword(table), kPasswordWidth), "nautilus");
}

TEST(UsersFile, TwoUsersWithTwoAndOneIdentifiersByteForByte) {
    UsersTable table;
    UserRecord nemo = NewUser("Капитан Немо", "nautilus");
    // NewUserMark is cleared for only one of the two users, so the file holds both values.
    nemo.NewUserMark = 0;
    nemo.Wins = 3;
    nemo.Games = 5;
    nemo.Destroyed = 80;
    nemo.DestroyedPossible = 110;
    nemo.Kept = 70;
    nemo.KeptPossible = 110;
    nemo.ShellsSaved = 600;
    nemo.ShellsPossible = 1125;
    nemo.Rating = 61.5f;
    nemo.Points = 12345;
    nemo.Rank = "Старший матрос";
    nemo.OpenGameIds = {0x1234, 7};
    // A 20-character name fills the name field, and 65530 tests a high identifier near the 16-bit
    // top.
    UserRecord ivan = NewUser("Ivan12345678901234AB", "pass");
    ivan.OpenGameIds = {65530};
    table.Users = {nemo, ivan};

    const Bytes expected = FixtureBytes();
    // 242 bytes in all for two users and three identifiers.
    ASSERT_EQ(expected.size(), 242u);
    // Bytes 7 to 17 hold the user count in one byte, then each user's identifier count and each
    // identifier as two little-endian bytes, so 0x1234 is stored as 0x34, 0x12.
    EXPECT_EQ(UsersFileBytes(table), expected);
    // Counts 2, 1, then user 1's identifiers before user 2's.
    EXPECT_EQ(Bytes(expected.begin() + 7, expected.begin() + 18),
              (Bytes{2, 2, 0, 1, 0, 0x34, 0x12, 7, 0, 0xFA, 0xFF}));
    // User 2's identifiers start after user 1's two in the joined list, at index 2.
    EXPECT_EQ(UserSegmentStart(table, 1), 0u);
    EXPECT_EQ(UserSegmentStart(table, 2), 2u);

    const UsersFileParse parsed = ParseUsersFile(expected);
    ASSERT_EQ(parsed.Status, UsersFileStatus::Ok);
    // Parsing the known bytes gives back the table they were written from, field for field.
    EXPECT_EQ(parsed.Table, table);
}

TEST(UsersFile, HostileFilesAreRefusedWhole) {
    const Bytes good = FixtureBytes();
    // Copies the good file and overwrites its bytes from offset onwards with values.
    const auto with = [&](std::size_t offset, Bytes values) {
        Bytes bytes = good;
        std::copy(values.begin(), values.end(), bytes.begin() + static_cast<long>(offset));
        return bytes;
    };
    // The magic, two users, then two counts of 65535 each: 131070 identifiers in all.
    Bytes manyCounts = {'M', 'R', 'V', 'D', 'G', 'M', 'S', 2, 0xFF, 0xFF, 0xFF, 0xFF};
    // Padding to 300000 bytes makes the refusal come from the total of the counts, not from a
    // short file.
    manyCounts.resize(300000, 0);
    const struct {
        const char* what;
        Bytes bytes;
        UsersFileStatus status;
    } cases[] = {
        {"foreign magic", with(0, {'M', 'R', 'V', 'D', 'C', 'F', 'G'}), UsersFileStatus::Foreign},
        {"empty", {}, UsersFileStatus::Foreign},
        {"magic alone", Bytes(good.begin(), good.begin() + 7), UsersFileStatus::Short},
        {"101 users", with(7, {101}), UsersFileStatus::Foreign},
        {"255 users", with(7, {255}), UsersFileStatus::Foreign},
        {"counts above 65 536", manyCounts, UsersFileStatus::Foreign},
        {"one byte short", Bytes(good.begin(), good.end() - 1), UsersFileStatus::Short},
        {"a count too large", with(8, {3, 0}), UsersFileStatus::Short},
        {"a third user announced", with(7, {3}), UsersFileStatus::Short},
    };
    // Wrong magic or impossible counts such as 101 users give Foreign; a file that ends before
    // what its header announces gives Short, as when user 1's count at offset 8 or the user count
    // at 7 is raised to 3.
    for (const auto& c : cases) {
        const UsersFileParse parsed = ParseUsersFile(c.bytes);
        EXPECT_EQ(parsed.Status, c.status) << c.what;
        // No user survives a refusal, not even those before the damage.
        EXPECT_TRUE(parsed.Table.Users.empty()) << c.what;
    }
}

TEST(UsersFile, LengthBytesBeyondTheFieldAreIgnored) {
    Bytes bytes = FixtureBytes();
    // The name is still read only up to its field width, and the password is found at its fixed
    // place, not where the length byte would put it.
    bytes[18] = 255;  // user 1's name claims 255 characters
    const UsersFileParse parsed = ParseUsersFile(bytes);
    ASSERT_EQ(parsed.Status, UsersFileStatus::Ok);
    EXPECT_EQ(parsed.Table.User(1).Name, "Капитан Немо");
    EXPECT_EQ(parsed.Table.User(1).Password, "nautilus");
}

TEST(UsersFile, SurvivesARestartAndAShortFileIsAnErrorWithNoUsers) {
    PlayersFixture f;
    f.AddUsers({"Alpha", "Beta"});
    // SaveUsers reports success and writes mrvd.gms in the fixture's folder.
    ASSERT_TRUE(SaveUsers(f.game));
    PlayersFixture restarted;
    // A second fixture stands for a restart: its own game loads the copied file.
    std::filesystem::copy_file(f.UsersFile(), restarted.UsersFile());
    LoadUsers(restarted.game);
    EXPECT_EQ(restarted.game.Users, f.game.Users);
    // A good load shows nothing.
    EXPECT_TRUE(restarted.ui.Events.empty());

    Bytes bytes = UsersFileBytes(f.game.Users);
    // One byte short makes the file Short; the load then empties the table and shows one error.
    bytes.pop_back();
    WriteFile(restarted.UsersFile(), bytes);
    LoadUsers(restarted.game);
    EXPECT_EQ(restarted.game.Users.UserCount(), 0);
    ASSERT_EQ(restarted.ui.Events.size(), 1u);
    EXPECT_EQ(restarted.ui.Events[0].rfind("error: Не удалось прочитать файл", 0), 0u);

    // A file with a map's magic is Foreign: the table is emptied and no notice is shown.
    WriteFile(restarted.UsersFile(), Bytes{'M', 'R', 'V', 'D', 'M', 'A', 'P', 0});
    // Clear drops the earlier error, so the empty check sees only this load.
    restarted.ui.Clear();
    LoadUsers(restarted.game);
    EXPECT_EQ(restarted.game.Users.UserCount(), 0);
    EXPECT_TRUE(restarted.ui.Events.empty());
}

TEST(GameIds, SelectionAndBattleStartEachOpenOneAndTheEndForgetsTheGamesOwn) {
    PlayersFixture f;
    f.AddUsers({"Alpha", "Beta"});
    f.game.Users.User(1).OpenGameIds = {11};
    f.game.Users.CurrentUser = 2;
    // Each call draws a new identifier, stores it in GameId and puts it at the front of the
    // connected user's list.
    RegisterGameId(f.game);  // at the selection
    const std::uint16_t first = f.game.State.GameId;
    RegisterGameId(f.game);  // when the battle begins
    const std::uint16_t second = f.game.State.GameId;
    EXPECT_GE(first, 1);
    EXPECT_LE(second, kGameIdRange);
    EXPECT_NE(first, second);
    EXPECT_EQ(f.game.Users.User(2).OpenGameIds, (std::vector<std::uint16_t>{second, first}));
    // User 1's one identifier comes first in the joined list, so user 2's start at index 1.
    EXPECT_EQ(UserSegmentStart(f.game.Users, 2), 1u);

    // Forgetting removes only the current game's identifier and zeroes GameId; the older
    // identifier stays open.
    ForgetGameId(f.game);
    EXPECT_EQ(f.game.State.GameId, 0);
    EXPECT_EQ(f.game.Users.User(2).OpenGameIds, (std::vector<std::uint16_t>{first}));
    // Both the registrations and the removal reached the file.
    LoadUsers(f.game);
    EXPECT_EQ(f.game.Users.User(2).OpenGameIds, (std::vector<std::uint16_t>{first}));
    EXPECT_EQ(f.game.Users.User(1).OpenGameIds, (std::vector<std::uint16_t>{11}));

    // Nobody connected: nothing is drawn, nothing is written.
    f.game.Users.CurrentUser = 0;
    // With the file removed, its absence afterwards shows that neither call wrote it.
    std::filesystem::remove(f.UsersFile());
    RegisterGameId(f.game);
    ForgetGameId(f.game);
    EXPECT_EQ(f.game.State.GameId, 0);
    EXPECT_FALSE(std::filesystem::exists(f.UsersFile()));
}

TEST(GameIds, AFullListDropsItsOldestAndRegisteringStillEnds) {
    PlayersFixture f;
    f.AddUsers({"Alpha"});
    f.game.Users.CurrentUser = 1;
    auto& ids = f.game.Users.User(1).OpenGameIds;
    // Every identifier but 4321 is open, the oldest (1) last.
    for (int id = kGameIdRange; id >= 1; --id)
        if (id != 4321) ids.push_back(static_cast<std::uint16_t>(id));
    // kGameIdRange − 1 identifiers fill the list exactly to its limit.
    ASSERT_EQ(ids.size(), kUserOpenIdsLimit);
    RegisterGameId(f.game);
    EXPECT_EQ(ids.size(), kUserOpenIdsLimit);
    // The new identifier is either 4321, the only free one, or 1, freed when the oldest entry is
    // dropped; either way the draw ends.
    EXPECT_TRUE(f.game.State.GameId == 4321 || f.game.State.GameId == 1);
    EXPECT_EQ(ids.front(), f.game.State.GameId);
    // The oldest entry, 1, has left the back of the list.
    EXPECT_NE(ids.back(), 1);
}

}  // namespace
}  // namespace marevold
