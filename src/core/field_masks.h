// A set of squares of one field as one bit mask per column: bit r of column c stands for square
// (c, r). Questions about 3 x 3 blocks and lines of squares become a few shifts per column.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/game_state.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>
#endif

namespace marevold {

using ColumnMasks = std::array<std::uint16_t, kFieldSize>;

inline constexpr std::uint16_t kWholeColumn = (1u << kFieldSize) - 1;

// The squares of a field whose code passes a test.
template <class Test>
ColumnMasks SquaresWhere(const Field& field, Test test) {
    ColumnMasks set{};
    for (int c = 0; c < kFieldSize; ++c) {
        unsigned column = 0;
        for (int r = 0; r < kFieldSize; ++r)
            column |= static_cast<unsigned>(test(field.At(c, r))) << r;
        set[static_cast<size_t>(c)] = static_cast<std::uint16_t>(column);
    }
    return set;
}

// What the battle asks of a square's code, one bit per question.
enum SquareClass : std::uint8_t {
    kClassDestroyed = 1,   // a part of a destroyed object
    kClassKnownLand = 2,   // land shown by a dot or a miss
    kClassWounded = 4,     // a wounded part
    kClassWhole = 8,       // a whole part
    kClassUntouched = 16,  // never fired at: untouched water, land or a whole part
    kClassOpen = 32,       // still a possible move: untouched or a dot
    kClassOcean = 64,      // untouched ocean
};
inline constexpr int kClassCount = 7;

// The squares of each class, by class bit number.
using ClassMasks = std::array<ColumnMasks, kClassCount>;

// Sorts every square of a field into its classes in one pass.
ClassMasks ClassifySquares(const Field& field);

// Bit k set where a[k] and b[k] differ, for the first n (at most 16) codes of each.
inline unsigned DifferingCodes(const CellCode* a, const CellCode* b, int n) {
#if defined(__SSE2__)
    if (n == 16) {
        __m128i x;
        __m128i y;
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
    }
#endif
    unsigned bits = 0;
    for (int k = 0; k < n; ++k)
        if (a[k] != b[k]) bits |= 1u << k;
    return bits;
}

// The squares whose codes differ between two fields: bit k of group g stands for the square
// of field index 16 g + k.
inline constexpr int kChangeGroups = (kFieldSize * kFieldSize + 15) / 16;
using SquareChanges = std::array<std::uint16_t, kChangeGroups>;
SquareChanges ChangedSquares(const Field& now, const Field& before);

// Calls visit(index) for every changed square, in field order, until it returns false;
// whether every call returned true.
template <class Visit>
bool EachChangedSquare(const SquareChanges& changes, Visit visit) {
    for (int g = 0; g < kChangeGroups; ++g)
        for (unsigned bits = changes[static_cast<size_t>(g)]; bits != 0; bits &= bits - 1)
            if (!visit(16 * g + std::countr_zero(bits))) return false;
    return true;
}

// The classes of one field kept from one question to the next: asked again, it sorts anew
// only the squares whose codes changed since it last answered.
class FieldClasses {
  public:
    const ClassMasks& Of(const Field& field);

  private:
    bool known_ = false;
    Field seen_;
    ClassMasks masks_{};
};

inline const ColumnMasks& SquaresOf(const ClassMasks& masks, SquareClass squareClass) {
    return masks[static_cast<size_t>(std::countr_zero(static_cast<unsigned>(squareClass)))];
}

// Every square of the field within one square of the set: the union of the set's 3 x 3 blocks.
inline ColumnMasks Around(const ColumnMasks& set) {
    ColumnMasks around{};
    for (int c = 0; c < kFieldSize; ++c) {
        unsigned near = set[static_cast<size_t>(c)];
        if (c > 0) near |= set[static_cast<size_t>(c - 1)];
        if (c + 1 < kFieldSize) near |= set[static_cast<size_t>(c + 1)];
        around[static_cast<size_t>(c)] =
            static_cast<std::uint16_t>((near | near << 1 | near >> 1) & kWholeColumn);
    }
    return around;
}

inline bool Contains(const ColumnMasks& set, int column, int row) {
    return ((set[static_cast<size_t>(column)] >> row) & 1u) != 0;
}

inline int CountSquares(const ColumnMasks& set) {
    int count = 0;
#if defined(__POPCNT__)
    for (const std::uint16_t column : set) count += std::popcount(column);
#else
    // Without the processor's count instruction: four columns to a word, counted in halves.
    for (size_t c = 0; c < set.size(); c += 4) {
        std::uint64_t word = 0;
        for (size_t k = 0; k < 4 && c + k < set.size(); ++k)
            word |= std::uint64_t{set[c + k]} << (16 * k);
        word -= (word >> 1) & 0x5555555555555555u;
        word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
        word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        count += static_cast<int>((word * 0x0101010101010101u) >> 56);
    }
#endif
    return count;
}

}  // namespace marevold
