// The squares of a field as column bit masks: every code lands in the right classes at the
// right square, a 3 x 3 spread stops at the field's edges, and classes kept between questions
// follow every change of the field.
#include "core/field_masks.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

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
        {kClassOcean, [](CellCode c) { return c == kOcean; }},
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

// The changed squares are found sixteen at a time, the last group holding one square only:
// changes at the groups' edges, at the field's last square and everywhere at once.
TEST(FieldMasksTest, ChangedSquaresAreExactlyThoseWithOtherCodes) {
    const std::vector<std::vector<int>> cases = {
        {}, {0}, {15}, {16}, {223}, {224}, {0, 15, 16, 31, 208, 223, 224}, {7, 100, 101, 102},
    };
    for (const std::vector<int>& changed : cases) {
        Field before;
        before.Fill(kOcean);
        Field now = before;
        for (const int i : changed) now.Cells[static_cast<size_t>(i)] = kDotOcean;
        std::vector<int> found;
        EachChangedSquare(ChangedSquares(now, before), [&](int i) {
            found.push_back(i);
            return true;
        });
        EXPECT_EQ(found, changed);
    }
    Field a;
    a.Fill(kOcean);
    Field b;
    b.Fill(kWhole);
    int count = 0;
    EXPECT_TRUE(EachChangedSquare(ChangedSquares(a, b), [&](int) { return ++count > 0; }));
    EXPECT_EQ(count, kFieldSize * kFieldSize);
    // A visit that asks to stop is the last.
    count = 0;
    EXPECT_FALSE(EachChangedSquare(ChangedSquares(a, b), [&](int) { return ++count < 3; }));
    EXPECT_EQ(count, 3);
}

// Classes kept from one question to the next agree with a fresh classification after every
// change: a few squares at a time, a whole field at once, a change and its undoing, codes of
// every kind.
TEST(FieldMasksTest, KeptClassesFollowEveryChange) {
    std::mt19937 random(18);
    std::uniform_int_distribution<int> square(0, kFieldSize * kFieldSize - 1);
    std::uniform_int_distribution<int> code(0, 255);
    std::uniform_int_distribution<int> changes(0, 6);
    FieldClasses kept;
    Field field;
    field.Fill(kOcean);
    for (int step = 0; step < 400; ++step) {
        if (step % 100 == 50) {
            for (CellCode& cell : field.Cells) cell = static_cast<CellCode>(code(random));
        } else {
            for (int n = changes(random); n > 0; --n)
                field.Cells[static_cast<size_t>(square(random))] =
                    static_cast<CellCode>(code(random));
        }
        ASSERT_EQ(kept.Of(field), ClassifySquares(field)) << "step " << step;
        if (step % 10 == 0) {
            const Field changed = field;
            field.Cells.back() = static_cast<CellCode>(field.Cells.back() + 1);
            ASSERT_EQ(kept.Of(field), ClassifySquares(field)) << "step " << step;
            field = changed;
            ASSERT_EQ(kept.Of(field), ClassifySquares(field)) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace marevold
