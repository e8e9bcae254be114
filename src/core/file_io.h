// Whole-file reading and writing for the game's files. A file is always written whole to a
// temporary file in the same folder, flushed to disk and renamed over the old one, so a crash
// or a full disk leaves either the old file or the new one, never half of either.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace marevold {

enum class ReadStatus { Ok, Missing, Failed, TooLarge };

struct ReadResult {
    ReadStatus Status = ReadStatus::Failed;
    std::vector<std::uint8_t> Bytes;
};

// Reads a whole file. A file larger than maxSize is not read (TooLarge), so a hostile file
// never makes the program allocate without bound.
ReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize);

// Writes `bytes` as the whole new content of `path`: temporary file, fsync, rename. False on
// any failure, with the old file (if any) untouched and no temporary file left behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Appends `bytes` to the end of `path` (created when missing), whole or not at all: when the
// disk refuses part of them, the file is cut back to its old length. False on any failure.
// For the game log, which grows a line at a time; every other file is written whole.
bool AppendToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Long enough for any write in hand to have ended: the game's files take milliseconds.
inline constexpr std::chrono::seconds kLeftoverAge{600};

// Removes the temporary files that a write cut short left in `folder` (the program killed
// between writing and renaming): "<name>.<ext>.XXXXXX" for the game's own kinds of file (.sav,
// .map, .gms, .cfg, .ini), not younger than `age`, so that a write another running copy has in
// hand is left alone. Nothing else in the folder is touched. Returns how many were removed.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder, std::chrono::seconds age);

}  // namespace marevold
