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

struct Square {
    int Column = kNoCoordinate;
    int Row = kNoCoordinate;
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
// Parses "Б7" (also lower case) into a square; returns false for anything else.
bool ParseSquare(const std::string& text, Square& out);

}  // namespace marevold
