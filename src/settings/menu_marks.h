// Which items of the level and pause submenus carry the check mark for the settings in force.
// A value that no item stands for (a level of 0 or 4, a pause of 4 seconds, read from the
// settings file) marks none.
#pragma once

#include <cstdint>
#include <optional>

namespace marevold {

// "С&лабый" 1, "С&редний" 2, "С&ильный" 3.
std::optional<int> MarkedLevelItem(std::uint8_t intelligenceLevel);

// The pause item 0..5 ("&0  -  0 сек." .. "&5  -  5 сек."), chosen by the pause truncated
// towards zero: 0 exactly is item 0, anything else below one second item 1, then 1, 2, 3 and
// 5 seconds.
std::optional<int> MarkedPauseItem(double pauseLength);

}  // namespace marevold
