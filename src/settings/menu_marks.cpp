/*
 * Maps the level and pause settings in force to the submenu item that carries the check mark, or
 * to none when no item stands for the value.
 */
#include "settings/menu_marks.h"

#include <array>
#include <cmath>

namespace marevold {

std::optional<int> MarkedLevelItem(std::uint8_t intelligenceLevel) {
    if (intelligenceLevel >= 1 && intelligenceLevel <= 3) return intelligenceLevel;
    return std::nullopt;
}

std::optional<int> MarkedPauseItem(double pauseLength) {
    // The whole seconds of items 2..5.
    constexpr std::array<double, 4> kWholeSeconds = {1.0, 2.0, 3.0, 5.0};
    if (pauseLength == 0.0) return 0;
    // Truncation towards zero: 1.7 gives 1 and item 3, while 4.2 gives 4, which no item holds, so
    // nothing is marked.
    const double whole = std::trunc(pauseLength);
    if (whole == 0.0) return 1;
    for (std::size_t i = 0; i < kWholeSeconds.size(); ++i) {
        if (whole == kWholeSeconds[i]) return static_cast<int>(i) + 2;
    }
    return std::nullopt;
}

}  // namespace marevold
