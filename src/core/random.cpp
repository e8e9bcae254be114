#include "core/random.h"

#include <chrono>

namespace marevold {

int GameRandom::Random(int n) {
    if (n < 1) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    // Largest multiple of range that fits in 32 bits: draws at or above it are thrown away.
    const std::uint64_t span = std::uint64_t{1} << 32;
    const std::uint64_t limit = span - span % range;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(draw % range);
}

std::uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace marevold
