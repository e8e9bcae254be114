// The ocean/land pass and the dots pass over one side's field.
#pragma once

#include "core/game.h"

namespace marevold {

// Under separation every empty square within one square of a part is ocean and every other
// empty square land; without it every land code returns to its ocean code.
void RecomputeOceanLand(Game& game, Side side);

// With dots on: dots around destroyed parts and over a radar area known to be empty; with dots
// off every dot is taken away.
void DotsPass(Game& game, Side side);

}  // namespace marevold
