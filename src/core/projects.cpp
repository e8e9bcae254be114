#include "core/projects.h"

#include <cstddef>
#include <cstdint>

namespace marevold {

namespace {

constexpr int kGridSize = 5;
constexpr int kAnchor = 2;  // the anchor square sits in the middle of the 5 x 5 grid

CellCode& GridAt(GameState& state, int i, int j) {
    return state.ProjectGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// Anchors come from the mouse or from a loaded game, so they are checked in a width that cannot
// overflow.
bool OnField(long long column, long long row) {
    return column >= 0 && column < kFieldSize && row >= 0 && row < kFieldSize;
}

// Every grid square that is neither ocean nor land is a part of the project.
bool IsGridPart(CellCode code) {
    return !IsFreeCode(code);
}

bool NextToGridPart(GameState& state, int i, int j) {
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj) {
            const int ni = i + di;
            const int nj = j + dj;
            if (ni < 0 || ni >= kGridSize || nj < 0 || nj >= kGridSize) continue;
            if (IsGridPart(GridAt(state, ni, nj))) return true;
        }
    return false;
}

// A part may only stand where it and its eight neighbours are free: objects never touch, not
// even at a corner.
bool NeighbourhoodFree(const Field& field, Square square) {
    return !AnyAround(square, [&](Square s) { return InField(s) && !IsFreeCode(field.At(s)); });
}

bool Fits(const GameState& state, long long x, long long y, const Field& field) {
    const auto& bounds = state.ProjectBounds;
    if (x + bounds[0] - kAnchor < 0 || x + bounds[2] - kAnchor >= kFieldSize ||
        y + bounds[1] - kAnchor < 0 || y + bounds[3] - kAnchor >= kFieldSize)
        return false;
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j) {
            if (!IsGridPart(
                    state.ProjectGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]))
                continue;
            const long long column = x + i - kAnchor;
            const long long row = y + j - kAnchor;
            // The bounds already keep every part on the field; a grid and bounds that disagree
            // (a damaged saved game) must still never send us off it.
            if (!OnField(column, row)) return false;
            if (!NeighbourhoodFree(field, {static_cast<int>(column), static_cast<int>(row)}))
                return false;
        }
    return true;
}

}  // namespace

void BuildProject(GameState& state, bool separation) {
    for (auto& column : state.ProjectGrid) column.fill(kOcean);

    const int kind = state.PlaceKind;
    const auto parts = ShapeParts(kind, state.ProjectModification, state.ProjectRotation);
    for (const ShapePart& part : parts)
        GridAt(state, part.Column + kAnchor, part.Row + kAnchor) = KindWholeCode(kind);

    // Under separation the project stands on land with a ring of ocean around its parts, as the
    // field will look once it is placed.
    if (separation)
        for (int i = 0; i < kGridSize; ++i)
            for (int j = 0; j < kGridSize; ++j)
                if (!NextToGridPart(state, i, j)) GridAt(state, i, j) = kLand;

    std::uint8_t minI = kGridSize - 1, minJ = kGridSize - 1, maxI = 0, maxJ = 0;
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j) {
            if (!IsGridPart(GridAt(state, i, j))) continue;
            const auto ui = static_cast<std::uint8_t>(i);
            const auto uj = static_cast<std::uint8_t>(j);
            if (ui < minI) minI = ui;
            if (uj < minJ) minJ = uj;
            if (ui > maxI) maxI = ui;
            if (uj > maxJ) maxJ = uj;
        }
    state.ProjectBounds = {minI, minJ, maxI, maxJ};
}

bool ProjectFits(GameState& state, Square anchor, const Field& field) {
    const bool fits = Fits(state, anchor.Column, anchor.Row, field);
    state.PlacementFits = fits ? 1 : 0;
    return fits;
}

void PutProject(GameState& state, Square anchor, Field& field, ObjectTable& objects, int objectNo) {
    const bool validObject = objectNo >= 1 && objectNo <= kObjectCount;
    state.PlacePartNo = 1;
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j) {
            const CellCode code = GridAt(state, i, j);
            if (!IsGridPart(code)) continue;
            const long long column = static_cast<long long>(anchor.Column) + i - kAnchor;
            const long long row = static_cast<long long>(anchor.Row) + j - kAnchor;
            if (!OnField(column, row)) continue;
            const Square square{static_cast<int>(column), static_cast<int>(row)};
            field.At(square) = code;
            if (validObject && state.PlacePartNo <= kMaxParts)
                objects.Part(objectNo, state.PlacePartNo) = square;
            state.PlacePartNo = static_cast<std::uint8_t>(state.PlacePartNo + 1);
        }
}

bool ProjectFitsAnywhere(GameState& state, const Field& field) {
    constexpr int kLast = kFieldSize - 1;
    for (int column = 0; column < kFieldSize; ++column) {
        for (int row = 0; row < kFieldSize; ++row) {
            if (!ProjectFits(state, {column, row}, field)) continue;
            // The scan stops early, but PlacementFits (a byte of the saved game) must end as a
            // scan of all 225 anchors leaves it: with the answer for the last square.
            if (column != kLast || row != kLast) ProjectFits(state, {kLast, kLast}, field);
            return true;
        }
    }
    return false;
}

}  // namespace marevold
