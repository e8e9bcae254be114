// The squares of a field as column bit masks: every code lands in the right classes at the
// right square, and a 3 x 3 spread stops at the field's edges.
#include "core/field_masks.h"

#include <gtest/gtest.h>

namespace marevold {
namespace {

// Each code of 0..255 alone on a field of untouched ocean, at squares that test the corners,
// the last column (read past its end) and the middle: it is in exactly the classes its
// tests give it, at that square only.
TEST(FieldMasksTest, EveryCodeIsClassedAtItsOwnSquare) {
    struct Question {
        SquareClass Class;
        bool (*Test)(CellCode);
    };
    const Question questions[] = {
        {kClassDestroyed, [](CellCode c) { return IsKilledCode(c); }},
        {kClassKnownLand, [](CellCode c) { return IsKnownLand(c); }},
        {kClassWounded, [](CellCode c) { return IsWoundedCode(c); }},
        {kClassWhole, [](CellCode c) { return IsWholeCode(c); }},
        {kClassUntouched, [](CellCode c) { return IsUntouched(c); }},
        {kClassOpen, [](CellCode c) { return c == kDotOcean || c == kDotLand || IsUntouched(c); }},
    };
    const Square squares[] = {{0, 0}, {14, 14}, {14, 0}, {0, 14}, {7, 8}};
    for (const Square at : squares) {
        for (int code = 0; code < 256; ++code) {
            Field field;
            field.Fill(kOcean);
            field.At(at) = static_cast<CellCode>(code);
            const ClassMasks masks = ClassifySquares(field);
            for (const Question& q : questions) {
                const ColumnMasks& set = SquaresOf(masks, q.Class);
                EXPECT_EQ(Contains(set, at.Column, at.Row), q.Test(static_cast<CellCode>(code)))
                    << "code " << code << " at " << at.Column << "," << at.Row;
                // Every other square holds untouched ocean.
                EXPECT_EQ(CountSquares(set) - (Contains(set, at.Column, at.Row) ? 1 : 0),
                          q.Test(kOcean) ? kFieldSize * kFieldSize - 1 : 0);
            }
        }
    }
}

TEST(FieldMasksTest, AroundCoversTheBlocksInsideTheField) {
    struct Case {
        Square At;
        int Squares;
    };
    const Case cases[] = {{{0, 0}, 4}, {{14, 14}, 4}, {{0, 7}, 6}, {{7, 14}, 6}, {{7, 7}, 9}};
    for (const Case& c : cases) {
        ColumnMasks set{};
        set[static_cast<size_t>(c.At.Column)] = static_cast<std::uint16_t>(1u << c.At.Row);
        const ColumnMasks around = Around(set);
        EXPECT_EQ(CountSquares(around), c.Squares) << c.At.Column << "," << c.At.Row;
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                if (InField(c.At.Column + dc, c.At.Row + dr)) {
                    EXPECT_TRUE(Contains(around, c.At.Column + dc, c.At.Row + dr));
                }
            }
        }
    }
}

}  // namespace
}  // namespace marevold
