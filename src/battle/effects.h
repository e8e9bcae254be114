// The battle's effect operations. Each takes the side whose field or objects it works on;
// nothing here depends on who is shooting.
#pragma once

#include <string>
#include <utility>

#include "core/game.h"

namespace marevold {

// Parts of the side's cross that are still whole (code 10), 0..5.
int CrossWholeParts(const Game& game, Side side);
// Whether the square is one of the five squares of the side's cross.
bool IsCrossSquare(const Game& game, Side side, Square square);
// A hit on the centre wounds the whole cross and clears the side's cross flag.
void CheckCrossCentre(Game& game, Side side);
// Whether the side has a destroyer, cruiser, battleship or boat with every part whole.
bool HasShipToGiveUp(const Game& game, Side side);
// Draws 1..100; true when the draw is at most the mine failure probability.
bool MineFails(Game& game);
bool BaseKilledByShot(const Game& game, Square shot, Side side);
bool CarrierKilledByShot(const Game& game, Square shot, Side side);
// Objects of the side destroyed since the last count: marks them destroyed and returns how
// many (sound 11 when any; logs the list when ListDestroyedInArea is set).
int CountNewlyDestroyed(Game& game, Side side);
// (whole parts, objects having them) in the radar area that looks at the side's field.
std::pair<int, int> RadarCount(const Game& game, Side side);
void RadarRecheck(Game& game, Side side);
// The base strike on the 3 x 3 area with this corner.
void StrikeArea(Game& game, Side side, Square corner);
// The fire zone of a crashed plane around the square.
void PlaneCrash(Game& game, Side side, Square centre);
void FlashSquare(Game& game, Square square, Side side);
void PlaneAnimation(Game& game, Side side, Square square);
// The battle's pause of the given length (the frontend keeps the window alive).
void Wait(Game& game, double seconds);
// Both fields stop, the computer's field is shown unmasked, the result is recorded and shown.
void FinishGame(Game& game, Side winner);
// Everything FinishGame does except the final message, which the caller shows itself.
void StopBattle(Game& game, Side winner);

// A side's hits have their special effects unless its own cross is wounded (1..4 whole parts).
bool EffectsAllowed(const Game& game, Side shooter);
// Salvo shots of a side's next turn: one less than its cross's whole parts when 2, 3 or 4 are
// left, else 0.
int SalvoShots(const Game& game, Side side);
// A destroyed bomber takes the side's whole mines with it. Returns the list of the mines taken,
// "(А1, Д9)." or "отсутствуют.".
std::string DestroyMinesOf(Game& game, Side side);
// The log record of a plane crash; `destroyedAfterCrash` is LastDestroyedSquares as it stood
// right after the crash had been counted.
std::string CrashLogText(const Game& game, const std::string& destroyedAfterCrash);

}  // namespace marevold
