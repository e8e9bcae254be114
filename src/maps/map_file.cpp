/*
 * Converts maps to and from the fixed record and decides whether a map can be played. The record
 * is 452 bytes: 7 magic bytes, 225 square codes and 22 x 5 part squares of two bytes each, so 7 +
 * 225 + 220. DecodeMap checks the size and the magic, fills a MapData and passes it to
 * MapIsPlayable. MapIsPlayable builds an owner table of the squares, then checks every square's
 * code and neighbours against it. ReadMapFile sorts the outcome into Ok, Invalid or Failed for the
 * callers.
 */
#include "maps/map_file.h"

#include <array>

#include "core/binary_record.h"
#include "core/file_io.h"

namespace marevold {

namespace {

constexpr std::size_t kFieldBytes = kFieldSize * kFieldSize;

// The object (1..22) owning each square, 0 for none; false when a part lies outside the
// field or two parts share a square.
bool OwnerTable(const ObjectTable& objects, std::array<int, kFieldBytes>& owner) {
    // Zero marks a free square, so object numbers start at 1, and a nonzero slot met again means
    // two parts share a square.
    owner.fill(0);
    for (int n = 1; n <= kObjectCount; ++n)
        for (int p = 1; p <= ObjectSize(n); ++p) {
            const Square& part = objects.Part(n, p);
            if (!InField(part)) return false;
            int& slot = owner[static_cast<std::size_t>(FieldIndex(part))];
            if (slot != 0) return false;
            slot = n;
        }
    return true;
}

int OwnerAt(const std::array<int, kFieldBytes>& owner, Square square) {
    return owner[static_cast<std::size_t>(FieldIndex(square))];
}

bool TouchesAnother(const std::array<int, kFieldBytes>& owner, Square square) {
    const int self = OwnerAt(owner, square);
    // A neighbour owned by the same object is allowed; one owned by any other object makes the
    // arrangement unplayable.
    return AnyAround(square, [&](Square s) {
        return InField(s) && OwnerAt(owner, s) != 0 && OwnerAt(owner, s) != self;
    });
}

}  // namespace

bool MapIsPlayable(const MapData& map) {
    std::array<int, kFieldBytes> owner{};
    if (!OwnerTable(map.MapObjects, owner)) return false;
    for (int column = 0; column < kFieldSize; ++column)
        for (int row = 0; row < kFieldSize; ++row) {
            const CellCode code = map.MapField.At(column, row);
            const int object = OwnerAt(owner, {column, row});
            // Every square is checked, so a whole code on a square no object owns also fails.
            if (object == 0) {
                if (!IsFreeCode(code)) return false;
            } else if (code != KindWholeCode(ObjectKind(object).Kind) ||
                       TouchesAnother(owner, {column, row})) {
                return false;
            }
        }
    return true;
}

std::vector<std::uint8_t> EncodeMap(const MapData& map) {
    BinaryWriter out;
    out.Chars(kMapMagic);
    out.Bytes(map.MapField.Cells);
    // Every part slot is written, used or not, so the record length does not depend on object
    // sizes.
    for (const auto& object : map.MapObjects.Parts)
        for (const Square& part : object) {
            // Parts hold squares of the field or the bytes a map file gave: nothing is cut.
            out.U8(static_cast<std::uint8_t>(part.Column));
            out.U8(static_cast<std::uint8_t>(part.Row));
        }
    return out.Take();
}

std::optional<MapData> DecodeMap(std::span<const std::uint8_t> bytes) {
    // The size is checked first, so a record with trailing bytes is refused even when its start is
    // valid.
    if (bytes.size() != kMapFileSize) return std::nullopt;
    BinaryReader in(bytes);
    const auto magic = in.Chars(kMapMagic.size());
    if (!magic || *magic != kMapMagic) return std::nullopt;
    MapData map;
    const auto cells = in.Bytes(kFieldBytes);
    if (!cells) return std::nullopt;
    for (std::size_t i = 0; i < kFieldBytes; ++i) map.MapField.Cells[i] = (*cells)[i];
    for (auto& object : map.MapObjects.Parts)
        for (Square& part : object) {
            const auto column = in.U8();
            const auto row = in.U8();
            if (!column || !row) return std::nullopt;
            part = Square{*column, *row};
        }
    if (!MapIsPlayable(map)) return std::nullopt;
    return map;
}

MapReadResult ReadMapFile(const std::filesystem::path& path) {
    const ReadResult file = ReadWholeFile(path, kMapFileSize);
    MapReadResult result;
    // A folder of that name is no map file, as a missing one; only a failed read is an error.
    std::error_code ignored;
    // The directory test runs only after a failed read. Its own error is ignored, so a path that
    // cannot be examined counts as a read error.
    if (file.Status == ReadStatus::Failed && !std::filesystem::is_directory(path, ignored)) {
        result.Status = MapRead::Failed;
        return result;
    }
    // Status still holds its default Invalid here. That covers a missing file and, after decoding,
    // a record that DecodeMap refuses.
    if (file.Status != ReadStatus::Ok) return result;
    if (auto map = DecodeMap(file.Bytes)) {
        result.Status = MapRead::Ok;
        result.Map = *map;
    }
    return result;
}

bool WriteMapFile(const std::filesystem::path& path, const MapData& map) {
    return WriteFileAtomically(path, EncodeMap(map));
}

}  // namespace marevold
