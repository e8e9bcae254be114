// Map files ("mrvd.map", "mrvd_def.map"): one record of exactly 452 bytes, the magic
// "MRVDMAP", the 225 squares column by column and the 22 x 5 part squares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/map_data.h"

namespace marevold {

inline constexpr std::size_t kMapFileSize = 452;
inline constexpr std::string_view kMapMagic = "MRVDMAP";
inline constexpr std::string_view kMapFileName = "mrvd.map";
inline constexpr std::string_view kDefaultMapFileName = "mrvd_def.map";

// The record's bytes.
std::vector<std::uint8_t> EncodeMap(const MapData& map);

// The map of a record; nullopt for anything the game must not play from: a wrong size or
// magic, a part square outside the field or given twice, a square whose code does not match
// (an object's squares hold its kind's whole code, every other square ocean or land), or two
// objects that touch, even at a corner.
std::optional<MapData> DecodeMap(std::span<const std::uint8_t> bytes);

// Whether a map is an arrangement the game can play from (the checks of DecodeMap).
bool MapIsPlayable(const MapData& map);

enum class MapRead { Ok, Invalid, Failed };

struct MapReadResult {
    MapRead Status = MapRead::Invalid;
    MapData Map;
};

// Reads a map file. A missing or invalid file is Invalid (ignored without a message); Failed
// is an input/output error.
MapReadResult ReadMapFile(const std::filesystem::path& path);

// Writes a map file whole (temporary file and rename). False when it cannot be written.
bool WriteMapFile(const std::filesystem::path& path, const MapData& map);

}  // namespace marevold
