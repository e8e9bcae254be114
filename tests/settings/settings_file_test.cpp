// "mrvd.cfg": the bytes of the default file and of the six pauses, the 6-byte real both ways,
// the files that are replaced, the stored values that are mended, and the failures.
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/temp_dir.h"
#include "settings/real48.h"
#include "support/recording_frontend.h"

namespace marevold {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The 48 bytes written when no usable file exists, as these tests read them: the seven-byte magic
// at 0-6, then one byte each at 7-13 (mine failure probability, the four on/off options, rotation
// direction, intelligence level), then the pause as a 6-byte real at 14-19, then seven colours of
// four little-endian bytes each at 20-47.
const Bytes kDefaultFile = {
    'M',  'R',  'V',  'D',  'C',  'F',  'G',  20,   1,    1,    0,    1,    1,    2,  // options
    0x82, 0x00, 0x00, 0x00, 0x00, 0x00,                                               // 2 s
    0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,           // colours
    0x00, 0xA0, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xBC, 0x40, 0x00, 0xFF, 0x00, 0x00, 0x00};

// A valid record with some fields replaced: offset and bytes.
Bytes Record(std::initializer_list<std::pair<std::size_t, Bytes>> changes) {
    Bytes bytes = kDefaultFile;
    // Changes are applied in order, so a later change at the same offset wins; at() throws
    // std::out_of_range if a change runs past byte 47, so the record keeps its 48 bytes.
    for (const auto& [offset, values] : changes) {
        for (std::size_t i = 0; i < values.size(); ++i) bytes.at(offset + i) = values[i];
    }
    return bytes;
}

// Low byte first, as the record stores colours: 0x0000A000 gives {0x00, 0xA0, 0x00, 0x00}.
Bytes LittleEndian(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

class SettingsFileTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::RecordingFrontend ui;
    // Declared after dir and ui because members are built in declaration order and the game takes
    // both.
    Game game{ui, dir.Path(), 1u};

    std::filesystem::path File() const { return dir.Path() / "mrvd.cfg"; }
    void Store(const Bytes& bytes) const {
        // Truncation keeps a shorter fixture from leaving the tail of an earlier one in the file.
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Stored() const {
        const std::string text = testing::ReadBytes(File());
        return Bytes(text.begin(), text.end());
    }
};

// Byte 0 is the exponent biased by 129, and byte 5 holds the sign in its top bit above the highest
// fraction bits, with a leading 1 implied: 3.0 is 1.5 × 2^1, so its exponent byte is 0x82 and its
// fraction bit is 0x40 of byte 5.
TEST(Real48, TheSixPausesOfTheMenuHaveTheirClassicBytes) {
    const std::vector<std::pair<double, Real48>> cases = {
        {0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}}, {2.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {3.0, {0x82, 0x00, 0x00, 0x00, 0x00, 0x40}}, {5.0, {0x83, 0x00, 0x00, 0x00, 0x00, 0x20}}};
    for (const auto& [seconds, bytes] : cases) {
        EXPECT_EQ(EncodeReal48(seconds), bytes) << seconds;
        EXPECT_EQ(DecodeReal48(bytes), seconds) << seconds;
    }
}

TEST(Real48, OddValuesAreExactOrRoundedToTheNearest) {
    // Exponent byte 0xFF (2^126) with all 39 fraction bits set is the greatest magnitude the six
    // bytes hold.
    const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Ties go to the even fraction. 1 + 2^-40 is half the last fraction bit 2^-39, so it falls to
    // 1.0, and 1 + 3·2^-40 rises to 1 + 2^-38. Out of range, 2^127 and -inf clamp to ±largest.
    // 2^-130, which lies below the smallest value 2^-128, becomes six zero bytes, as do NaN and
    // -0.0.
    const std::vector<std::tuple<double, Real48, double>> cases = {
        // value, bytes, value read back
        {-1.75, {0x81, 0, 0, 0, 0, 0xE0}, -1.75},
        {std::ldexp(1.0, 100), {0xE5, 0, 0, 0, 0, 0}, std::ldexp(1.0, 100)},
        {4.0, {0x83, 0, 0, 0, 0, 0}, 4.0},
        {std::ldexp(1.0, -128), {0x01, 0, 0, 0, 0, 0}, std::ldexp(1.0, -128)},
        {largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, largest},
        {1.0 + std::ldexp(1.0, -39), {0x81, 0x01, 0, 0, 0, 0}, 1.0 + std::ldexp(1.0, -39)},
        // halves go to the even fraction
        {1.0 + std::ldexp(1.0, -40), {0x81, 0, 0, 0, 0, 0}, 1.0},
        {1.0 + std::ldexp(3.0, -40), {0x81, 0x02, 0, 0, 0, 0}, 1.0 + std::ldexp(1.0, -38)},
        // a carry out of the fraction raises the exponent
        {2.0 - std::ldexp(1.0, -41), {0x82, 0, 0, 0, 0, 0}, 2.0},
        {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, 0.10000000000002274},
        // what the format cannot hold still reads back as a number
        {std::ldexp(1.0, 127), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, largest},
        {-inf, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -largest},
        {std::ldexp(1.0, -130), {0, 0, 0, 0, 0, 0}, 0.0},
        {nan, {0, 0, 0, 0, 0, 0}, 0.0},
        {-0.0, {0, 0, 0, 0, 0, 0}, 0.0},
    };
    for (const auto& [value, bytes, back] : cases) {
        EXPECT_EQ(EncodeReal48(value), bytes) << value;
        EXPECT_EQ(DecodeReal48(bytes), back) << value;
    }
    EXPECT_EQ(DecodeReal48({0x81, 0, 0, 0, 0, 0x40}), 1.5);
    // An exponent byte of 0 means zero whatever the other five bytes hold, so this pattern does
    // not read back as its bytes.
    EXPECT_EQ(DecodeReal48({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}), 0.0) << "exponent 0 is 0";
}

TEST(Real48, EveryRealSurvivesDecodingAndEncoding) {
    // The fixed seed keeps the 200000 patterns the same from run to run.
    std::mt19937_64 random(20261212);
    for (int n = 0; n < 200000; ++n) {
        const std::uint64_t bits = random();
        Real48 bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        // An exponent of 0 decodes to 0.0 and encodes back to six zeros, so such a pattern could
        // not round-trip; forcing it to 1 keeps every other random bit, the sign included.
        if (bytes[0] == 0) bytes[0] = 1;
        const double value = DecodeReal48(bytes);
        // Forty significant bits fit in a double's 53, so decoding loses nothing and encoding must
        // give the same six bytes.
        ASSERT_EQ(EncodeReal48(value), bytes) << value;
        // A value of 40 significant bits goes the other way exactly too.
        ASSERT_EQ(DecodeReal48(EncodeReal48(value)), value);
    }
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndTheDefaultFileWhichReadsBack) {
    // Set away from the default 2, so the check below proves that the defaults were applied.
    game.Settings.IntelligenceLevel = 3;
    EXPECT_EQ(LoadGameSettings(game), SettingsLoad::Defaults);
    EXPECT_EQ(game.Settings.IntelligenceLevel, 2);
    EXPECT_EQ(Stored(), kDefaultFile);
    // The second load finds the file just written and reads it back.
    EXPECT_EQ(LoadGameSettings(game), SettingsLoad::FromFile);
    EXPECT_EQ(SettingsRecord(game.Settings, game.Settings.Colours), kDefaultFile);
    EXPECT_TRUE(ui.Events.empty());
}

TEST_F(SettingsFileTest, AFileOfAnotherSizeOrMagicIsReplacedByTheDefaultFile) {
    // Level 3 is stored and level 1 is set before each load, so the 2 afterwards can only come
    // from the defaults, not from the file or from memory.
    Bytes shorter = Record({{13, {3}}});
    shorter.pop_back();
    Bytes longer = Record({{13, {3}}});
    longer.push_back(0);
    // The magic case changes byte 6 to 'H'. The huge case is 1 << 16 = 65536 bytes.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"47 bytes", shorter},
        {"49 bytes", longer},
        {"another magic", Record({{13, {3}}, {6, {'H'}}})},
        {"empty", {}},
        {"huge", Bytes(1 << 16, 'M')},
    };
    for (const auto& [what, bytes] : cases) {
        Store(bytes);
        game.Settings.IntelligenceLevel = 1;
        EXPECT_EQ(LoadGameSettings(game), SettingsLoad::Defaults) << what;
        EXPECT_EQ(game.Settings.IntelligenceLevel, 2) << what;
        EXPECT_EQ(Stored(), kDefaultFile) << what;
    }
    EXPECT_TRUE(ui.Events.empty());
}

TEST_F(SettingsFileTest, AValidFileIsTakenAsStoredEvenWhereNoMenuItemFits) {
    const ColourScheme colours = {0x00F0F0F0, 0x00101010, 0x00800000, 0x00008000,
                                  0x0000C0C0, 0x004080FF, 0x000000C0};
    // Bytes 7-13 get values no menu offers: a probability of 200, direction 7 and level 4. The
    // pause bytes 0x83 read as 4.0 seconds.
    Bytes bytes = Record({{7, {200, 0, 0, 1, 0, 7, 4}}, {14, {0x83, 0, 0, 0, 0, 0}}});
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Bytes colour = LittleEndian(colours[i]);
        // Colour i sits at offset 20 + 4i.
        std::copy(colour.begin(), colour.end(), bytes.begin() + 20 + 4 * static_cast<long>(i));
    }
    Store(bytes);
    ASSERT_EQ(LoadGameSettings(game), SettingsLoad::FromFile);
    EXPECT_EQ(game.Settings.MineFailureProbability, 200);
    EXPECT_EQ(game.Settings.HintsOption, 0);
    EXPECT_EQ(game.Settings.DotsOption, 0);
    EXPECT_EQ(game.Settings.SeparationOption, 1);
    EXPECT_EQ(game.Settings.LogOption, 0);
    EXPECT_EQ(game.Settings.RotationDirection, 7);
    EXPECT_EQ(game.Settings.IntelligenceLevel, 4);
    EXPECT_EQ(game.Settings.PauseLength, 4.0);
    EXPECT_EQ(game.Settings.Colours, colours);
    // A file that is already valid is left as stored, byte for byte.
    EXPECT_EQ(Stored(), bytes) << "a valid file is not rewritten";
    EXPECT_EQ(SettingsRecord(game.Settings, game.Settings.Colours), bytes);

    // Level 0 is also taken as stored.
    Store(Record({{13, {0}}}));
    ASSERT_EQ(LoadGameSettings(game), SettingsLoad::FromFile);
    EXPECT_EQ(game.Settings.IntelligenceLevel, 0);
}

TEST_F(SettingsFileTest, StoredValuesThatWouldBreakTheGameAreMended) {
    // On/off options beyond 1 are on; level, direction and pause stay as stored.
    auto read = ParseSettingsRecord(
        Record({{8, {2, 255, 7, 128, 9, 200}}, {14, {0xE5, 0, 0, 0, 0, 0x80}}}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->HintsOption, 1);
    EXPECT_EQ(read->DotsOption, 1);
    EXPECT_EQ(read->SeparationOption, 1);
    EXPECT_EQ(read->LogOption, 1);
    EXPECT_EQ(read->RotationDirection, 9);
    EXPECT_EQ(read->IntelligenceLevel, 200);
    EXPECT_EQ(read->PauseLength, -std::ldexp(1.0, 100));

    // Colours that would merge two roles of the scheme, or carry a top byte, give the
    // default scheme; the other settings stay as read.
    const GameSettings defaults;
    // Offset 28 is the third colour, and giving it the fourth colour's default value makes the two
    // equal. Bytes(28, 0) zeroes all seven colours, and 0x01FFFFFF at offset 20 sets the first
    // colour's top byte. Level 3 is stored so the test can see that the rest of the record is
    // kept.
    const std::vector<std::pair<const char*, Bytes>> colourCases = {
        {"ocean as land", Record({{13, {3}}, {28, LittleEndian(0x0000A000)}})},
        {"all black", Record({{13, {3}}, {20, Bytes(28, 0)}})},
        {"top byte", Record({{13, {3}}, {20, LittleEndian(0x01FFFFFF)}})},
    };
    for (const auto& [what, bytes] : colourCases) {
        read = ParseSettingsRecord(bytes);
        ASSERT_TRUE(read) << what;
        EXPECT_EQ(read->Colours, defaults.Colours) << what;
        EXPECT_EQ(read->IntelligenceLevel, 3) << what;
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadCostsOneMessageAndChangesNothing) {
    // A directory where the file should be makes reading fail while the path exists.
    std::filesystem::create_directory(File());
    game.Settings.IntelligenceLevel = 3;
    EXPECT_EQ(LoadGameSettings(game), SettingsLoad::ReadFailed);
    EXPECT_EQ(game.Settings.IntelligenceLevel, 3);
    ASSERT_EQ(ui.Events.size(), 1u);
    EXPECT_EQ(ui.Events[0], "error: Не удалось прочитать файл \"" + File().string() + "\".");
    // The failed read leaves the path alone: no default file replaces it.
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(SettingsFileTest, SavingWritesTheSettingsWithTheChosenColoursOrReportsOnce) {
    ColourScheme chosen = game.Settings.Colours;
    // Swapping two colours makes the chosen scheme differ from the one in memory, so the file
    // shows which scheme was written.
    std::swap(chosen[2], chosen[3]);
    game.Settings.PauseLength = 3.0;
    game.Settings.IntelligenceLevel = 1;
    ASSERT_TRUE(SaveGameSettings(game, chosen));
    // Pause 3.0 differs from the default 2.0 only in byte 19 (0x40), and the swapped colours land
    // at offsets 28 and 32.
    const Bytes expected = Record({{13, {1}},
                                   {19, {0x40}},
                                   {28, LittleEndian(GameSettings{}.Colours[3])},
                                   {32, LittleEndian(GameSettings{}.Colours[2])}});
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(game.Settings.Colours, GameSettings{}.Colours) << "saving changes nothing in memory";
    EXPECT_TRUE(ui.Events.empty());

    std::filesystem::remove(File());
    // As in the read test, a directory at the path makes the write fail.
    std::filesystem::create_directory(File());
    EXPECT_FALSE(SaveGameSettings(game, chosen));
    ASSERT_EQ(ui.Events.size(), 1u);
    EXPECT_EQ(ui.Events[0], "error: Не удалось записать файл \"" + File().string() + "\".");
}

TEST_F(SettingsFileTest, ADefaultFileThatCannotBeWrittenCostsOneMessage) {
    const testing::TempDir other;
    // Its folder does not exist, so the default file cannot be written. It shares ui with the
    // fixture, whose game never loads here, so every event comes from this load.
    Game elsewhere{ui, other.Path() / "missing-folder", 1u};
    // The defaults are still applied when writing them out fails.
    EXPECT_EQ(LoadGameSettings(elsewhere), SettingsLoad::Defaults);
    ASSERT_EQ(ui.Events.size(), 1u);
    EXPECT_NE(ui.Events[0].find("Не удалось записать файл"), std::string::npos);
}

}  // namespace
}  // namespace marevold
