// Squares, sides and blocks of the 15 x 15 battlefields.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace marevold {

inline constexpr int kFieldSize = 15;
inline constexpr int kNoCoordinate = 16;  // a coordinate of 16 means "no square"

enum class Side : std::uint8_t { Player = 1, Computer = 2 };

constexpr Side Opponent(Side s) {
    return s == Side::Player ? Side::Computer : Side::Player;
}
constexpr int SideIndex(Side s) {
    return s == Side::Player ? 0 : 1;
}

// A square of a field by column and row (0..14), or "no square" (16 in both).
struct Square {
    int Column = kNoCoordinate;
    int Row = kNoCoordinate;
    // Whether the square has been given: neither coordinate says "no square".
    constexpr bool IsSet() const { return Column != kNoCoordinate && Row != kNoCoordinate; }
    friend bool operator==(const Square&, const Square&) = default;
};

inline constexpr Square kNoSquare{kNoCoordinate, kNoCoordinate};

constexpr bool InField(int column, int row) {
    return column >= 0 && column < kFieldSize && row >= 0 && row < kFieldSize;
}
constexpr bool InField(Square s) {
    return InField(s.Column, s.Row);
}

// 15 x 15 arrays are stored column by column.
constexpr int FieldIndex(int column, int row) {
    return column * kFieldSize + row;
}
constexpr int FieldIndex(Square s) {
    return FieldIndex(s.Column, s.Row);
}

// Each square of the 3 x 3 block whose top-left square is `corner`, column by column, top to
// bottom; squares beyond the field's edge are visited too.
template <typename Visit>
constexpr void ForEachInBlock(Square corner, Visit&& visit) {
    for (int c = corner.Column; c < corner.Column + 3; ++c)
        for (int r = corner.Row; r < corner.Row + 3; ++r) visit(Square{c, r});
}

// Each square of the field, column by column, top to bottom (the order of FieldIndex).
template <typename Visit>
constexpr void ForEachSquare(Visit&& visit) {
    for (int c = 0; c < kFieldSize; ++c)
        for (int r = 0; r < kFieldSize; ++r) visit(Square{c, r});
}

// Whether the square lies in the 3 x 3 block whose top-left square is `corner`.
constexpr bool InBlock(Square corner, Square s) {
    return s.Column >= corner.Column && s.Column <= corner.Column + 2 && s.Row >= corner.Row &&
           s.Row <= corner.Row + 2;
}

// The square and each of its eight neighbours, in the same order.
template <typename Visit>
constexpr void ForEachAround(Square centre, Visit&& visit) {
    ForEachInBlock(Square{centre.Column - 1, centre.Row - 1}, visit);
}

// Whether `test` holds for the square or one of its eight neighbours, asked in the same order
// and no further than the first that answers yes.
template <typename Test>
constexpr bool AnyAround(Square centre, Test&& test) {
    for (int c = centre.Column - 1; c <= centre.Column + 1; ++c)
        for (int r = centre.Row - 1; r <= centre.Row + 1; ++r)
            if (test(Square{c, r})) return true;
    return false;
}

// Block numbers 1..25, left to right, top to bottom.
constexpr int BlockNumber(int column, int row) {
    return (row / 3) * 5 + (column / 3) + 1;
}

// The column letters as UTF-8 strings ("А".."П", without "Й").
const std::string& ColumnLetter(int column);
// "Б7" for column 1, row 6.
std::string SquareName(int column, int row);
inline std::string SquareName(Square s) {
    return SquareName(s.Column, s.Row);
}
// Two digits: "01".."25"; "??" for no block.
std::string BlockText(int column, int row);
inline std::string BlockText(Square s) {
    return BlockText(s.Column, s.Row);
}
// Parses "Б7" (also lower case) into a square; returns false for anything else.
bool ParseSquare(const std::string& text, Square& out);

}  // namespace marevold
