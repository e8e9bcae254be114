// The 452-byte map record: its layout, and every hostile variant refused as an invalid file.
#include <fstream>
#include <functional>
#include <vector>

#include "battle/battle_fixture.h"
#include "maps_fixture.h"

namespace marevold::testing {
namespace {

// The field's bytes follow the seven magic bytes, and CellOffset stores 15 rows per column, so
// square (4, 1) lands at 7 + 60 + 1 = 68.
constexpr std::size_t kFieldOffset = 7;
// Objects start right after the 15 × 15 field (7 + 225 = 232); each object owns 10 bytes, five
// parts of a column byte followed by a row byte.
constexpr std::size_t kObjectsOffset = 232;

std::size_t CellOffset(int column, int row) {
    return kFieldOffset + static_cast<std::size_t>(column * 15 + row);
}
// Object and part numbers count from 1: object 3's part 4 sits at 232 + 20 + 6 = 258, and object
// 22's part 5 at 450, the record's last pair.
std::size_t PartOffset(int objectNo, int partNo) {
    return kObjectsOffset + static_cast<std::size_t>((objectNo - 1) * 10 + (partNo - 1) * 2);
}

// The fleet of the battle tests as a record, byte by byte at the format's offsets; unused part
// slots hold 16, 16.
std::vector<std::uint8_t> FleetRecord() {
    // Every byte starts as 6, so free field squares keep 6; the magic then overwrites the first
    // seven bytes.
    std::vector<std::uint8_t> bytes(kMapFileSize, 6);
    const std::string magic = "MRVDMAP";
    std::copy(magic.begin(), magic.end(), bytes.begin());
    // Resetting the whole object area first lets the loop below overwrite only the slots that real
    // squares use.
    for (std::size_t i = kObjectsOffset; i < kMapFileSize; ++i) bytes[i] = 16;
    for (int n = 1; n <= kObjectCount; ++n) {
        const auto& squares = FleetSquares(n);
        for (std::size_t p = 0; p < squares.size(); ++p) {
            const Square sq = squares[p];
            // Each object's squares get its kind's whole code on the field and fill its part slots
            // in order, column byte before row byte.
            bytes[CellOffset(sq.Column, sq.Row)] = KindWholeCode(ObjectKind(n).Kind);
            bytes[PartOffset(n, static_cast<int>(p) + 1)] = static_cast<std::uint8_t>(sq.Column);
            bytes[PartOffset(n, static_cast<int>(p) + 1) + 1] = static_cast<std::uint8_t>(sq.Row);
        }
    }
    return bytes;
}

TEST(MapFile, RecordLayoutRoundTrips) {
    const std::vector<std::uint8_t> bytes = FleetRecord();
    const auto map = DecodeMap(bytes);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->MapField.At(1, 1), kWhole);          // the cross's centre, Б2
    EXPECT_EQ(map->MapField.At(10, 10), kWholeBomber);  // Л11
    EXPECT_EQ(map->MapObjects.Part(3, 4).Column, 12);   // the base's last part, Н3
    EXPECT_EQ(map->MapObjects.Part(3, 4).Row, 2);
    EXPECT_EQ(map->MapObjects.Part(22, 5).Column, 16);  // a slot beyond the bomber's one part
    // Encoding must reproduce the hand-built bytes exactly, fillers included, so the decoded map
    // keeps everything the record holds.
    EXPECT_EQ(EncodeMap(*map), bytes);
    // Stored land and ocean are not examined: a load recomputes them.
    std::vector<std::uint8_t> land = bytes;
    // Both squares are free in the fleet, so overwriting them changes only stored values that the
    // decoder does not check.
    land[CellOffset(14, 14)] = 23;
    land[CellOffset(0, 0)] = 23;
    EXPECT_TRUE(DecodeMap(land).has_value());
}

TEST(MapFile, HostileRecordsAreRefused) {
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        const char* what;
        std::function<void(Bytes&)> spoil;
    } cases[] = {
        {"451 bytes", [](Bytes& b) { b.pop_back(); }},
        {"453 bytes", [](Bytes& b) { b.push_back(0); }},
        {"empty", [](Bytes& b) { b.clear(); }},
        {"another magic", [](Bytes& b) { b[6] = 'V'; }},
        {"column 99", [](Bytes& b) { b[PartOffset(1, 1)] = 99; }},
        {"row 16 (no square)", [](Bytes& b) { b[PartOffset(13, 1) + 1] = 16; }},
        {"a part given twice",
         [](Bytes& b) {
             // Object 1's part 2 becomes a copy of its part 1, so one square is listed twice.
             b[PartOffset(1, 2)] = b[PartOffset(1, 1)];
             b[PartOffset(1, 2) + 1] = b[PartOffset(1, 1) + 1];
         }},
        {"a ship part with the bomber's code", [](Bytes& b) { b[CellOffset(4, 1)] = 12; }},
        {"a wounded part", [](Bytes& b) { b[CellOffset(4, 1)] = 2; }},
        {"a part on no object's square", [](Bytes& b) { b[CellOffset(14, 14)] = 10; }},
        {"a dot on a free square", [](Bytes& b) { b[CellOffset(14, 14)] = 0; }},
        {"a picture code", [](Bytes& b) { b[CellOffset(14, 14)] = 200; }},
        {"objects touching at a corner",
         [](Bytes& b) {
             // The boat at Ж9 moves to Е10, diagonal to the battleship's Д9.
             b[CellOffset(6, 8)] = 6;
             // The vacated square takes back the free fill 6 and the new one the code 10 used in
             // the part-on-no-square case, and object 13's first part is moved to (5, 9) to match,
             // so only the touching rule is broken.
             b[CellOffset(5, 9)] = 10;
             b[PartOffset(13, 1)] = 5;
             b[PartOffset(13, 1) + 1] = 9;
         }},
    };
    // The untouched record must decode, so each refusal below comes from its own spoil.
    ASSERT_TRUE(DecodeMap(FleetRecord()).has_value());
    for (const auto& c : cases) {
        // A fresh record per case keeps the spoils from adding up.
        Bytes bytes = FleetRecord();
        c.spoil(bytes);
        EXPECT_FALSE(DecodeMap(bytes).has_value()) << c.what;
    }
}

TEST_F(MapsTest, FilesOfTheWrongSizeAreIgnoredAndWritingIsWhole) {
    const auto path = dir.Path() / "a.map";
    EXPECT_EQ(ReadMapFile(path).Status, MapRead::Invalid);  // missing
    std::vector<std::uint8_t> bytes = FleetRecord();
    bytes.push_back(0);
    {
        // The stream closes at the end of this block, so all 453 bytes are on disk before the
        // read.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(ReadMapFile(path).Status, MapRead::Invalid);
    EXPECT_EQ(ReadMapFile(dir.Path()).Status, MapRead::Invalid);  // a folder

    const auto map = DecodeMap(FleetRecord());
    // Writing replaces the oversized file and leaves exactly the record's size.
    ASSERT_TRUE(WriteMapFile(path, *map));
    EXPECT_EQ(ReadBytes(path).size(), kMapFileSize);
    const MapReadResult read = ReadMapFile(path);
    ASSERT_EQ(read.Status, MapRead::Ok);
    EXPECT_EQ(read.Map, *map);
    // The writer does not create a missing folder; it reports failure instead.
    EXPECT_FALSE(WriteMapFile(dir.Path() / "no-such-folder" / "a.map", *map));
}

}  // namespace
}  // namespace marevold::testing
