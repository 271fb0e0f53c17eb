/*
 * Turns whatever was typed or stored as a name into one that can be drawn. Clean walks the bytes,
 * Decode validates one UTF-8 sequence at a time, and Stored runs the saved text through the same
 * path on each read.
 */
#include "game/core/PlayerName.h"

#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace {

// Length of the UTF-8 sequence starting at s[i] and its code point; 0 when invalid.
size_t Decode(std::string_view s, size_t i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 0xC3 is 110 in binary after the shift, so n is 2.
    // A stray continuation byte gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    cp = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) return 0;
        cp = (cp << 6) | (c & 0x3f);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the two-byte minimum 0x80, so they are refused.
    if (cp < kLeast[n] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) return 0;
    return n;
}

bool Control(char32_t cp) { return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

std::string PlayerName::Clean(std::string_view typed) {
    std::string name;
    int characters = 0;
    for (size_t i = 0; i < typed.size() && characters < kMaxCharacters;) {
        char32_t cp = 0;
        const size_t n = Decode(typed, i, cp);
        if (n == 0) {
            // Skips one byte only, so a valid character right after a broken sequence is still
            // found.
            ++i;
            continue;
        }
        if (!Control(cp)) {
            name.append(typed.substr(i, n));
            ++characters;
        }
        i += n;
    }
    return name.empty() ? kNoName : name;
}

std::string PlayerName::Stored() { return Clean(Constants::GetPrefString(PrefKeys::PlayerName)); }
