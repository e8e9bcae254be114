// The 1728-byte record: every field at its offset, the status text through the length's low
// byte, and the records the game could never have written refused as no saved game at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/computer_placement.h"
#include "core/file_io.h"
#include "savegame/saved_game.h"
#include "savegame_fixture.h"

namespace marevold::testing {
namespace {

// This reads four bytes as a little-endian number. The loop starts from the highest byte, so bytes
// 0x0E, 0x01, 0, 0 give 0x010E, which is 270.
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return v;
}

TEST(SavedGameRecordTest, EveryFieldLandsAtItsOffset) {
    SavedGame saved;
    GameState& s = saved.State;
    // Each of the four fields is filled with its own code, so a byte read at the wrong offset
    // shows up as the wrong code.
    s.Player().Field.Fill(kOcean);
    s.Computer().Field.Fill(kLand);
    s.Player().FieldShown.Fill(kDotOcean);
    s.Computer().FieldShown.Fill(kMissLand);
    // At(2,6) is the field's byte 2 * 15 + 6 = 36, counted from the field's start.
    s.Computer().Field.At(2, 6) = kWhole;  // В7: index 2 * 15 + 6
    s.ProjectGrid[1][3] = kWholeMine;
    s.PlaceKind = 4;
    s.PlaceKindIndex = 2;
    s.ProjectModification = 1;
    s.ProjectBounds = {1, 2, 3, 4};
    s.PlaceObjectNo = 5;
    s.PlacePartNo = 3;
    s.ProjectRotation = 270;
    s.LastPointedSquare = {7, 8};
    s.Player().LastShot = {16, 16};
    s.Computer().LastShot = {3, 14};
    s.Player().CrossAlive = 0;
    s.Computer().RadarShown = 1;
    s.Player().Objects.Part(1, 1) = {9, 10};
    s.Player().Objects.Part(22, 5) = {11, 12};
    s.Computer().Objects.Part(1, 1) = {13, 14};
    s.Player().Moves = 200;
    s.Computer().Moves = 201;
    s.Player().Remaining = 5;
    s.Computer().Remaining = 6;
    s.TurnSide = Side::Computer;
    s.GamePhase = Phase::RadarChoice;
    s.PlayerPointedArea = {3, 6};
    s.Player().RadarArea = {9, 12};
    s.Computer().RadarArea = {0, 3};
    s.Computer().ExtraShots = 2;
    s.Player().ExtraShots = 3;
    s.StatusText = "Ход";
    s.ScoredLevel = 3;
    s.GameId = 0xBEEF;
    saved.PlayerFieldAccepts = 0;
    saved.ComputerFieldAccepts = 1;
    saved.AuthorName = {20, std::string(20, 'N')};
    saved.AuthorPassword = {10, std::string(10, 'P')};

    const std::vector<std::uint8_t> r = SavedGameRecord(saved);
    ASSERT_EQ(r.size(), 1728u);
    // The record opens with a 7-byte magic. The player's field follows at 7, then each 225-byte
    // field in turn at 232, 457 and 682, and the 5-wide project grid at 907.
    EXPECT_EQ(std::string(r.begin(), r.begin() + 7), "MRVDSAV");
    EXPECT_EQ(r[7], kOcean);
    EXPECT_EQ(r[232], kLand);
    EXPECT_EQ(r[232 + 2 * 15 + 6], kWhole);
    EXPECT_EQ(r[457], kDotOcean);
    EXPECT_EQ(r[682 + 224], kMissLand);
    EXPECT_EQ(r[907 + 1 * 5 + 3], kWholeMine);
    const std::vector<std::uint8_t> placement(r.begin() + 932, r.begin() + 941);
    // These are kind, kind index, modification, the four bounds, object number and part number,
    // one byte each from 932.
    EXPECT_EQ(placement, (std::vector<std::uint8_t>{4, 2, 1, 1, 2, 3, 4, 5, 3}));
    EXPECT_EQ(Le32(r, 944), 270u);
    EXPECT_EQ(Le32(r, 948), 7u);
    EXPECT_EQ(Le32(r, 952), 8u);
    EXPECT_EQ(Le32(r, 956), 16u);
    EXPECT_EQ(Le32(r, 964), 3u);
    EXPECT_EQ(Le32(r, 968), 14u);
    EXPECT_EQ(r[972], 0);
    EXPECT_EQ(r[973], 1);
    EXPECT_EQ(r[974], 1);
    EXPECT_EQ(r[975], 0);
    EXPECT_EQ(r[976], 9);
    EXPECT_EQ(r[977], 10);
    // The parts take 2 bytes each, 5 per object. Part 5 of object 22 sits 2 * (21 * 5 + 4) = 218
    // bytes after the start of the player's table.
    EXPECT_EQ(r[976 + 218], 11);
    EXPECT_EQ(r[976 + 219], 12);
    EXPECT_EQ(r[1196], 13);
    EXPECT_EQ(r[1197], 14);
    const std::vector<std::uint8_t> counters(r.begin() + 1416, r.begin() + 1432);
    // The bytes run: moves, remaining, turn side (2 for the computer), phase (4), pointed area,
    // the player's and the computer's radar areas, the computer's and then the player's extra
    // shots, and the two fields' accept flags.
    EXPECT_EQ(counters,
              (std::vector<std::uint8_t>{200, 201, 5, 6, 2, 4, 3, 6, 9, 12, 0, 3, 2, 3, 0, 1}));
    EXPECT_EQ(r[1432], 0xD5);  // "Х" in Windows-1251
    EXPECT_EQ(r[1434], 0xE4);
    EXPECT_EQ(Le32(r, 1688), 3u);
    // Byte 1692 holds the scored level. The author's name follows as a length byte at 1693 and 20
    // characters, then the password as a length byte at 1714 and its characters.
    EXPECT_EQ(r[1692], 3);
    EXPECT_EQ(r[1693], 20);
    EXPECT_EQ(r[1694], 'N');
    EXPECT_EQ(r[1713], 'N');
    EXPECT_EQ(r[1714], 10);
    EXPECT_EQ(r[1724], 'P');
    // The game id takes the last two bytes, low byte first.
    EXPECT_EQ(r[1726], 0xEF);
    EXPECT_EQ(r[1727], 0xBE);

    const auto back = ParseSavedGameRecord(r);
    ASSERT_TRUE(back.has_value());
    // Parsing and writing again must give back every byte.
    EXPECT_EQ(SavedGameRecord(*back), r);
    EXPECT_EQ(back->AuthorName, saved.AuthorName);
    EXPECT_EQ(back->State.StatusText, "Ход");
}

TEST(SavedGameRecordTest, ThePlayersShotIsSavedWithTheComputersFieldOpen) {
    SavedGame saved;
    saved.State.GamePhase = Phase::PlayerShot;
    saved.ComputerFieldAccepts = 0;
    // Byte 1431 is the computer's accept flag. A save made on the player's shot stores 1 whatever
    // the flag held, while other phases keep the flag's value.
    EXPECT_EQ(SavedGameRecord(saved)[1431], 1);
    saved.State.GamePhase = Phase::GiveUpShip;
    EXPECT_EQ(SavedGameRecord(saved)[1431], 0);
}

TEST(SavedGameRecordTest, StatusTextReadsThroughTheLengthsLowByte) {
    SavedGame saved;
    // 255 characters come back whole; a longer text is cut where the length byte can follow.
    saved.State.StatusText.clear();
    // The letters alternate between one that is ASCII and one that is not, and each is stored as
    // one byte.
    for (int i = 0; i < 255; ++i) saved.State.StatusText += (i % 2 ? "ж" : "Z");
    auto back = ParseSavedGameRecord(SavedGameRecord(saved));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->State.StatusText, saved.State.StatusText);
    // StatusBytes counts stored bytes, one per character.
    EXPECT_EQ(back->StatusBytes.size(), 255u);

    saved.State.StatusText = std::string(300, 'x');
    std::vector<std::uint8_t> record = SavedGameRecord(saved);
    // A 300-character text is stored with length 255.
    EXPECT_EQ(Le32(record, 1688), 255u);

    // Only the low byte of the stored length counts.
    record[1688] = 4;
    record[1689] = 0x01;
    // The four bytes now read 0x80000104, but the text takes only the low byte, 4.
    record[1691] = 0x80;
    back = ParseSavedGameRecord(record);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->State.StatusText, "xxxx");
}

TEST(SavedGameRecordTest, OnlyExactly1728BytesWithTheMagicAreASavedGame) {
    const std::vector<std::uint8_t> record = SavedGameRecord(SavedGame{});
    EXPECT_TRUE(ParseSavedGameRecord(record).has_value());
    std::vector<std::uint8_t> shorter(record.begin(), record.end() - 1);
    // A record one byte short is not a saved game.
    EXPECT_FALSE(ParseSavedGameRecord(shorter).has_value());
    std::vector<std::uint8_t> longer = record;
    longer.push_back(0);
    EXPECT_FALSE(ParseSavedGameRecord(longer).has_value());
    std::vector<std::uint8_t> other = record;
    // Changing the magic's last byte refuses the record too.
    other[6] = 'P';
    EXPECT_FALSE(ParseSavedGameRecord(other).has_value());
}

// A record of a real battle, and the same record with one value the game never writes.
class HostileRecordTest : public ::testing::Test {
  protected:
    TempDir dir;
    QuietFrontend ui;
    Game game{ui, dir.Path(), 77u};
    std::vector<std::uint8_t> sound;

    void SetUp() override {
        game.Settings.PauseLength = 0;
        InitNewGame(game, false);
        PlaceFleetAtRandom(game, Side::Player);
        EndOfPlacement(game);
        ASSERT_EQ(game.State.GamePhase, Phase::PlayerShot);
        // This is the record of a valid game in the player's shot phase. Each case spoils a copy
        // of it.
        sound = SavedGameRecord(SnapshotOf(game));
    }

    // The offset of part p of object n of a side's table.
    static std::size_t PartOffset(Side side, int n, int p) {
        // For example, part 1 of the computer's object 13 is at 1196 + 2 * 60 = 1316, and the byte
        // after it is the part's second coordinate.
        return (side == Side::Player ? 976u : 1196u) +
               2u * static_cast<std::size_t>((n - 1) * 5 + (p - 1));
    }
};

TEST_F(HostileRecordTest, ValuesTheGameNeverWritesAreRefused) {
    const GameState& s = game.State;
    const auto partAt = [&](Side side, int n, int p) {
        const Square sq = s.Of(side).Objects.Part(n, p);
        // This is the byte in the side's field record for the square where that part lies.
        return (side == Side::Player ? 7u : 232u) + static_cast<std::size_t>(FieldIndex(sq));
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
    };
    const Case cases[] = {
        {"phase 200", [](auto& r) { r[1421] = 200; }},
        {"phase 6", [](auto& r) { r[1421] = 6; }},
        {"turn side 3", [](auto& r) { r[1420] = 3; }},
        {"object kind 50", [](auto& r) { r[932] = 50; }},
        {"kind index beyond its count",
         [](auto& r) {
             r[932] = 7;
             r[933] = 6;
             r[939] = 18;
         }},
        {"object number not of its kind", [](auto& r) { r[939] = 12; }},
        {"rotation 45", [](auto& r) { r[944] = 45; }},
        {"a part at column 99", [&](auto& r) { r[PartOffset(Side::Player, 1, 1)] = 99; }},
        {"a part off its object's square",
         [&](auto& r) { r[PartOffset(Side::Computer, 13, 1) + 1] ^= 1; }},
        {"a part code no object owns",
         [&](auto& r) {
             // Only the first ocean or land square of the computer's field becomes a ship part, so
             // the field shows a part that no object lists.
             for (std::size_t i = 232; i < 457; ++i)
                 if (r[i] == kOcean || r[i] == kLand) {
                     r[i] = kWhole;
                     return;
                 }
         }},
        {"a mine square holding a ship's code",
         [&](auto& r) { r[partAt(Side::Player, kFirstMineObject, 1)] = kWhole; }},
        {"remaining 250", [](auto& r) { r[1418] = 250; }},
        {"remaining not matching the field", [](auto& r) { r[1419] = 21; }},
        {"moves 240", [](auto& r) { r[1416] = 240; }},
        {"salvo of 9", [](auto& r) { r[1429] = 9; }},
        {"cell code 1", [](auto& r) { r[7 + 100] = 1; }},
        {"cell code 99 in a shown field", [](auto& r) { r[457 + 5] = 99; }},
        {"last shot at column 20", [](auto& r) { r[956] = 20; }},
        {"last shot with one coordinate", [](auto& r) { r[964] = 3; }},
        {"radar area at column 14",
         [](auto& r) {
             r[1424] = 14;
             r[1425] = 0;
         }},
        {"cross flag 2", [](auto& r) { r[972] = 2; }},
        {"field flag 7", [](auto& r) { r[1430] = 7; }},
        {"phase 10 with both fleets afloat", [](auto& r) { r[1421] = 10; }},
        {"scored level 9", [](auto& r) { r[1692] = 9; }},
        {"game id 65535",
         [](auto& r) {
             r[1726] = 0xFF;
             r[1727] = 0xFF;
         }},
        {"status length 255 with garbage",
         [](auto& r) {
             // The status bytes get the values 0 to 31 in turn, and the length claims all 255.
             for (std::size_t i = 1432; i < 1688; ++i) r[i] = static_cast<std::uint8_t>(i % 32);
             r[1688] = 255;
         }},
        {"status with the undefined code 0x98",
         [](auto& r) {
             r[1432] = 0x98;
             r[1688] = 1;
         }},
    };
    // The untouched record must raise no fault, so each refusal below comes from its one spoiled
    // value alone.
    ASSERT_TRUE(SavedGameFault(*ParseSavedGameRecord(sound)).empty());
    const std::filesystem::path file = dir.Path() / "mrvd.sav";
    for (const Case& c : cases) {
        std::vector<std::uint8_t> record = sound;
        c.spoil(record);
        const auto parsed = ParseSavedGameRecord(record);
        // The record must still parse, because only the layout is checked there. The spoiled value
        // has to be caught by SavedGameFault.
        ASSERT_TRUE(parsed.has_value()) << c.what;
        EXPECT_FALSE(SavedGameFault(*parsed).empty()) << c.what;

        // Loading it changes nothing but the redraw, and says nothing.
        ASSERT_TRUE(WriteFileAtomically(file, record));
        const std::vector<std::uint8_t> before = SavedGameRecord(SnapshotOf(game));
        const int restarts = ui.LogRestarts;
        const int draws = ui.Draws;
        SavedGameNames names;
        LoadGame(game, names);
        // Everything except the copies of the fields as last drawn must stay as it was, since the
        // load's redraw refreshes those copies.
        EXPECT_EQ(WithoutShown(SavedGameRecord(SnapshotOf(game))), WithoutShown(before))
            << c.what << ": " << Differences(SavedGameRecord(SnapshotOf(game)), before);
        // Refusing the record must not restart the log or show any notice or error. The screen is
        // still redrawn.
        EXPECT_EQ(ui.LogRestarts, restarts) << c.what;
        EXPECT_GT(ui.Draws, draws) << c.what;
        EXPECT_TRUE(ui.Infos.empty() && ui.Errors.empty()) << c.what;
    }
}

TEST_F(HostileRecordTest, AnAuthorLengthBeyondItsFieldIsHarmless) {
    std::vector<std::uint8_t> record = sound;
    record[1693] = 255;
    record[1714] = 255;
    const auto parsed = ParseSavedGameRecord(record);
    ASSERT_TRUE(parsed.has_value());
    // Lengths of 255 still leave the name and the password exactly as wide as their fields.
    EXPECT_EQ(parsed->AuthorName.Chars.size(), kAuthorNameWidth);
    EXPECT_EQ(parsed->AuthorPassword.Chars.size(), kAuthorPasswordWidth);
}

std::filesystem::path Fixture(const std::string& name) {
    // Without MAREVOLD_SOURCE_DIR, the path starts at the current folder.
    const char* source = std::getenv("MAREVOLD_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "savegame" / "data" / name;
}

// Saves of one game in each phase, as this program wrote them: each loads, and saving the
// loaded game gives the same bytes again (the copies of the fields as last drawn follow the
// fields after the load's redraw).
TEST(SavedGameFixtureTest, SavesOfEveryPhaseLoadAndSaveTheSameBytes) {
    // These are phases 1 to 5 and 10, one saved file each.
    for (const int phase : {1, 2, 3, 4, 5, 10}) {
        const std::filesystem::path file = Fixture("phase" + std::to_string(phase) + ".sav");
        const std::string bytes = ReadBytes(file);
        ASSERT_EQ(bytes.size(), kSavedGameRecordSize) << file;
        TempDir dir;
        QuietFrontend ui;
        Game game(ui, dir.Path(), 1u);
        // The games were saved with and without ocean/land separation; land shows which.
        const bool land = std::any_of(bytes.begin() + 7, bytes.begin() + 232, [](char code) {
            return code == kLand || code == kDotLand || code == kMissLand;
        });
        game.Settings.SeparationOption = land ? 1 : 0;
        InitNewGame(game, false);
        SavedGameNames names;
        // LoadAs points the load at the fixture file instead of the game's own folder.
        names.LoadAs = file;
        LoadGame(game, names);
        EXPECT_EQ(int(game.State.GamePhase), phase);
        const std::vector<std::uint8_t> saved(bytes.begin(), bytes.end());
        // The copies of the fields as last drawn are left out, since the load's redraw replaces
        // them with the fields.
        EXPECT_EQ(WithoutShown(SavedGameRecord(SnapshotOf(game))), WithoutShown(saved))
            << phase << ": " << Differences(SavedGameRecord(SnapshotOf(game)), saved);
    }
}

}  // namespace
}  // namespace marevold::testing
