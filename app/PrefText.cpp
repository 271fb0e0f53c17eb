/*
 * Turns raw bytes into valid UTF-8 text and back without loss. Valid sequences, control characters
 * among them, pass through as they are, a backslash is doubled, and other bytes become a
 * backslash, an x and two hex digits. Doubling the backslash is what keeps text that merely looks
 * like an escape apart from a real one.
 */
#include "app/PrefText.h"

#include <cstdio>

namespace app {
namespace {

// Bytes in the valid UTF-8 sequence that starts at `i`, or 0 when none does (a stray
// continuation byte, an overlong form, a surrogate, past U+10FFFF, cut short).
size_t Utf8SequenceAt(std::string_view s, size_t i) {
    // Plain char may be signed, and a byte such as 0xC2 would then compare as negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // The narrowed ranges refuse E0 9F (overlong), ED A0 (the surrogate U+D800) and F4 90
        // (U+110000).
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first so that a sequence cut short is not read past its end.
    if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EscapePrefText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\\') {
            out += "\\\\";
            ++i;
        } else if (const size_t n = Utf8SequenceAt(bytes, i)) {
            out.append(bytes.substr(i, n));
            i += n;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(bytes[i]));
            out += escaped;
            // Moves on by one byte only, so E2 41 gives an escaped e2 and then a plain A.
            ++i;
        }
    }
    return out;
}

std::string UnescapePrefText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            // The digits c3 give 12 * 16 + 3 = 195.
            out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            // A lone or incomplete escape is kept as written.
            out += text[i];
        }
    }
    return out;
}

}  // namespace app
