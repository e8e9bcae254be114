// Reading the values typed after an option or a command: whole numbers within bounds and the
// on/off switches. Anything else, including signs, spaces or trailing text, is refused.
#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace marevold {

// The whole text as a number from `low` to `high`; nothing when it is not one.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text,
                                  Number low = std::numeric_limits<Number>::lowest(),
                                  Number high = std::numeric_limits<Number>::max()) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

// "on" or "off".
inline std::optional<bool> ParseSwitch(std::string_view text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

}  // namespace marevold
