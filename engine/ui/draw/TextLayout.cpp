/*
 * Splits text at newlines, then wraps each paragraph to the width, measuring every line with the
 * font. Lines are views into the caller's text, which must outlive the layout. Best fit repeats
 * the whole build at smaller sizes.
 */
#include "engine/ui/draw/TextLayout.h"

#include <imgui.h>

#include <algorithm>

namespace engine {
namespace {

float Width(const ImFont& font, float size, std::string_view s) {
    return font.CalcTextSizeA(size, 1e9f, 0, s.data(), s.data() + s.size()).x;
}

// Steps over one UTF-8 character by skipping continuation bytes (10xxxxxx), so a forced break
// never splits one.
const char* NextCharacter(const char* p, const char* end) {
    ++p;
    while (p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++p;
    return p;
}

}  // namespace

TextLayout TextLayout::Build(const ImFont& font, float fontSize, std::string_view text, float wrapWidth,
                             float lineSpacing) {
    TextLayout out;
    out.fontSize = fontSize;
    out.lineHeight = fontSize * lineSpacing;
    const float scale = fontSize / font.FontSize;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        const char* paragraphEnd = std::find(p, end, '\n');
        if (wrapWidth <= 0 || p == paragraphEnd) {
            const std::string_view line(p, static_cast<size_t>(paragraphEnd - p));
            out.lines.push_back({line, Width(font, fontSize, line)});
        } else {
            while (p < paragraphEnd) {
                const char* brk = font.CalcWordWrapPositionA(scale, p, paragraphEnd, wrapWidth);
                // When not even one character fits, take one anyway, or the loop would never
                // advance.
                if (brk <= p) brk = NextCharacter(p, paragraphEnd);
                std::string_view line(p, static_cast<size_t>(brk - p));
                while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
                out.lines.push_back({line, Width(font, fontSize, line)});
                p = brk;
                while (p < paragraphEnd && *p == ' ') ++p;
            }
        }
        // Text ending in a newline goes round once more and gains an empty last line.
        if (paragraphEnd == end) break;
        p = paragraphEnd + 1;
    }
    float widest = 0;
    for (const Line& l : out.lines) widest = std::max(widest, l.width);
    const float n = static_cast<float>(out.lines.size());
    // The last line adds only its font size: three lines at size 20 with spacing 1.2 give 20 + 2 *
    // 24 = 68.
    out.size = {widest, n > 0 ? fontSize + (n - 1) * out.lineHeight : 0};
    return out;
}

TextLayout TextLayout::BestFit(const ImFont& font, float fontSize, float minFontSize, std::string_view text,
                               const Vec2& box, bool wrap, float lineSpacing) {
    float size = fontSize;
    while (true) {
        TextLayout layout = Build(font, size, text, wrap ? box.x : 0, lineSpacing);
        const bool fits = layout.size.x <= box.x + 0.5f && layout.size.y <= box.y + 0.5f;
        // The smallest size tried is returned even if it overflows: from 20 with a minimum of
        // 17.5, that is 18.
        if (fits || size - 1 < minFontSize) return layout;
        size -= 1;
    }
}

}  // namespace engine
