// Cell codes: one byte per square of a battlefield. The code is also the index of the
// 15 x 15 picture that is drawn for the square.
#pragma once

#include <cstdint>

namespace marevold {

using CellCode = std::uint8_t;

// Codes stored in a field.
inline constexpr CellCode kDotOcean = 0;  // a square known to hold nothing
inline constexpr CellCode kWounded = 2;   // wounded part of a ship, cross, carrier or base
inline constexpr CellCode kWoundedBomber = 3;
inline constexpr CellCode kWoundedMine = 4;
inline constexpr CellCode kWoundedRadar = 5;
inline constexpr CellCode kOcean = 6;  // untouched ocean
inline constexpr CellCode kMissOcean = 8;
inline constexpr CellCode kWhole = 10;  // whole part of a ship, cross, carrier or base
inline constexpr CellCode kWholeBomber = 12;
inline constexpr CellCode kWholeMine = 14;
inline constexpr CellCode kWholeRadar = 16;
inline constexpr CellCode kKilled = 18;
inline constexpr CellCode kKilledBomber = 19;
inline constexpr CellCode kKilledMine = 20;
inline constexpr CellCode kKilledRadar = 21;
inline constexpr CellCode kDotLand = 22;
inline constexpr CellCode kLand = 23;  // untouched land
inline constexpr CellCode kMissLand = 24;

// Codes that are only drawn, never stored.
inline constexpr CellCode kLitDot = 1;
inline constexpr CellCode kLitEmpty = 7;
inline constexpr CellCode kLitMiss = 9;
inline constexpr CellCode kLitWhole = 11;
inline constexpr CellCode kLitBomber = 13;
inline constexpr CellCode kLitMine = 15;
inline constexpr CellCode kLitRadar = 17;
inline constexpr CellCode kPlaneWhole = 25;
inline constexpr CellCode kPlaneWounded = 26;
inline constexpr CellCode kPlaneKilled = 27;
inline constexpr CellCode kPlaneLit = 28;

inline constexpr int kImageCount = 29;

constexpr bool IsStoredCode(CellCode c) {
    return c == 0 || (c >= 2 && c <= 6) || c == 8 || c == 10 || c == 12 || c == 14 || c == 16 ||
           (c >= 18 && c <= 24);
}
constexpr bool IsWholeCode(CellCode c) {
    return c == 10 || c == 12 || c == 14 || c == 16;
}
constexpr bool IsWoundedCode(CellCode c) {
    return c >= 2 && c <= 5;
}
constexpr bool IsKilledCode(CellCode c) {
    return c >= 18 && c <= 21;
}
constexpr bool IsFreeCode(CellCode c) {
    return c == kOcean || c == kLand;
}
// Occupied: any part of an object, whole, wounded or destroyed.
constexpr bool IsPartCode(CellCode c) {
    return IsWholeCode(c) || IsWoundedCode(c) || IsKilledCode(c);
}
constexpr bool IsDotOrMiss(CellCode c) {
    return c == 0 || c == 8 || c == 22 || c == 24;
}
constexpr bool IsKnownLand(CellCode c) {
    return c == kDotLand || c == kMissLand;
}
constexpr bool IsUntouched(CellCode c) {
    return c == kOcean || c == kLand || IsWholeCode(c);
}
constexpr bool IsEmptyCode(CellCode c) {
    return IsDotOrMiss(c) || IsFreeCode(c);
}

// Family transitions: whole -> wounded -> destroyed.
constexpr CellCode WoundedOf(CellCode whole) {
    switch (whole) {
        case 12:
            return 3;
        case 14:
            return 4;
        case 16:
            return 5;
        default:
            return 2;
    }
}
constexpr CellCode KilledOf(CellCode wounded) {
    return wounded == 2 ? 18 : CellCode(wounded + 16);
}

// Ocean and land forms of the empty codes.
constexpr CellCode ToLand(CellCode c) {
    return c == 0 ? 22 : c == 6 ? 23 : c == 8 ? 24 : c;
}
constexpr CellCode ToOcean(CellCode c) {
    return c == 22 ? 0 : c == 23 ? 6 : c == 24 ? 8 : c;
}

}  // namespace marevold
