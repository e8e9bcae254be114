/*
 * Reads and writes little-endian binary records over a byte vector. The reader keeps an offset and
 * a sticky failure flag. Each read first asks Take whether enough bytes remain, and once any read
 * or seek fails, every later read returns nothing.
 */
#include "core/binary_record.h"

namespace marevold {

// Seeking to exactly the end is allowed, and a seek within range leaves an earlier failure in
// place.
bool BinaryReader::Seek(std::size_t offset) {
    if (offset > bytes_.size()) {
        failed_ = true;
        return false;
    }
    offset_ = offset;
    return true;
}

// Only checks the count; each caller advances offset_ after reading.
bool BinaryReader::Take(std::size_t count) {
    if (failed_ || count > Remaining()) {
        failed_ = true;
        return false;
    }
    return true;
}

std::optional<std::uint8_t> BinaryReader::U8() {
    if (!Take(1)) return std::nullopt;
    return bytes_[offset_++];
}

std::optional<std::uint16_t> BinaryReader::U16() {
    if (!Take(2)) return std::nullopt;
    const auto v = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return v;
}

std::optional<std::uint32_t> BinaryReader::U32() {
    if (!Take(4)) return std::nullopt;
    std::uint32_t v = 0;
    // The least significant byte comes first: bytes 01 02 03 04 read as 0x04030201.
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[offset_ + static_cast<std::size_t>(i)];
    offset_ += 4;
    return v;
}

std::optional<std::int32_t> BinaryReader::I32() {
    const auto v = U32();
    if (!v) return std::nullopt;
    // The unsigned value is taken as two's complement, so 0xFFFFFFFF gives -1.
    return static_cast<std::int32_t>(*v);
}

std::optional<std::vector<std::uint8_t>> BinaryReader::Bytes(std::size_t count) {
    if (!Take(count)) return std::nullopt;
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset_);
    std::vector<std::uint8_t> out(first, first + static_cast<std::ptrdiff_t>(count));
    offset_ += count;
    return out;
}

std::optional<std::string> BinaryReader::Chars(std::size_t count) {
    if (!Take(count)) return std::nullopt;
    std::string out(reinterpret_cast<const char*>(bytes_.data() + offset_), count);
    offset_ += count;
    return out;
}

// Low byte first, matching BinaryReader::U16.
void BinaryWriter::U16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void BinaryWriter::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void BinaryWriter::Bytes(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void BinaryWriter::Chars(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Appends count copies of fill; a count of 0 adds nothing.
void BinaryWriter::Fill(std::size_t count, std::uint8_t fill) {
    bytes_.insert(bytes_.end(), count, fill);
}

}  // namespace marevold
