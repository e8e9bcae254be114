// Lines in and out of the text front-end: bounded reading of commands, one event per output
// line, and safe echoing of whatever a user typed.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace marevold {

enum class LineStatus { Read, TooLong, End };

// Reads one line (LF or CR LF ended; the last line may lack its end). A line longer than
// maxBytes is skipped to its end and reported as TooLong, so no input can exhaust memory.
LineStatus ReadCommandLine(std::istream& in, std::string& line, std::size_t maxBytes);

// Line breaks inside a text become the two characters \n, so every event stays on one line.
std::string OneLine(std::string_view text);

// A piece of user input fit to be shown back: invalid UTF-8 and control characters become
// '?', and the text is cut after maxChars characters.
std::string EchoSafe(std::string_view text, std::size_t maxChars);

}  // namespace marevold
