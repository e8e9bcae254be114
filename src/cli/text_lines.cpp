/*
 * Reads command lines and prepares text for output. ReadCommandLine pulls bytes straight from the
 * stream buffer under a length cap. OneLine folds line breaks into a visible \n. EchoSafe walks
 * user text with DecodeUtf8, copying valid printable characters and replacing the rest with '?'.
 */
#include "cli/text_lines.h"

#include <cstdint>

namespace marevold {

LineStatus ReadCommandLine(std::istream& in, std::string& line, std::size_t maxBytes) {
    line.clear();
    // Bytes are taken from the buffer directly, one at a time, so eofbit is the only stream flag
    // set here.
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return LineStatus::End;
    bool any = false;
    bool tooLong = false;
    for (;;) {
        const int ch = buffer->sbumpc();
        if (ch == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // End is returned only when the stream ends before any byte; a last line without its
            // LF is still Read.
            if (!any) return LineStatus::End;
            break;
        }
        any = true;
        if (ch == '\n') break;
        if (tooLong) continue;
        // Past the cap, the partial line is dropped and the rest is consumed up to the LF, so
        // memory stays within maxBytes. The CR of a CR LF ending counts toward the cap: with
        // maxBytes 4, "abcd\r\n" is TooLong.
        if (line.size() >= maxBytes) {
            tooLong = true;
            line.clear();
            continue;
        }
        line.push_back(static_cast<char>(ch));
    }
    if (tooLong) return LineStatus::TooLong;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return LineStatus::Read;
}

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            out += "\\n";
            // A CR LF pair gives a single \n, and a lone CR or LF gives one each.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

namespace {

// Length of the well-formed UTF-8 sequence at text[i] and its code point; 0 when ill-formed.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    // The lead byte fixes the length and the smallest code point that length may carry; anything
    // below it is an overlong form. For example, D0 96 gives 0x10, then (0x10 << 6) | 0x16 =
    // 0x416, which is at least 0x80, so the length is 2.
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3Fu);
    }
    // Also refuses UTF-16 surrogate values and anything above the Unicode range.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::string EchoSafe(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        // The ellipsis is added only when text remains after maxChars characters; with maxChars 0,
        // any non-empty text becomes the ellipsis alone.
        if (chars == maxChars) {
            out += "…";
            break;
        }
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(text, i, codePoint);
        // Covers C0 controls, DEL and C1 controls; for an ill-formed sequence, the length test
        // below decides first.
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
        if (length == 0 || control) {
            out.push_back('?');
            // An ill-formed byte is skipped alone, so a valid sequence right after it is still
            // copied. Each '?' counts as one character toward maxChars.
            i += length == 0 ? 1 : length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
        ++chars;
    }
    return out;
}

}  // namespace marevold
