#include "core/field_view.h"

#include <algorithm>
#include <bit>

#include "core/field_masks.h"

namespace marevold {

namespace {

size_t Index(Side side) {
    return static_cast<size_t>(SideIndex(side));
}

bool NextToKilledPart(const Field& field, Square square) {
    return AnyAround(square, [&](Square s) { return InField(s) && IsKilledCode(field.At(s)); });
}

void Draw(Game& game, Side side, Square square, CellCode image) {
    game.View.RedrawMark = kNoSquare;
    game.View.DrawnImage[Index(side)][static_cast<size_t>(FieldIndex(square))] = image;
    game.Ui().DrawSquare(side, square, image);
}

}  // namespace

CellCode DisplayCode(const Game& game, Side side, Square square) {
    const GameState& state = game.State;
    const CellCode code = state.Of(side).Field.At(square);
    if (side == Side::Player || state.GamePhase == Phase::Over) return code;
    if (code != kOcean && !IsWholeCode(code)) return code;
    // The computer's intact objects stay hidden until the end of the game.
    if (!game.Settings.SeparationOption) return kOcean;
    if (NextToKilledPart(state.Computer().Field, square)) return kOcean;
    const Square area = state.Player().RadarArea;
    if (state.Player().RadarShown == 1 && area.IsSet() && InBlock(area, square)) return kOcean;
    return kLand;
}

void DrawFieldSquare(Game& game, Side side, Square square) {
    if (!InField(square)) return;
    Draw(game, side, square, DisplayCode(game, side, square));
}

namespace {

// The pictures of a whole field, as DisplayCode gives them square by square, worked out a
// column at a time from the field's square classes: an untouched ocean square or a whole part
// of the computer's shows as land under separation, unless it lies next to a destroyed part or
// in an emptied radar area, and as ocean otherwise.
std::array<CellCode, kFieldSize * kFieldSize> DisplayCodes(const Game& game, Side side) {
    const GameState& state = game.State;
    const Field& field = state.Of(side).Field;
    std::array<CellCode, kFieldSize* kFieldSize> images = field.Cells;
    if (side == Side::Player || state.GamePhase == Phase::Over) return images;
    const bool separation = game.Settings.SeparationOption != 0;
    const ClassMasks& squares = game.SquareClasses(side);
    const ColumnMasks nearDestroyed =
        separation ? Around(SquaresOf(squares, kClassDestroyed)) : ColumnMasks{};
    const ColumnMasks& ocean = SquaresOf(squares, kClassOcean);
    const ColumnMasks& whole = SquaresOf(squares, kClassWhole);
    const Square area = state.Player().RadarArea;
    const bool radarShown = state.Player().RadarShown == 1 && area.IsSet();
    unsigned areaRows = 0;
    for (int r = area.Row; radarShown && r <= area.Row + 2; ++r)
        if (r >= 0 && r < kFieldSize) areaRows |= 1u << r;
    for (int c = 0; c < kFieldSize; ++c) {
        const size_t i = static_cast<size_t>(c);
        unsigned land = 0;
        if (separation) {
            land = static_cast<unsigned>(ocean[i] | whole[i]) &
                   ~static_cast<unsigned>(nearDestroyed[i]);
            if (c >= area.Column && c <= area.Column + 2) land &= ~areaRows;
        }
        // Untouched ocean already shows as ocean; the rest of the hidden squares are painted.
        for (unsigned rows = land | whole[i]; rows != 0; rows &= rows - 1) {
            const int r = std::countr_zero(rows);
            images[static_cast<size_t>(FieldIndex(c, r))] =
                ((land >> r) & 1u) != 0 ? kLand : kOcean;
        }
    }
    return images;
}

}  // namespace

void RedrawField(Game& game, Side side, bool force) {
    const Field& field = game.State.Of(side).Field;
    Field& shown = game.State.Of(side).FieldShown;
    auto& drawn = game.View.DrawnImage[Index(side)];
    const std::array<CellCode, kFieldSize* kFieldSize> images = DisplayCodes(game, side);
    constexpr int kSquares = kFieldSize * kFieldSize;
    // Sixteen squares at a time, in field order. A square is drawn when its code differs from
    // the shown copy or its picture from the one drawn (on the computer's field the masking
    // can change a picture without its code changing: an emptied radar area), with force, or
    // while it is the marked one. A drawing clears the mark and may paint later squares of the
    // field, so the group is looked at again after each one: the pictures drawn so far are
    // read as they stand now.
    for (int at = 0; at < kSquares; at += 16) {
        const int count = std::min(16, kSquares - at);
        const unsigned group = (1u << count) - 1;
        const size_t first = static_cast<size_t>(at);
        unsigned ahead = group;  // the squares of the group not yet passed
        for (;;) {
            unsigned due = force ? group
                                 : DifferingCodes(&field.Cells[first], &shown.Cells[first], count) |
                                       DifferingCodes(&images[first], &drawn[first], count);
            const Square mark = game.View.RedrawMark;
            if (InField(mark)) {
                const int marked = FieldIndex(mark) - at;
                if (marked >= 0 && marked < count) due |= 1u << marked;
            }
            due &= ahead;
            if (due == 0) break;
            const int k = std::countr_zero(due);
            ahead &= ~((2u << k) - 1);
            const Square s{(at + k) / kFieldSize, (at + k) % kFieldSize};
            Draw(game, side, s, images[static_cast<size_t>(at + k)]);
            if (side == Side::Computer && IsKilledCode(field.At(s))) {
                ForEachAround(s, [&](Square n) {
                    if (InField(n) && field.At(n) == kOcean) Draw(game, side, n, kOcean);
                });
            }
        }
    }
    shown = field;
}

void MarkForRedraw(Game& game, Square square) {
    game.View.RedrawMark = square;
}

void SetLabelHighlight(Game& game, Side side, Square square, bool on) {
    const int column = square.Column;
    const int row = square.Row;
    const size_t s = Index(side);
    if (column >= 0 && column < kFieldSize) {
        game.View.ColumnLabelLit[s][static_cast<size_t>(column)] = on;
        game.Ui().SetLabelLit(side, LabelStrip::Column, column, on);
    }
    if (row >= 0 && row < kFieldSize) {
        game.View.RowLabelLit[s][static_cast<size_t>(row)] = on;
        game.Ui().SetLabelLit(side, LabelStrip::Row, row, on);
    }
}

void MoveHover(Game& game, Side side, Square square) {
    const Square old = game.View.HoverCell[Index(side)];
    SetLabelHighlight(game, side, old, false);
    game.View.HoverCell[Index(side)] = square;
    SetLabelHighlight(game, side, square, true);
}

void ShowBlockNumber(Game& game, Side side, Square square) {
    game.Ui().ShowBlockNumber(side, BlockText(square));
}

void LeaveFields(Game& game) {
    GameState& state = game.State;
    ViewState& view = game.View;
    const size_t player = Index(Side::Player);
    const size_t computer = Index(Side::Computer);
    const Square pointed = state.LastPointedSquare;
    const bool playerHovered = view.FieldEnabled[player] && view.HoverActive[player];

    if (state.GamePhase == Phase::Placement && playerHovered) {
        // Erase the placement preview together with its ocean ring.
        for (int c = pointed.Column - 3; c <= pointed.Column + 3; ++c)
            for (int r = pointed.Row - 3; r <= pointed.Row + 3; ++r)
                DrawFieldSquare(game, Side::Player, {c, r});
    }
    if (state.GamePhase == Phase::GiveUpShip && playerHovered) {
        const int ship =
            state.Player().Objects.ObjectAt(pointed, kFirstShipObject, kLastShipObject);
        bool intact = ship != 0;
        for (int p = 1; intact && p <= ObjectSize(ship); ++p) {
            const Square sq = state.Player().Objects.Part(ship, p);
            intact = InField(sq) && state.Player().Field.At(sq) == kWhole;
        }
        for (int p = 1; intact && p <= ObjectSize(ship); ++p) {
            const Square sq = state.Player().Objects.Part(ship, p);
            DrawFieldSquare(game, Side::Player, sq);
        }
    }
    auto leave = [&](Side side) {
        const size_t s = Index(side);
        view.HoverActive[s] = false;
        game.Ui().ShowBlockNumber(side, "??");
        const Square cell = view.HoverCell[s];
        SetLabelHighlight(game, side, cell, false);
    };
    if ((state.GamePhase == Phase::Placement || state.GamePhase == Phase::GiveUpShip) &&
        playerHovered)
        leave(Side::Player);
    const bool areaPhase = state.GamePhase == Phase::PlayerShot ||
                           state.GamePhase == Phase::RadarChoice ||
                           state.GamePhase == Phase::StrikeChoice;
    if (areaPhase && view.FieldEnabled[computer] && view.HoverActive[computer])
        leave(Side::Computer);
}

CellCode HighlightCode(CellCode code, bool hideWhole) {
    switch (code) {
        case kDotOcean:
        case kDotLand:
            return kLitDot;
        case kMissOcean:
        case kMissLand:
            return kLitMiss;
        case kOcean:
        case kLand:
            return kLitEmpty;
        case kWounded:
        case kKilled:
            return kLitWhole;
        case kWoundedBomber:
        case kKilledBomber:
            return kLitBomber;
        case kWoundedMine:
        case kKilledMine:
            return kLitMine;
        case kWoundedRadar:
        case kKilledRadar:
            return kLitRadar;
        default:
            break;
    }
    if (IsWholeCode(code)) return hideWhole ? kLitEmpty : CellCode(code + 1);
    return code;
}

}  // namespace marevold
