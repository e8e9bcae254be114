/*
 * Turns a field's cell codes into per-class bit masks, one 16-bit word per column with a bit per
 * row, through a 256-entry class table built at compile time. ClassifySquares builds every mask at
 * once. FieldClasses::Of keeps the last field it saw and afterwards updates only the squares
 * ChangedSquares finds different.
 */
#include "core/field_masks.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace marevold {

namespace {

// A code can carry several classes at once: a whole part is also untouched and open.
constexpr std::uint8_t ClassesOf(CellCode code) {
    std::uint8_t classes = 0;
    if (IsKilledCode(code)) classes |= kClassDestroyed;
    if (IsKnownLand(code)) classes |= kClassKnownLand;
    if (IsWoundedCode(code)) classes |= kClassWounded;
    if (IsWholeCode(code)) classes |= kClassWhole;
    if (IsUntouched(code)) classes |= kClassUntouched;
    if (code == kDotOcean || code == kDotLand || IsUntouched(code)) classes |= kClassOpen;
    if (code == kOcean) classes |= kClassOcean;
    return classes;
}

// Every byte value has an entry, so any cell byte indexes it safely; a code with no class gets 0.
constexpr std::array<std::uint8_t, 256> kClassTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (int code = 0; code < 256; ++code)
        table[static_cast<size_t>(code)] = ClassesOf(static_cast<CellCode>(code));
    return table;
}();

}  // namespace

ClassMasks ClassifySquares(const Field& field) {
    // The classes of every square, column by column, with room to read a whole column of 16.
    alignas(16) std::array<std::uint8_t, kFieldSize * kFieldSize + 1> classes{};
    for (size_t i = 0; i < field.Cells.size(); ++i) classes[i] = kClassTable[field.Cells[i]];
    ClassMasks masks{};
    for (int c = 0; c < kFieldSize; ++c) {
        const std::uint8_t* column = classes.data() + c * kFieldSize;
#if defined(__SSE2__)
        __m128i bytes;
        std::memcpy(&bytes, column, sizeof bytes);
        for (int k = 0; k < kClassCount; ++k) {
            const __m128i bit = _mm_set1_epi8(static_cast<char>(1 << k));
            // Masking keeps the class bit; comparing with it yields 0xFF per matching byte.
            // Movemask then gathers one bit per byte, so bit r is row r. Bytes read past the
            // column's rows belong to the next column and must be masked off.
            const int set = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(bytes, bit), bit));
            masks[static_cast<size_t>(k)][static_cast<size_t>(c)] =
                static_cast<std::uint16_t>(set & kWholeColumn);
        }
#else
        for (int k = 0; k < kClassCount; ++k) {
            unsigned set = 0;
            // The same masks built bit by bit, row r to bit r.
            for (int r = 0; r < kFieldSize; ++r) set |= ((column[r] >> k) & 1u) << r;
            masks[static_cast<size_t>(k)][static_cast<size_t>(c)] = static_cast<std::uint16_t>(set);
        }
#endif
    }
    return masks;
}

SquareChanges ChangedSquares(const Field& now, const Field& before) {
    constexpr int kSquares = kFieldSize * kFieldSize;
    SquareChanges changes{};
    // Squares are compared in groups of 16 in cell order; the last group is shorter when the
    // square count is not a multiple of 16.
    for (int g = 0; g < kChangeGroups; ++g) {
        const int at = 16 * g;
        changes[static_cast<size_t>(g)] = static_cast<std::uint16_t>(
            DifferingCodes(&now.Cells[static_cast<size_t>(at)],
                           &before.Cells[static_cast<size_t>(at)], std::min(16, kSquares - at)));
    }
    return changes;
}

const ClassMasks& FieldClasses::Of(const Field& field) {
    // The first call classifies the whole field and keeps a copy for later calls to compare
    // against.
    if (!known_) {
        masks_ = ClassifySquares(field);
        seen_ = field;
        known_ = true;
        return masks_;
    }
    // Each differing square has every class bit set or cleared from the table, then its byte is
    // copied into the kept field.
    EachChangedSquare(ChangedSquares(field, seen_), [&](int index) {
        const size_t i = static_cast<size_t>(index);
        const unsigned classes = kClassTable[field.Cells[i]];
        const size_t column = i / kFieldSize;
        const unsigned bit = 1u << (i % kFieldSize);
        for (size_t k = 0; k < kClassCount; ++k) {
            std::uint16_t& set = masks_[k][column];
            set = static_cast<std::uint16_t>(((classes >> k) & 1u) != 0 ? set | bit : set & ~bit);
        }
        seen_.Cells[i] = field.Cells[i];
        return true;
    });
    return masks_;
}

}  // namespace marevold
