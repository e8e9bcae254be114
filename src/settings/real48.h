// The 6-byte real of the settings file: byte 0 the exponent biased by 129 (0 means the value
// 0), bytes 1..5 a 39-bit fraction with its most significant bits in byte 5, and the sign in
// the top bit of byte 5. The value is (1 + fraction / 2^39) * 2^(exponent - 129).
#pragma once

#include <array>
#include <cstdint>

namespace marevold {

using Real48 = std::array<std::uint8_t, 6>;

// Exact: every 6-byte real is a double. An exponent byte of 0 is 0 whatever the other bytes.
double DecodeReal48(const Real48& bytes);

// Exact for every double the format can hold (40 significant bits, 2^-128 up to just below
// 2^127); any other value is rounded to the nearest, halves to even. Beyond the largest the
// value stays at the largest of its sign, below the smallest it becomes 0, and not-a-number
// is stored as 0, so that whatever is written reads back as a number.
Real48 EncodeReal48(double value);

}  // namespace marevold
