/*
 * Scrambles and unscrambles fixed-width text fields. StoreText turns UTF-8 into Windows-1251, pads
 * the text with dots to the field width and scrambles it. ReadStoredText scrambles the bytes
 * again, which undoes the transform, keeps the prefix of allowed characters and converts it back
 * to UTF-8. One ScrambleText serves both directions because it is its own inverse.
 */
#include "players/scramble.h"

#include <array>
#include <optional>

#include "core/text_codec.h"

namespace marevold {

namespace {

constexpr std::string_view kScrambleKey = "QDNT";
// The position counter j runs 1..250 and then starts again at 1, while the key position cycles
// every four characters.
constexpr int kCounterWrap = 250;

// The key's character codes summed, then reduced to one digit by digit sums (at least once).
constexpr int KeyDigit() {
    // The digit sums repeat until one digit is left; for example, a sum of 389 gives 20, then 2.
    int sum = 0;
    for (const char c : kScrambleKey) sum += static_cast<unsigned char>(c);
    do {
        int digits = 0;
        for (; sum > 0; sum /= 10) digits += sum % 10;
        sum = digits;
    } while (sum > 9);
    return sum;
}

bool AllowedStoredChar(unsigned char c) {
    return c == ' ' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z') || c >= 192;
}

// The Cyrillic letters "А".."я" are the codes 192..255 in Windows-1251 and U+0410..U+044F in
// Unicode, in the same order: every text the users file can hold converts without iconv.
constexpr unsigned kCyrillicFirst = 0x410;

std::string AllowedToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (const char c : cp1251) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 128) {
            out.push_back(c);
            continue;
        }
        // Bytes above 127 are taken as 192..255, which the allowed set guarantees. Byte 192 gives
        // U+0410, encoded as 0xD0 0x90; byte 255 gives U+044F, encoded as 0xD1 0x8F.
        const unsigned code = kCyrillicFirst + (byte - 192u);
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

// Windows-1251 of a text made of ASCII and "А".."я" only; nothing for any other text.
std::optional<std::string> PlainToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 128) {
            out.push_back(utf8[i]);
            continue;
        }
        // Only two-byte sequences are accepted. A lead byte of a longer sequence, a lone
        // continuation byte or a sequence cut at the end gives nullopt.
        if ((byte & 0xE0) != 0xC0 || i + 1 >= utf8.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        const unsigned code = ((byte & 0x1Fu) << 6) | (next & 0x3Fu);
        if (code < kCyrillicFirst || code > kCyrillicFirst + 63) return std::nullopt;
        out.push_back(static_cast<char>(192 + (code - kCyrillicFirst)));
        ++i;
    }
    return out;
}

}  // namespace

std::string ScrambleText(std::string_view text) {
    constexpr int d = KeyDigit();
    const int keyLength = static_cast<int>(kScrambleKey.size());
    std::string out(text.size(), '\0');
    std::size_t i = 0;  // key position, 0-based
    int j = 1;
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (j > kCounterWrap) j = 1;
        // Let K be the key length plus the key byte plus j plus d. The output is then 255 - K - c
        // modulo 256. Applying it again at the same position gives 255 - K - (255 - K - c) = c.
        const int v = (keyLength + static_cast<unsigned char>(kScrambleKey[i]) + j + d +
                       static_cast<unsigned char>(text[n])) %
                      256;
        out[n] = static_cast<char>(255 - v);
        ++j;
        i = (i + 1) % kScrambleKey.size();
    }
    return out;
}

std::string StoreText(std::string_view plainUtf8, std::size_t width) {
    std::string text = PlainToCp1251(plainUtf8).value_or(std::string());
    // An empty result for a nonempty input means the text held other characters, so the general
    // codec is tried instead.
    if (text.empty() && !plainUtf8.empty()) text = Utf8ToCp1251(plainUtf8);
    // resize both pads with dots and cuts a longer text to the width. With one Windows-1251 byte
    // per character, the cut always falls between characters.
    text.resize(width, '.');
    return ScrambleText(text);
}

std::string ReadStoredText(std::string_view stored, std::size_t width) {
    const std::string plain = ScrambleText(stored.substr(0, width));
    std::size_t length = 0;
    while (length < plain.size() && AllowedStoredChar(static_cast<unsigned char>(plain[length])))
        ++length;
    return AllowedToUtf8(std::string_view(plain).substr(0, length));
}

}  // namespace marevold
