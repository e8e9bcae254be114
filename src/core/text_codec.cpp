#include "core/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace marevold {

namespace {

constexpr char kReplacement = '?';

// One conversion direction of glibc's iconv, closed again when done.
class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input. Where iconv stops at a character it cannot take, `skip` says
    // how many input bytes that character spans; one '?' stands for it in the output.
    template <typename Skip>
    std::string Convert(std::string_view input, Skip skip) {
        std::string out;
        out.reserve(input.size() * 2 + 8);
        char buffer[256];
        std::size_t pos = 0;
        while (pos < input.size()) {
            char* in = const_cast<char*>(input.data() + pos);
            std::size_t inLeft = input.size() - pos;
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            pos = input.size() - inLeft;
            if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            // EILSEQ (a character without a form in the target, or a broken sequence) or EINVAL
            // (a sequence cut off at the end): replace it and go on after it.
            out.push_back(kReplacement);
            pos += skip(input.substr(pos));
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t handle_;
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The bytes of the UTF-8 character at the front of `text`: its whole length when the sequence
// is well formed, else 1, so that a broken byte costs one '?' and nothing after it is lost.
std::size_t Utf8CharLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2;
    else if ((lead & 0xF0) == 0xE0)
        length = 3;
    else if ((lead & 0xF8) == 0xF0)
        length = 4;
    if (length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 1;
    return length;
}

// Without iconv's tables only plain ASCII survives.
std::string AsciiOnly(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(text[i]);
            ++i;
        } else {
            out.push_back(kReplacement);
            i += Utf8CharLength(text.substr(i));
        }
    }
    return out;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
    Converter converter("CP1251", "UTF-8");
    if (!converter.Ok()) return AsciiOnly(utf8);
    return converter.Convert(utf8, Utf8CharLength);
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    Converter converter("UTF-8", "CP1251");
    if (!converter.Ok()) {
        std::string out(cp1251);
        for (char& ch : out)
            if (static_cast<unsigned char>(ch) >= 0x80) ch = kReplacement;
        return out;
    }
    // Every byte is one character in Windows-1251.
    return converter.Convert(cp1251, [](std::string_view) { return std::size_t{1}; });
}

}  // namespace marevold
