#pragma once
// A text label. Sizes are in canvas units; the drawer multiplies by the pixel scale.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Theme.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };
// Which script shapes the text: Hindi needs Devanagari shaping.
enum class TextScript { Auto, Latin, Devanagari };

class Text : public Graphic {
public:
    GraphicKind kind() const override { return GraphicKind::Text; }

    std::string text;
    // Drawn instead of `text` while not empty: the passing value of a number counting up to
    // `text` (CountUp). Code reading the label still sees the final value.
    std::string shown;
    float fontSize = theme::kBodyFontSize;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;            // break lines at the rectangle's width
    bool bestFit = false;        // shrink (down to minFontSize) until it fits the rectangle
    float minFontSize = 10;
    float lineSpacing = 1;
    TextScript script = TextScript::Auto;

    bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic; }
    // Auto resolves to Devanagari when the text holds any Devanagari letter.
    TextScript ResolvedScript() const;
    static bool ContainsDevanagari(std::string_view utf8);
};

}  // namespace engine
