// What the benchmarks share: the frontend that shows nothing, so that only the game's own work
// is timed.
#pragma once

#include "core/silent_frontend.h"

namespace marevold::bench {

using marevold::SilentFrontend;

}  // namespace marevold::bench
