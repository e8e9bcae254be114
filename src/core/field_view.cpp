#include "core/field_view.h"

#include <cstring>

#include "core/field_masks.h"

namespace marevold {

namespace {

size_t Index(Side side) {
    return static_cast<size_t>(SideIndex(side));
}

bool NextToKilledPart(const Field& field, int column, int row) {
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r)
            if (InField(c, r) && IsKilledCode(field.At(c, r))) return true;
    return false;
}

void Draw(Game& game, Side side, int column, int row, CellCode image) {
    game.View.RedrawMark = kNoSquare;
    game.View.DrawnImage[Index(side)][static_cast<size_t>(FieldIndex(column, row))] = image;
    game.Ui().DrawSquare(side, column, row, image);
}

}  // namespace

CellCode DisplayCode(const Game& game, Side side, int column, int row) {
    const GameState& state = game.State;
    const CellCode code = state.Of(side).Field.At(column, row);
    if (side == Side::Player || state.GamePhase == Phase::Over) return code;
    if (code != kOcean && !IsWholeCode(code)) return code;
    // The computer's intact objects stay hidden until the end of the game.
    if (!game.Settings.SeparationOption) return kOcean;
    if (NextToKilledPart(state.Computer().Field, column, row)) return kOcean;
    const SquareBytes area = state.Player().RadarArea;
    if (state.Player().RadarShown == 1 && area.IsSet() && column >= area.Column &&
        column <= area.Column + 2 && row >= area.Row && row <= area.Row + 2)
        return kOcean;
    return kLand;
}

void DrawFieldSquare(Game& game, Side side, int column, int row) {
    if (!InField(column, row)) return;
    Draw(game, side, column, row, DisplayCode(game, side, column, row));
}

namespace {

// The pictures of a whole field, as DisplayCode gives them square by square; the destroyed
// parts' blocks are found once for the field.
std::array<CellCode, kFieldSize * kFieldSize> DisplayCodes(const Game& game, Side side) {
    const GameState& state = game.State;
    const Field& field = state.Of(side).Field;
    std::array<CellCode, kFieldSize* kFieldSize> images = field.Cells;
    if (side == Side::Player || state.GamePhase == Phase::Over) return images;
    const bool separation = game.Settings.SeparationOption != 0;
    const ColumnMasks nearDestroyed =
        separation ? Around(SquaresOf(game.SquareClasses(side), kClassDestroyed)) : ColumnMasks{};
    const SquareBytes area = state.Player().RadarArea;
    const bool radarShown = state.Player().RadarShown == 1 && area.IsSet();
    for (int c = 0; c < kFieldSize; ++c) {
        for (int r = 0; r < kFieldSize; ++r) {
            CellCode& image = images[static_cast<size_t>(FieldIndex(c, r))];
            if (image != kOcean && !IsWholeCode(image)) continue;
            if (!separation || Contains(nearDestroyed, c, r) ||
                (radarShown && c >= area.Column && c <= area.Column + 2 && r >= area.Row &&
                 r <= area.Row + 2))
                image = kOcean;
            else
                image = kLand;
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
    constexpr int kChunk = 8;
    for (int i = 0; i < kFieldSize * kFieldSize; ++i) {
        const int c = i / kFieldSize;
        const int r = i % kFieldSize;
        const Square mark = game.View.RedrawMark;
        // Eight squares whose codes and pictures are as last drawn, without the marked one,
        // are passed over at once. The pictures drawn so far are read as they stand now.
        if (!force && i % kChunk == 0 && i + kChunk <= kFieldSize * kFieldSize) {
            const size_t at = static_cast<size_t>(i);
            const int marked = InField(mark) ? FieldIndex(mark.Column, mark.Row) : -1;
            if (!(marked >= i && marked < i + kChunk) &&
                std::memcmp(&field.Cells[at], &shown.Cells[at], kChunk) == 0 &&
                std::memcmp(&images[at], &drawn[at], kChunk) == 0) {
                i += kChunk - 1;
                continue;
            }
        }
        {
            const CellCode code = field.At(c, r);
            const CellCode image = images[static_cast<size_t>(FieldIndex(c, r))];
            // Besides the stored codes, the picture itself is compared: on the computer's field
            // the masking can change a picture without its code changing (an emptied radar
            // area), and the player must never look at a stale square.
            const bool changed =
                code != shown.At(c, r) || image != drawn[static_cast<size_t>(FieldIndex(c, r))];
            if (!(changed || force || (mark.Column == c && mark.Row == r))) continue;
            Draw(game, side, c, r, image);
            if (side == Side::Computer && IsKilledCode(code)) {
                for (int nc = c - 1; nc <= c + 1; ++nc)
                    for (int nr = r - 1; nr <= r + 1; ++nr)
                        if (InField(nc, nr) && field.At(nc, nr) == kOcean)
                            Draw(game, side, nc, nr, kOcean);
            }
        }
    }
    shown = field;
}

void MarkForRedraw(Game& game, Square square) {
    game.View.RedrawMark = square;
}

void SetLabelHighlight(Game& game, Side side, int column, int row, bool on) {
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
    SetLabelHighlight(game, side, old.Column, old.Row, false);
    game.View.HoverCell[Index(side)] = square;
    SetLabelHighlight(game, side, square.Column, square.Row, true);
}

void ShowBlockNumber(Game& game, Side side, Square square) {
    game.Ui().ShowBlockNumber(side, BlockText(square.Column, square.Row));
}

void LeaveFields(Game& game) {
    GameState& state = game.State;
    ViewState& view = game.View;
    const size_t player = Index(Side::Player);
    const size_t computer = Index(Side::Computer);
    const Square pointed = state.LastPointedSquare.ToSquare();
    const bool playerHovered = view.FieldEnabled[player] && view.HoverActive[player];

    if (state.GamePhase == Phase::Placement && playerHovered) {
        // Erase the placement preview together with its ocean ring.
        for (int c = pointed.Column - 3; c <= pointed.Column + 3; ++c)
            for (int r = pointed.Row - 3; r <= pointed.Row + 3; ++r)
                DrawFieldSquare(game, Side::Player, c, r);
    }
    if (state.GamePhase == Phase::GiveUpShip && playerHovered) {
        const int ship = state.Player().Objects.ObjectAt(pointed.Column, pointed.Row,
                                                         kFirstShipObject, kLastShipObject);
        bool intact = ship != 0;
        for (int p = 1; intact && p <= ObjectSize(ship); ++p) {
            const SquareBytes sq = state.Player().Objects.Part(ship, p);
            intact =
                InField(sq.Column, sq.Row) && state.Player().Field.At(sq.Column, sq.Row) == kWhole;
        }
        for (int p = 1; intact && p <= ObjectSize(ship); ++p) {
            const SquareBytes sq = state.Player().Objects.Part(ship, p);
            DrawFieldSquare(game, Side::Player, sq.Column, sq.Row);
        }
    }
    auto leave = [&](Side side) {
        const size_t s = Index(side);
        view.HoverActive[s] = false;
        game.Ui().ShowBlockNumber(side, "??");
        const Square cell = view.HoverCell[s];
        SetLabelHighlight(game, side, cell.Column, cell.Row, false);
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
