// What each square of the two field views shows: the masking of the computer's field, the
// incremental redraw against the shown copies, the label highlight and the block indicators.
// The frontend only paints the pictures it is told to paint.
#pragma once

#include "core/game.h"

namespace marevold {

// The picture for a square of a side's field (the computer's field is masked until the end).
CellCode DisplayCode(const Game& game, Side side, Square square);
// Draws a square with its display code.
void DrawFieldSquare(Game& game, Side side, Square square);
// Draws every square whose code differs from the shown copy (all with force, plus RedrawMark),
// then updates the shown copy.
void RedrawField(Game& game, Side side, bool force);
// Marks one square to be drawn by the next redraw even if unchanged.
void MarkForRedraw(Game& game, Square square);
// Lights or darkens the column letter and the row number of a square (each only if on the
// field).
void SetLabelHighlight(Game& game, Side side, Square square, bool on);
// Moves the highlighted column letter and row number of a side to a new square.
void MoveHover(Game& game, Side side, Square square);
// The block indicator of a side: the square's block, or "??" off the field.
void ShowBlockNumber(Game& game, Side side, Square square);
// The pointer left the fields: erase previews and highlights as the phase asks.
void LeaveFields(Game& game);
// The highlighted picture of a code inside a chosen 3 x 3 block (whole parts stay hidden when
// hideWhole is set, as on the computer's field).
CellCode HighlightCode(CellCode code, bool hideWhole);

}  // namespace marevold
