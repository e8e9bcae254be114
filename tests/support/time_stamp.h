// The shape of the game log's time stamp: "[" + date + " || " + time + "] >> ", where the date
// and the time follow the system's formats and so are only known to hold a digit each.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace marevold::testing {

inline bool IsTimeStampPart(std::string_view part) {
    const bool clean = std::none_of(part.begin(), part.end(),
                                    [](char c) { return c == ']' || c == '\r' || c == '\n'; });
    const bool digit = std::any_of(part.begin(), part.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    return clean && digit;
}

inline bool IsTimeStamp(std::string_view text) {
    constexpr std::string_view kOpen = "[", kMiddle = " || ", kClose = "] >> ";
    if (text.size() < kOpen.size() + kMiddle.size() + kClose.size()) return false;
    if (!text.starts_with(kOpen) || !text.ends_with(kClose)) return false;
    const std::string_view inner = text.substr(1, text.size() - 1 - kClose.size());
    const size_t middle = inner.find(kMiddle);
    if (middle == std::string_view::npos) return false;
    return IsTimeStampPart(inner.substr(0, middle)) &&
           IsTimeStampPart(inner.substr(middle + kMiddle.size()));
}

// A log line: a time stamp followed by exactly `text`.
inline bool IsStampedLine(std::string_view line, std::string_view text) {
    if (!line.ends_with(text)) return false;
    return IsTimeStamp(line.substr(0, line.size() - text.size()));
}

}  // namespace marevold::testing
