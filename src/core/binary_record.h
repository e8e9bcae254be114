// Fixed-layout binary records, little-endian, field by field at their offsets. Every file
// format of the game (settings, users, saved games, maps) goes through these two classes,
// never through a struct cast onto the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marevold {

// Reads a record that may be hostile: a read past the end yields nullopt (and leaves the
// reader failed), never touches memory outside the bytes.
class BinaryReader {
  public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }
    std::size_t Offset() const { return offset_; }
    bool Failed() const { return failed_; }
    std::size_t Remaining() const { return offset_ <= bytes_.size() ? bytes_.size() - offset_ : 0; }

    // Moves to an absolute offset; an offset past the end fails the reader.
    bool Seek(std::size_t offset);

    std::optional<std::uint8_t> U8();
    std::optional<std::uint16_t> U16();
    std::optional<std::uint32_t> U32();
    std::optional<std::int32_t> I32();
    // `count` raw bytes.
    std::optional<std::vector<std::uint8_t>> Bytes(std::size_t count);
    // `count` bytes as a string, unchanged (the file's own encoding).
    std::optional<std::string> Chars(std::size_t count);

  private:
    bool Take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    bool failed_ = false;
};

// Builds a record from its fields in order; `At` checks that a field lands on the offset the
// format gives it.
class BinaryWriter {
  public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Bytes(std::span<const std::uint8_t> data);
    void Chars(std::string_view text);
    // `count` copies of `fill`.
    void Fill(std::size_t count, std::uint8_t fill);

    std::size_t Offset() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace marevold
