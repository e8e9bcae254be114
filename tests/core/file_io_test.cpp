/*
 * Tests the little-endian binary writer and reader, whole-file writes that replace a file
 * atomically, reads capped by a size limit, appends, and removal of temporary files left by
 * interrupted writes. A reader that fails once keeps failing, so callers can check Failed() once
 * after a run of reads. Writes must leave only the target in the folder, and a failed write keeps
 * the old file. Removal of leftovers needs both a matching name and an age beyond the given limit.
 */
#include "core/file_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "core/binary_record.h"
#include "core/temp_dir.h"

namespace marevold {
namespace {

using testing::TempDir;

// Offsets: chars 0-1, U8 at 2, U16 at 3-4, U32 at 5-8, I32 at 9-12, fill at 13-14; U16 0x0302 is
// stored 02 03, and -2 in two's complement is FE FF FF FF.
TEST(BinaryRecord, FieldsAreLittleEndianAtTheirOffsets) {
    BinaryWriter w;
    w.Chars("AB");
    w.U8(0x01);
    w.U16(0x0302);
    w.U32(0x07060504);
    w.I32(-2);
    w.Fill(2, '.');
    const std::vector<std::uint8_t> expected = {'A', 'B',  1,    2,    3,    4,   5,  6,
                                                7,   0xFE, 0xFF, 0xFF, 0xFF, '.', '.'};
    ASSERT_EQ(w.Data(), expected);

    BinaryReader r(w.Data());
    EXPECT_EQ(r.Chars(2), "AB");
    EXPECT_EQ(r.U8(), 1);
    EXPECT_EQ(r.U16(), 0x0302);
    EXPECT_EQ(r.U32(), 0x07060504u);
    EXPECT_EQ(r.I32(), -2);
    // Thirteen bytes read, the two fill bytes are left.
    EXPECT_EQ(r.Remaining(), 2u);
    EXPECT_FALSE(r.Failed());
}

TEST(BinaryRecord, AReadPastTheEndFailsAndStaysFailed) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    BinaryReader r(bytes);
    // The first U16 takes two of the three bytes; the second needs two with one left, so it fails.
    EXPECT_EQ(r.U16(), 0x0201);
    EXPECT_EQ(r.U16(), std::nullopt);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.U8(), std::nullopt);  // the byte left is not handed out after a failure
    BinaryReader s(bytes);
    // Seeking to 4 in a 3-byte buffer fails, and the later read fails too.
    EXPECT_FALSE(s.Seek(4));
    EXPECT_EQ(s.Bytes(1), std::nullopt);
    BinaryReader t(bytes);
    EXPECT_EQ(t.Chars(static_cast<std::size_t>(-1)), std::nullopt);  // huge count, no overflow
}

TEST(FileIo, WritesWholeFilesAndReadsThemBackWithinALimit) {
    TempDir dir;
    const auto path = dir.Path() / "f.bin";
    const std::vector<std::uint8_t> first = {1, 2, 3, 4};
    ASSERT_TRUE(WriteFileAtomically(path, first));
    const std::vector<std::uint8_t> second = {9, 9};
    // The second write replaces the first rather than adding to it, so the read gives {9, 9}.
    ASSERT_TRUE(WriteFileAtomically(path, second));

    auto read = ReadWholeFile(path, 16);
    ASSERT_EQ(read.Status, ReadStatus::Ok);
    EXPECT_EQ(read.Bytes, second);
    // The limit of 1 is below the 2-byte file, giving TooLarge; a missing path reports Missing.
    EXPECT_EQ(ReadWholeFile(path, 1).Status, ReadStatus::TooLarge);
    EXPECT_EQ(ReadWholeFile(dir.Path() / "none", 16).Status, ReadStatus::Missing);

    // Nothing but the file itself is left in the folder.
    int entries = 0;
    // One entry means the write left no temporary file behind.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FileIo, AFailedWriteLeavesTheOldFileAndNoLitter) {
    TempDir dir;
    const auto path = dir.Path() / "f.bin";
    const std::vector<std::uint8_t> old = {7, 7, 7};
    ASSERT_TRUE(WriteFileAtomically(path, old));
    // A folder standing where the file should go: the rename fails.
    const auto blocked = dir.Path() / "sub";
    // The child x makes sub a non-empty folder, so a rename onto it fails.
    std::filesystem::create_directories(blocked / "x");
    EXPECT_FALSE(WriteFileAtomically(blocked, old));
    // A missing parent folder makes the write fail too.
    EXPECT_FALSE(WriteFileAtomically(dir.Path() / "missing-folder" / "f.bin", old));
    EXPECT_EQ(ReadWholeFile(path, 16).Bytes, old);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 2);  // f.bin and sub
}

// Appending creates the file, adds to its end, and where no file can be written says so.
TEST(FileIo, AppendAddsWholeBytesToTheEnd) {
    TempDir dir;
    const auto path = dir.Path() / "f.log";
    const std::vector<std::uint8_t> first = {'a', '\r', '\n'};
    const std::vector<std::uint8_t> second = {'b', 'c', '\r', '\n'};
    ASSERT_TRUE(AppendToFile(path, first));
    ASSERT_TRUE(AppendToFile(path, second));
    EXPECT_EQ(ReadWholeFile(path, 16).Bytes,
              (std::vector<std::uint8_t>{'a', '\r', '\n', 'b', 'c', '\r', '\n'}));

    std::filesystem::create_directory(dir.Path() / "sub");
    // A folder cannot be appended to.
    EXPECT_FALSE(AppendToFile(dir.Path() / "sub", first));
    EXPECT_FALSE(AppendToFile(dir.Path() / "missing-folder" / "f.log", first));
}

// What a killed write leaves behind is cleared at the next start, and nothing else: not a
// player's own files, not a write of another running copy that is still young.
TEST(FileIo, LeftoverTemporaryFilesOfTheGameAreRemovedAndNothingElse) {
    TempDir dir;
    const std::vector<std::uint8_t> bytes = {1};
    // An hour back is well beyond the 10-minute age limit used below.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        const char* Name;
        bool Old;
        bool Removed;
    };
    // As the cases expect, removal needs a non-empty name before the extension, an extension among
    // sav, gms, cfg, MAP and ini (not log or txt), a suffix of six letters or digits and an old
    // write time; each kept case breaks one of these.
    const Case cases[] = {
        {"mrvd.sav.a1B2c3", true, true},  {"mrvd.gms.Zz09xY", true, true},
        {"mrvd.cfg.000000", true, true},  {"battle.MAP.qwErty", true, true},
        {"mrvd.ini.AbCdEf", true, true},  {"mrvd.sav.a1B2c3", false, false},
        {"mrvd.sav", true, false},        {"notes.backup", true, false},
        {"mrvd.sav.a1B2c", true, false},  {"mrvd.sav.a1-2c3", true, false},
        {"mrvd.log.a1B2c3", true, false}, {".sav.a1B2c3", true, false},
        {"mrvd.txt.a1B2c3", true, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each case has its own folder, so the count returned concerns that file alone.
        const auto folder = dir.Path() / std::to_string(i);
        std::filesystem::create_directory(folder);
        ASSERT_TRUE(WriteFileAtomically(folder / cases[i].Name, bytes));
        if (cases[i].Old) std::filesystem::last_write_time(folder / cases[i].Name, old);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const auto folder = dir.Path() / std::to_string(i);
        // The return value is the number of files removed: 1 or 0 here.
        EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder, std::chrono::minutes(10)),
                  cases[i].Removed ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(folder / cases[i].Name), !cases[i].Removed);
    }
    // A folder that is not there is no failure.
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.Path() / "missing", std::chrono::minutes(10)), 0);
}

}  // namespace
}  // namespace marevold
