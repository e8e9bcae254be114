#include "settings/real48.h"

#include <cmath>

namespace marevold {

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
constexpr std::uint64_t kFractionMask = kHiddenBit - 1;
constexpr int kLargestExponent = 255;

Real48 Pack(int exponent, std::uint64_t fraction, bool negative) {
    Real48 bytes{};
    bytes[0] = static_cast<std::uint8_t>(exponent);
    for (std::size_t i = 1; i <= 4; ++i) {
        bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    }
    bytes[5] = static_cast<std::uint8_t>(((fraction >> 32) & 0x7F) | (negative ? 0x80 : 0));
    return bytes;
}

}  // namespace

double DecodeReal48(const Real48& bytes) {
    if (bytes[0] == 0) return 0.0;
    std::uint64_t fraction = bytes[5] & 0x7F;
    for (std::size_t i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
    const double magnitude = std::ldexp(static_cast<double>(kHiddenBit | fraction),
                                        int{bytes[0]} - kBias - kFractionBits);
    return (bytes[5] & 0x80) != 0 ? -magnitude : magnitude;
}

Real48 EncodeReal48(double value) {
    if (std::isnan(value) || value == 0.0) return Real48{};
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return Pack(kLargestExponent, kFractionMask, negative);

    // |value| = m * 2^power with m in [0.5, 1): the significand 1.f is 2m, one power lower.
    int power = 0;
    const double m = std::frexp(std::fabs(value), &power);
    // 2m * 2^39 in [2^39, 2^40): its integer part holds the hidden bit and the fraction, and
    // the rest is what rounding decides on (exact in a double, which has 53 bits).
    const double scaled = std::ldexp(m, kFractionBits + 1);
    const double whole = std::floor(scaled);
    const double rest = scaled - whole;
    auto significand = static_cast<std::uint64_t>(whole);
    if (rest > 0.5 || (rest == 0.5 && (significand & 1) != 0)) ++significand;
    int exponent = power - 1 + kBias;
    if (significand == 2 * kHiddenBit) {
        significand = kHiddenBit;
        ++exponent;
    }
    if (exponent > kLargestExponent) return Pack(kLargestExponent, kFractionMask, negative);
    if (exponent < 1) return Real48{};
    return Pack(exponent, significand & kFractionMask, negative);
}

}  // namespace marevold
