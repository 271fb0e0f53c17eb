#include "engine/ui/Text.h"

namespace engine {

bool Text::ContainsDevanagari(std::string_view s) {
    // U+0900..U+097F are the three-byte sequences E0 A4 xx and E0 A5 xx.
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xE0) {
            const auto next = static_cast<unsigned char>(s[i + 1]);
            if (next == 0xA4 || next == 0xA5) return true;
        }
    return false;
}

TextScript Text::ResolvedScript() const {
    if (script != TextScript::Auto) return script;
    return ContainsDevanagari(text) ? TextScript::Devanagari : TextScript::Latin;
}

}  // namespace engine
