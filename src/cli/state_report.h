// What the text front-end prints about a game on request: the state under its own names, the
// stored fields, the object tables, the fields as the window shows them, and the labels.
#pragma once

#include <ostream>

#include "core/game.h"

namespace marevold {

// One "Name=value" line per scalar of the game state.
void WriteState(std::ostream& out, const GameState& state);
// 15 lines, row 1 first, each the 15 stored codes of the row from column А to П.
void WriteField(std::ostream& out, const Field& field);
// The same grid with the pictures the window would paint (the computer's ships stay hidden).
void WriteView(std::ostream& out, const Game& game, Side side);
// 22 lines: the object number and its squares ("Б7, Б8"); a square not yet set is "-".
void WriteObjects(std::ostream& out, const ObjectTable& objects);
// Six lines "LgLabelN: caption | hint", line breaks in a hint written as \n.
void WriteInfoLabels(std::ostream& out, const InfoLabels& labels);

}  // namespace marevold
