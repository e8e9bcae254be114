// How the tests print the game's vocabulary in a failure: by the number the game uses for it.
#pragma once

#include <ostream>

#include "core/game_state.h"
#include "core/message_codes.h"
#include "core/waves.h"

namespace marevold {

inline void PrintTo(Msg code, std::ostream* out) {
    *out << "Msg " << static_cast<int>(code);
}
inline void PrintTo(Wave wave, std::ostream* out) {
    *out << "Wave " << WaveNumber(wave);
}
inline void PrintTo(Phase phase, std::ostream* out) {
    *out << "Phase " << static_cast<int>(phase);
}
inline void PrintTo(Side side, std::ostream* out) {
    *out << (side == Side::Player ? "Side::Player" : "Side::Computer");
}

}  // namespace marevold
