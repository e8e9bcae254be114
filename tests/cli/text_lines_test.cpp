// Reading commands and writing events: bounded lines, one event per line, safe echoes.
#include "cli/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace marevold {
namespace {

TEST(ReadCommandLine, SplitsLinesAndRefusesOverlongOnesWhole) {
    // One CRLF line, one 50-byte line over the 20-byte limit, a normal line, an empty line and a
    // last line with no newline.
    std::istringstream in("first\r\n" + std::string(50, 'x') + "\nsecond\n\nlast");
    std::string line;
    // The CR is dropped, and the overlong line comes back as TooLong with an empty text. Reading
    // then resumes at the next line, and the unterminated last line still reads before End.
    const std::pair<LineStatus, std::string> expected[] = {
        {LineStatus::Read, "first"}, {LineStatus::TooLong, ""},  {LineStatus::Read, "second"},
        {LineStatus::Read, ""},      {LineStatus::Read, "last"}, {LineStatus::End, ""},
    };
    int lineNo = 0;
    for (const auto& [status, text] : expected) {
        // Labels each failure with the 1-based position in the expected list.
        SCOPED_TRACE("line " + std::to_string(++lineNo));
        EXPECT_EQ(ReadCommandLine(in, line, 20), status);
        EXPECT_EQ(line, text);
    }
}

TEST(ReadCommandLine, KeepsBinaryBytesInsideALine) {
    // The explicit length 5 keeps the embedded NUL, which would otherwise end the literal early.
    std::istringstream in(
        std::string("a\0\xff"
                    "b\n",
                    5));
    std::string line;
    ASSERT_EQ(ReadCommandLine(in, line, 20), LineStatus::Read);
    EXPECT_EQ(line, std::string("a\0\xff"
                                "b",
                                4));
}

// A lone CR, a CRLF pair and a lone LF each become one two-character `\n`, so CRLF is not doubled.
TEST(OneLine, WritesEveryKindOfLineBreakAsBackslashN) {
    EXPECT_EQ(OneLine("Объекты:\rСуда:"), "Объекты:\\nСуда:");
    EXPECT_EQ(OneLine("a\r\nb\nc"), "a\\nb\\nc");
    EXPECT_EQ(OneLine("plain"), "plain");
}

TEST(EchoSafe, ShowsOnlyWellFormedPrintableText) {
    struct Case {
        std::string input;
        std::size_t maxChars;
        std::string expected;
    };
    // A bad sequence's bytes each become their own '?', as the two-byte overlong form and the
    // three-byte surrogate show. A well-formed C1 control becomes a single '?', and the limit
    // counts characters, so "абвгд" with 3 keeps six bytes and adds an ellipsis.
    const Case cases[] = {
        {"Б7", 10, "Б7"},
        {"\xd0", 10, "?"},            // a cut-off two-byte sequence
        {"\xc0\xaf", 10, "??"},       // an overlong form of '/'
        {"\xed\xa0\x80", 10, "???"},  // a surrogate
        {"a\x01\x7f"
         "b",
         10, "a??b"},           // control characters
        {"\xc2\x85", 10, "?"},  // a C1 control
        {"абвгд", 3, "абв…"},
        {std::string(3, '\0'), 10, "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(EchoSafe(c.input, c.maxChars), c.expected) << c.input;
}

}  // namespace
}  // namespace marevold
