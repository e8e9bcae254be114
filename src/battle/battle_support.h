// Small pieces that the battle's handlers share: square lists, time-stamped log records, the
// configured pause, and painting a picture on a square while the field view keeps track of it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/message_codes.h"
#include "core/waves.h"

namespace marevold {

// What a shot does to a code it can be fired at: the code it leaves, the sound, the message
// when no special effect follows, and whether the object blinks before it changes.
struct ShotRule {
    CellCode Code;
    CellCode NewCode;
    Wave Sound;
    Msg Message;
    bool FlashFirst;
};

// The rule for a code; nullptr when the code is not a target.
const ShotRule* FindShotRule(std::span<const ShotRule> rules, CellCode code);

// "(А1, Б2)" over the squares of object n of a table, in part order.
std::string ObjectSquareList(const ObjectTable& objects, int objectNo);
// The squares of object n as written in a list, without the brackets.
std::string JoinedSquares(const ObjectTable& objects, int objectNo);
// A record of the course of the game: the log's time stamp and the text.
void LogEvent(Game& game, std::string_view text);
// The configured pause between the battle's steps.
void PauseWait(Game& game);
// The pause, or `fallback` seconds when the player has set no pause at all.
void PauseWaitAtLeast(Game& game, double fallback);
// Paints one picture on a square (a highlight, a preview, an animation frame); the field view
// remembers it, so that the next redraw puts the square's own picture back.
void PaintSquare(Game& game, Side side, Square square, CellCode image);
// Whether every part of object n of the side holds `code`.
bool ObjectAllHold(const Game& game, Side side, int objectNo, CellCode code);
// A side has lost `destroyed` more objects.
void Lose(Game& game, Side side, int destroyed);
// After a change of a side's field: the destroyed objects are counted and lost, the radar area
// is checked, dots are set, and the field and the information labels follow. Returns the count.
// The radar check can be left out where the rules count the losses only.
int SettleField(Game& game, Side side, bool recheckRadar = true);
// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count);
// The corner of the 3 x 3 block holding the square.
Square BlockCorner(Square square);

}  // namespace marevold
