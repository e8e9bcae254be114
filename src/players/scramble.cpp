#include "players/scramble.h"

#include <array>

#include "core/text_codec.h"

namespace marevold {

namespace {

constexpr std::string_view kScrambleKey = "QDNT";
constexpr int kCounterWrap = 250;

// The key's character codes summed, then reduced to one digit by digit sums (at least once).
constexpr int KeyDigit() {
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

}  // namespace

std::string ScrambleText(std::string_view text) {
    constexpr int d = KeyDigit();
    const int keyLength = static_cast<int>(kScrambleKey.size());
    std::string out(text.size(), '\0');
    std::size_t i = 0;  // key position, 0-based
    int j = 1;
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (j > kCounterWrap) j = 1;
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
    std::string text = Utf8ToCp1251(plainUtf8);
    text.resize(width, '.');
    return ScrambleText(text);
}

std::string ReadStoredText(std::string_view stored, std::size_t width) {
    const std::string plain = ScrambleText(stored.substr(0, width));
    std::size_t length = 0;
    while (length < plain.size() && AllowedStoredChar(static_cast<unsigned char>(plain[length])))
        ++length;
    return Cp1251ToUtf8(std::string_view(plain).substr(0, length));
}

}  // namespace marevold
