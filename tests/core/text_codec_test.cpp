#include "core/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace marevold {
namespace {

const std::string kUpper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
const std::string kLower = "абвгдежзийклмнопрстуфхцчшщъыьэюя";

// The alphabet sits at 0xC0..0xFF in Windows-1251, with Ё and ё apart at 0xA8 and 0xB8.
TEST(TextCodec, RussianAlphabetRoundTrip) {
    std::string expected;
    for (int byte = 0xC0; byte <= 0xFF; ++byte) expected.push_back(static_cast<char>(byte));
    EXPECT_EQ(Utf8ToCp1251(kUpper + kLower), expected);
    EXPECT_EQ(Cp1251ToUtf8(expected), kUpper + kLower);

    EXPECT_EQ(Utf8ToCp1251("Ёё"), "\xA8\xB8");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8"), "Ёё");
    EXPECT_EQ(Utf8ToCp1251("Лог: \"B7\" (\r\n)"), "\xCB\xEE\xE3: \"B7\" (\r\n)");
    EXPECT_EQ(Utf8ToCp1251(""), "");
    EXPECT_EQ(Cp1251ToUtf8(""), "");
}

TEST(TextCodec, LongTextsConvertWhole) {
    std::string utf8;
    for (int i = 0; i < 300; ++i) utf8 += kUpper + " ";
    const std::string cp1251 = Utf8ToCp1251(utf8);
    EXPECT_EQ(cp1251.size(), 300u * 33u);
    EXPECT_EQ(Cp1251ToUtf8(cp1251), utf8);
}

TEST(TextCodec, CharactersWithoutAFormBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1251("A日B"), "A?B");
    EXPECT_EQ(Utf8ToCp1251("ü😀Я"), "??\xDF");
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a?z");  // the one byte Windows-1251 leaves undefined
}

TEST(TextCodec, BrokenUtf8CostsAQuestionMarkAndNothingElse) {
    EXPECT_EQ(Utf8ToCp1251("\xFF"
                           "abc"),
              "?abc");
    EXPECT_EQ(Utf8ToCp1251("a\x80"
                           "b"),
              "a?b");
    EXPECT_EQ(Utf8ToCp1251("Я\xD0"), "\xDF?");  // cut off at the end
    EXPECT_EQ(Utf8ToCp1251("\xD0"
                           "A"),
              "?A");  // lead byte without its continuation
    EXPECT_EQ(Utf8ToCp1251(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace marevold
