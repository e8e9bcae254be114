// The keyed character transform that hides names, passwords and rank titles in the users file
// and the author of a saved game, and the stored form of such a text field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace marevold {

// Widths of the stored text fields.
inline constexpr std::size_t kNameWidth = 20;
inline constexpr std::size_t kPasswordWidth = 10;
inline constexpr std::size_t kRankWidth = 40;

// The transform, byte by byte on Windows-1251 text; applied twice it gives the input back.
std::string ScrambleText(std::string_view text);

// The stored form of a plain (UTF-8) text in a field of `width` characters: Windows-1251,
// padded with "." to exactly `width` characters (a longer text is cut), then scrambled. The
// length byte that precedes it in a record is `width`.
std::string StoreText(std::string_view plainUtf8, std::size_t width);

// The plain text (UTF-8) of a stored field: at most `width` stored characters are taken,
// unscrambled, and cut before the first character outside the allowed set (space, "-",
// digits, Latin letters, Cyrillic letters), which also drops the filler dots.
std::string ReadStoredText(std::string_view stored, std::size_t width);

}  // namespace marevold
