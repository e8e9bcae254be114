/*
 * Builds a random fleet arrangement on game.Map.Data by trial. Each attempt draws a centre square,
 * a modification and a rotation, builds the shape into a 5 x 5 grid with its bounds, and places it
 * when it fits. Advance then moves the generator on through object numbers and kinds. After every
 * attempt the map is thrown away and the generator reset if the current shape fits nowhere. Ocean
 * and land are settled once, at the end, from the placed parts.
 */
#include "maps/map_generator.h"

#include <cstddef>

#include "core/projects.h"

namespace marevold {

namespace {

constexpr int kGridSize = 5;
constexpr int kCentre = 2;  // the shape's centre sits in the middle of its 5 x 5 grid
constexpr int kRotationSteps = 4;
constexpr int kRotationStep = 90;

CellCode GridAt(const MapGenerator& generator, int i, int j) {
    return generator.Grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

bool NeighbourhoodFree(const Field& field, Square square) {
    return !AnyAround(square, [&](Square s) { return InField(s) && !IsFreeCode(field.At(s)); });
}

bool NeighbourhoodHoldsPart(const Field& field, Square square) {
    return AnyAround(square, [&](Square s) { return InField(s) && IsWholeCode(field.At(s)); });
}

bool FitsAnywhere(const MapGenerator& generator, const Field& field) {
    for (int column = 0; column < kFieldSize; ++column)
        for (int row = 0; row < kFieldSize; ++row)
            if (MapShapeFits(generator, field, {column, row})) return true;
    return false;
}

// Writes the shape and records its squares as the object's parts in grid order.
void PutMapShape(const MapGenerator& generator, MapData& map, Square centre) {
    int part = 1;
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j) {
            const CellCode code = GridAt(generator, i, j);
            if (IsFreeCode(code)) continue;
            // Grid indexes 0..4 map to offsets -2..2 from the centre. For example, grid (4, 1)
            // with centre (7, 7) writes square (9, 6).
            const Square s{centre.Column + i - kCentre, centre.Row + j - kCentre};
            map.MapField.At(s) = code;
            // Squares beyond kMaxParts are still written to the field but get no part slot.
            if (part <= kMaxParts) map.MapObjects.Part(generator.ObjectNo, part) = s;
            ++part;
        }
}

void Advance(MapGenerator& generator) {
    ++generator.ObjectNo;
    // The short-circuit skips Ordinal for a single-object kind. For a kind of three, Ordinal goes
    // 1, 2, 3, and the fourth advance moves to the next kind with Ordinal back at 1.
    if (KindCount(generator.Kind) == 1 || ++generator.Ordinal > KindCount(generator.Kind)) {
        ++generator.Kind;
        generator.Ordinal = 1;
    }
}

void Restart(MapGenerator& generator, MapData& map, bool separation) {
    ClearMap(map, separation);
    generator.Kind = 1;
    generator.Ordinal = 1;
    generator.ObjectNo = 1;
}

}  // namespace

void BuildMapShape(MapGenerator& generator) {
    for (auto& column : generator.Grid) column.fill(kOcean);
    // The minimums start at the grid's far edge and the maximums at zero, so the first part sets
    // both.
    int minI = kGridSize - 1, minJ = kGridSize - 1, maxI = 0, maxJ = 0;
    for (const ShapePart& part :
         ShapeParts(generator.Kind, generator.Modification, generator.Rotation)) {
        const int i = part.Column + kCentre;
        const int j = part.Row + kCentre;
        generator.Grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
            KindWholeCode(generator.Kind);
        if (i < minI) minI = i;
        if (j < minJ) minJ = j;
        if (i > maxI) maxI = i;
        if (j > maxJ) maxJ = j;
    }
    generator.Bounds = {minI, minJ, maxI, maxJ};
}

bool MapShapeFits(const MapGenerator& generator, const Field& field, Square centre) {
    const int column = centre.Column;
    const int row = centre.Row;
    const auto& b = generator.Bounds;
    // For example, a shape whose least i is 1 needs column - 2 + 1 >= 0, so centre column 0 fails
    // and column 1 is the first that fits.
    if (column - kCentre + b[0] < 0 || column - kCentre + b[2] >= kFieldSize ||
        row - kCentre + b[1] < 0 || row - kCentre + b[3] >= kFieldSize)
        return false;
    for (int i = 0; i < kGridSize; ++i)
        for (int j = 0; j < kGridSize; ++j) {
            if (IsFreeCode(GridAt(generator, i, j))) continue;
            const Square s{column + i - kCentre, row + j - kCentre};
            // The neighbourhood test reads the field as it stands, so a new shape must keep a gap
            // from every object already placed.
            if (!InField(s) || !NeighbourhoodFree(field, s)) return false;
        }
    return true;
}

void ClearMap(MapData& map, bool separation) {
    map.MapField.Fill(separation ? kLand : kOcean);
}

void GenerateMap(Game& game, const std::function<void()>& processEvents) {
    MapData& map = game.Map.Data;
    const bool separation = game.Settings.SeparationOption != 0;
    MapGenerator generator;
    ClearMap(map, separation);
    // The loop ends once Advance moves Kind past kKindCount. A Restart, also one after the final
    // placement, sets Kind back to 1.
    while (generator.Kind <= kKindCount) {
        if (processEvents) processEvents();
        // The order of the draws is part of the game: one seed gives one map.
        const int column = game.Random(kFieldSize);
        const int row = game.Random(kFieldSize);
        const int modifications = ModificationCount(generator.Kind);
        // The modification is drawn only for kinds with more than one, so the number of draws per
        // attempt depends on the kind.
        generator.Modification = modifications > 1 ? game.Random(modifications) + 1 : 1;
        generator.Rotation = game.Random(kRotationSteps) * kRotationStep;
        BuildMapShape(generator);

        if (MapShapeFits(generator, map.MapField, {column, row})) {
            PutMapShape(generator, map, {column, row});
            Advance(generator);
        }
        // A map that leaves no room for the shape just tried is thrown away, also when it is
        // complete: every finished map keeps room for one more bomber.
        if (!FitsAnywhere(generator, map.MapField)) Restart(generator, map, separation);
    }
    // Under separation, ClearMap filled everything with land, so the ocean around the parts has to
    // be carved out here.
    ApplySeparationToMap(map, separation);
}

void ApplySeparationToMap(MapData& map, bool separation) {
    Field& field = map.MapField;
    if (!separation) {
        for (CellCode& code : field.Cells)
            if (code == kLand) code = kOcean;
        return;
    }
    // The tests read an unchanged copy, so the result does not depend on the order in which
    // squares are visited.
    const Field parts = field;
    ForEachSquare([&](Square s) {
        CellCode& code = field.At(s);
        if (NeighbourhoodHoldsPart(parts, s)) {
            if (code == kLand) code = kOcean;
        } else if (code == kOcean) {
            code = kLand;
        }
    });
}

}  // namespace marevold
