// The projects of every kind: the squares a ship or object covers around its anchor square, for
// each modification and each rotation. Parts are listed in part order (column offset first, then
// row offset), which is also the order of the squares in the object tables.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "core/projects.h"

namespace marevold {

namespace {

// A fixed array of part slots with Count of them in use. The slots past Count keep their
// value-initialised {0, 0} and never reach a caller, because ShapeParts hands out only the first
// Count parts.
struct Shape {
    int Count = 0;
    std::array<ShapePart, kMaxParts> Parts{};
};

// Copies a brace list into a Shape in the order written, which is the part order. Each list here
// has at most five parts, and a list must not be longer than kMaxParts. The turns left out of a
// Turns initialiser stay default Shapes with Count 0.
constexpr Shape S(std::initializer_list<ShapePart> parts) {
    Shape shape;
    // Count++ writes at the current count and then advances it: a three-part list fills slots 0, 1
    // and 2 and leaves Count at 3.
    for (const ShapePart& part : parts) shape.Parts[static_cast<std::size_t>(shape.Count++)] = part;
    return shape;
}

// A project at 0, 90, 180 and 270 degrees (clockwise).
using Turns = std::array<Shape, 4>;

// clang-format off
const Turns kCrossShape = {S({{-1, 0}, {0, -1}, {0, 0}, {0, +1}, {+1, 0}})};

// The aircraft carrier's 17 modifications; each row lists 0, 90, 180 and 270 degrees.
const std::array<Turns, 17> kCarrierShapes = {{
    {S({{-2, 0}, {-1, 0}, {0, 0}, {+1, 0}, {+2, 0}}),  // 1
     S({{0, -2}, {0, -1}, {0, 0}, {0, +1}, {0, +2}}),
     S({{-2, 0}, {-1, 0}, {0, 0}, {+1, 0}, {+2, 0}}),
     S({{0, -2}, {0, -1}, {0, 0}, {0, +1}, {0, +2}})},
    {S({{-2, 0}, {-1, 0}, {0, 0}, {+1, 0}, {+1, +1}}),  // 2
     S({{-1, +1}, {0, -2}, {0, -1}, {0, 0}, {0, +1}}),
     S({{-1, -1}, {-1, 0}, {0, 0}, {+1, 0}, {+2, 0}}),
     S({{0, -1}, {0, 0}, {0, +1}, {0, +2}, {+1, -1}})},
    {S({{-1, 0}, {-1, +1}, {0, 0}, {+1, 0}, {+2, 0}}),  // 3
     S({{-1, -1}, {0, -1}, {0, 0}, {0, +1}, {0, +2}}),
     S({{-2, 0}, {-1, 0}, {0, 0}, {+1, -1}, {+1, 0}}),
     S({{0, -2}, {0, -1}, {0, 0}, {0, +1}, {+1, +1}})},
    {S({{-2, 0}, {-1, 0}, {0, 0}, {0, +1}, {+1, 0}}),  // 4
     S({{-1, 0}, {0, -2}, {0, -1}, {0, 0}, {0, +1}}),
     S({{-1, 0}, {0, -1}, {0, 0}, {+1, 0}, {+2, 0}}),
     S({{0, -1}, {0, 0}, {0, +1}, {0, +2}, {+1, 0}})},
    {S({{-1, 0}, {0, 0}, {0, +1}, {+1, 0}, {+2, 0}}),  // 5
     S({{-1, 0}, {0, -1}, {0, 0}, {0, +1}, {0, +2}}),
     S({{-2, 0}, {-1, 0}, {0, -1}, {0, 0}, {+1, 0}}),
     S({{0, -2}, {0, -1}, {0, 0}, {0, +1}, {+1, 0}})},
    {S({{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 0}}),  // 6
     S({{0, -2}, {0, -1}, {0, 0}, {+1, 0}, {+2, 0}}),
     S({{0, 0}, {0, +1}, {0, +2}, {+1, 0}, {+2, 0}}),
     S({{-2, 0}, {-1, 0}, {0, 0}, {0, +1}, {0, +2}})},
    {S({{-2, 0}, {-1, 0}, {0, -1}, {0, 0}, {0, +1}}),  // 7
     S({{-1, 0}, {0, -2}, {0, -1}, {0, 0}, {+1, 0}}),
     S({{0, -1}, {0, 0}, {0, +1}, {+1, 0}, {+2, 0}}),
     S({{-1, 0}, {0, 0}, {0, +1}, {0, +2}, {+1, 0}})},
    {S({{-1, +1}, {0, -1}, {0, 0}, {0, +1}, {+1, -1}}),  // 8
     S({{-1, -1}, {-1, 0}, {0, 0}, {+1, 0}, {+1, +1}}),
     S({{-1, +1}, {0, -1}, {0, 0}, {0, +1}, {+1, -1}}),
     S({{-1, -1}, {-1, 0}, {0, 0}, {+1, 0}, {+1, +1}})},
    {S({{-1, -1}, {0, -1}, {0, 0}, {0, +1}, {+1, +1}}),  // 9
     S({{-1, 0}, {-1, +1}, {0, 0}, {+1, -1}, {+1, 0}}),
     S({{-1, -1}, {0, -1}, {0, 0}, {0, +1}, {+1, +1}}),
     S({{-1, 0}, {-1, +1}, {0, 0}, {+1, -1}, {+1, 0}})},
    {S({{-1, -1}, {-1, +1}, {0, -1}, {0, 0}, {0, +1}}),  // 10
     S({{-1, -1}, {-1, 0}, {0, 0}, {+1, -1}, {+1, 0}}),
     S({{0, -1}, {0, 0}, {0, +1}, {+1, -1}, {+1, +1}}),
     S({{-1, 0}, {-1, +1}, {0, 0}, {+1, 0}, {+1, +1}})},
    {S({{-1, -1}, {0, -1}, {0, 0}, {+1, 0}, {+1, +1}}),  // 11
     S({{-1, +1}, {0, 0}, {0, +1}, {+1, -1}, {+1, 0}}),
     S({{-1, -1}, {-1, 0}, {0, 0}, {0, +1}, {+1, +1}}),
     S({{-1, 0}, {-1, +1}, {0, -1}, {0, 0}, {+1, -1}})},
    {S({{-1, 0}, {-1, +1}, {0, 0}, {0, +1}, {+1, 0}}),  // 12
     S({{-1, -1}, {-1, 0}, {0, -1}, {0, 0}, {0, +1}}),
     S({{-1, 0}, {0, -1}, {0, 0}, {+1, -1}, {+1, 0}}),
     S({{0, -1}, {0, 0}, {0, +1}, {+1, 0}, {+1, +1}})},
    {S({{-1, -1}, {-1, 0}, {0, -1}, {0, 0}, {+1, 0}}),  // 13
     S({{0, -1}, {0, 0}, {0, +1}, {+1, -1}, {+1, 0}}),
     S({{-1, 0}, {0, 0}, {0, +1}, {+1, 0}, {+1, +1}}),
     S({{-1, 0}, {-1, +1}, {0, -1}, {0, 0}, {0, +1}})},
    {S({{-1, -1}, {0, -1}, {0, 0}, {0, +1}, {+1, 0}}),  // 14
     S({{-1, 0}, {0, 0}, {0, +1}, {+1, -1}, {+1, 0}}),
     S({{-1, 0}, {0, -1}, {0, 0}, {0, +1}, {+1, +1}}),
     S({{-1, 0}, {-1, +1}, {0, -1}, {0, 0}, {+1, 0}})},
    {S({{-1, 0}, {0, -1}, {0, 0}, {0, +1}, {+1, -1}}),  // 15
     S({{-1, 0}, {0, -1}, {0, 0}, {+1, 0}, {+1, +1}}),
     S({{-1, +1}, {0, -1}, {0, 0}, {0, +1}, {+1, 0}}),
     S({{-1, -1}, {-1, 0}, {0, 0}, {0, +1}, {+1, 0}})},
    {S({{-1, -1}, {0, -1}, {0, 0}, {+1, 0}, {+2, 0}}),  // 16
     S({{0, 0}, {0, +1}, {0, +2}, {+1, -1}, {+1, 0}}),
     S({{-2, 0}, {-1, 0}, {0, 0}, {0, +1}, {+1, +1}}),
     S({{-1, 0}, {-1, +1}, {0, -2}, {0, -1}, {0, 0}})},
    {S({{-2, 0}, {-1, 0}, {0, -1}, {0, 0}, {+1, -1}}),  // 17
     S({{0, -2}, {0, -1}, {0, 0}, {+1, 0}, {+1, +1}}),
     S({{-1, +1}, {0, 0}, {0, +1}, {+1, 0}, {+2, 0}}),
     S({{-1, -1}, {-1, 0}, {0, 0}, {0, +1}, {0, +2}})}
}};

// The base's 6 modifications.
const std::array<Turns, 6> kBaseShapes = {{
    {S({{-1, 0}, {0, 0}, {+1, 0}, {+1, +1}}),  // 1
     S({{-1, +1}, {0, -1}, {0, 0}, {0, +1}}),
     S({{-1, -1}, {-1, 0}, {0, 0}, {+1, 0}}),
     S({{0, -1}, {0, 0}, {0, +1}, {+1, -1}})},
    {S({{-1, 0}, {-1, +1}, {0, 0}, {+1, 0}}),  // 2
     S({{-1, -1}, {0, -1}, {0, 0}, {0, +1}}),
     S({{-1, 0}, {0, 0}, {+1, -1}, {+1, 0}}),
     S({{0, -1}, {0, 0}, {0, +1}, {+1, +1}})},
    {S({{-1, 0}, {0, 0}, {0, +1}, {+1, +1}}),  // 3
     S({{-1, 0}, {-1, +1}, {0, -1}, {0, 0}}),
     S({{-1, -1}, {0, -1}, {0, 0}, {+1, 0}}),
     S({{0, 0}, {0, +1}, {+1, -1}, {+1, 0}})},
    {S({{-1, +1}, {0, 0}, {0, +1}, {+1, 0}}),  // 4
     S({{-1, -1}, {-1, 0}, {0, 0}, {0, +1}}),
     S({{-1, 0}, {0, -1}, {0, 0}, {+1, -1}}),
     S({{0, -1}, {0, 0}, {+1, 0}, {+1, +1}})},
    {S({{-1, 0}, {0, -1}, {0, 0}, {+1, 0}}),  // 5
     S({{0, -1}, {0, 0}, {0, +1}, {+1, 0}}),
     S({{-1, 0}, {0, 0}, {0, +1}, {+1, 0}}),
     S({{-1, 0}, {0, -1}, {0, 0}, {0, +1}})},
    {S({{0, 0}, {0, +1}, {+1, 0}, {+1, +1}}),  // 6
     S({{-1, 0}, {-1, +1}, {0, 0}, {0, +1}}),
     S({{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}),
     S({{0, -1}, {0, 0}, {+1, -1}, {+1, 0}})}
}};

// Each turn follows from the one before by taking (column, row) to (-row, column) and then listing
// the parts again in part order. For example, the destroyer's {+2, 0} at 0 degrees becomes {0, +2}
// at 90 and {-2, 0} at 180. The destroyer is not centred on its anchor, so all four turns differ.
const Turns kDestroyerShapes = {S({{-1, 0}, {0, 0}, {+1, 0}, {+2, 0}}),
                                S({{0, -1}, {0, 0}, {0, +1}, {0, +2}}),
                                S({{-2, 0}, {-1, 0}, {0, 0}, {+1, 0}}),
                                S({{0, -2}, {0, -1}, {0, 0}, {0, +1}})};

// The cruiser is centred on its anchor, so 180 degrees repeats 0 and 270 repeats 90.
const Turns kCruiserShapes = {S({{-1, 0}, {0, 0}, {+1, 0}}),
                              S({{0, -1}, {0, 0}, {0, +1}}),
                              S({{-1, 0}, {0, 0}, {+1, 0}}),
                              S({{0, -1}, {0, 0}, {0, +1}})};

// Two parts with the anchor at one end; turn by turn, the second part lies at +1 column, +1 row,
// -1 column and -1 row.
const Turns kBattleshipShapes = {S({{0, 0}, {+1, 0}}),
                                 S({{0, 0}, {0, +1}}),
                                 S({{-1, 0}, {0, 0}}),
                                 S({{0, -1}, {0, 0}})};

// Only turn 0 is filled and the other three turns are empty shapes. Every kind using this table,
// like the cross, is therefore marked AnyRotation so that only turn 0 is read.
const Turns kSingleSquareShape = {S({{0, 0}})};
// clang-format on

struct KindShapes {
    // A one-element span taken from the address of a single Turns for kinds with one modification,
    // or the whole carrier or base table.
    std::span<const Turns> Modifications;
    bool AnyRotation;  // the same shape at every rotation (the cross and the one-square kinds)
};

// Kinds 1..10 in catalogue order.
const std::array<KindShapes, kKindCount> kKindShapes = {{
    {{&kCrossShape, 1}, true},
    {kCarrierShapes, false},
    {kBaseShapes, false},
    {{&kDestroyerShapes, 1}, false},
    {{&kCruiserShapes, 1}, false},
    {{&kBattleshipShapes, 1}, false},
    {{&kSingleSquareShape, 1}, true},
    {{&kSingleSquareShape, 1}, true},
    {{&kSingleSquareShape, 1}, true},
    {{&kSingleSquareShape, 1}, true},
}};

// 0, 90, 180, 270 -> 0..3; anything else -> -1.
int TurnIndex(int rotation) {
    // For example, 180 gives 2, 45 fails the modulo test and 360 fails the upper bound. Negatives
    // are refused first because -90 % 90 is 0 and would pass the modulo test.
    if (rotation < 0 || rotation > 270 || rotation % 90 != 0) return -1;
    return rotation / 90;
}

}  // namespace

// Looks up the kind, then the modification, then the turn in namespace-scope tables and returns a
// span into them, so the result stays valid for the whole program. Kind k reads entry k - 1 of
// kKindShapes.
std::span<const ShapePart> ShapeParts(int kind, int modification, int rotation) {
    // Any kind outside 1..kKindCount, 0 included, gives an empty span.
    if (kind < 1 || kind > kKindCount) return {};
    const KindShapes& shapes = kKindShapes[static_cast<std::size_t>(kind - 1)];
    // A kind with a single modification takes whatever modification number it is given.
    const bool singleModification = shapes.Modifications.size() == 1;
    // The base has six modifications, so 0 or 7 gives an empty span. The cruiser has one, so 0 and
    // 99 both give its shape.
    if (!singleModification &&
        (modification < 1 || modification > static_cast<int>(shapes.Modifications.size())))
        return {};
    // For the carrier, rotation 90 selects turn 1. For the cross, any rotation, even an invalid
    // one like 45, selects turn 0.
    const int turn = shapes.AnyRotation ? 0 : TurnIndex(rotation);
    if (turn < 0) return {};
    const Shape* shape =
        &shapes.Modifications[singleModification ? 0 : static_cast<std::size_t>(modification - 1)]
                             [static_cast<std::size_t>(turn)];
    // The span's length is Count, so an empty Shape yields an empty span.
    return {shape->Parts.data(), static_cast<std::size_t>(shape->Count)};
}

}  // namespace marevold
