#pragma once
// Breaks a label into lines for one font size: at newlines, and at word boundaries
// where the text would run past the wrap width.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct ImFont;

namespace engine {

struct TextLayout {
    struct Line {
        std::string_view text;
        float width;
    };
    std::vector<Line> lines;
    float fontSize = 0;    // pixels
    float lineHeight = 0;  // pixels between baselines
    Vec2 size{0};          // the whole block

    // `wrapWidth` <= 0 keeps each paragraph on one line.
    static TextLayout Build(const ImFont& font, float fontSize, std::string_view text, float wrapWidth,
                            float lineSpacing);
    // Largest size from `fontSize` down to `minFontSize` (1 px steps) whose layout fits `box`.
    static TextLayout BestFit(const ImFont& font, float fontSize, float minFontSize, std::string_view text,
                              const Vec2& box, bool wrap, float lineSpacing);
};

}  // namespace engine
