// The colours that carry meaning stay apart for colour-blind players, and the text the
// game draws keeps a 4.5:1 contrast with what is behind it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ColorVision.h"
#include "engine/ui/Theme.h"
#include "game/records/GradePalette.h"

namespace {

using engine::Color;
namespace cv = engine::color_vision;
namespace theme = engine::theme;

// Names the kind of vision in failure messages. None leaves the switch and gets the text at the
// end, which also covers a value outside the enumeration.
const char* Vision(cv::Deficiency d) {
    switch (d) {
        case cv::Deficiency::Protanopia:
            return "protanopia";
        case cv::Deficiency::Deuteranopia:
            return "deuteranopia";
        case cv::Deficiency::Tritanopia:
            return "tritanopia";
        case cv::Deficiency::None:
            break;
    }
    return "full colour vision";
}

// The smallest DeltaE allowed between two colours that must be told apart, applied to each kind of
// vision on its own.
constexpr float kApart = 20;

// Only grades next to each other in the table are compared, so reordering it changes which pairs
// have to differ.
TEST(ColourSafety, NeighbouringGradesStayApartAndEachIsNamed) {
    for (size_t g = 0; g < kGradeLooks.size(); ++g) {
        EXPECT_NE(std::string(kGradeLooks[g].name), "") << g;
        // The last grade has no neighbour after it. Its name is still checked, but reading g + 1
        // would run past the end.
        if (g + 1 == kGradeLooks.size()) continue;
        for (cv::Deficiency d : cv::kAllVisions)
            EXPECT_GE(cv::DeltaE(Color::Hex(kGradeLooks[g].rgb), Color::Hex(kGradeLooks[g + 1].rgb), d), kApart)
                << kGradeLooks[g].name << " / " << kGradeLooks[g + 1].name << ", " << Vision(d);
    }
    for (cv::Deficiency d : cv::kAllVisions)
        EXPECT_GE(cv::DeltaE(Color::Hex(kWinningZoneRgb), Color::Hex(kMissZoneRgb), d), kApart)
            << "the drill's zones, " << Vision(d);
}

// A text colour with the background it is measured against, and a label for the failure message.
struct Pair {
    const char* what;
    Color text;
    Color back;  // opaque: a see-through panel is composited over the worst picture first
};

// Contrast is measured against an opaque colour, so the panel is laid over both extremes and the
// harder result is returned. If both leave the same contrast, the one over black is used.
Color OverWorst(Color panel, Color text) {
    // Whichever of black and white behind the panel leaves the text less contrast.
    const Color overWhite = cv::Over(panel, Color::Hex(0xffffff)), overBlack = cv::Over(panel, Color::Hex(0x000000));
    return cv::Contrast(text, overWhite) < cv::Contrast(text, overBlack) ? overWhite : overBlack;
}

// Solid theme colours are compared directly. The banner at 0.92 alpha and the caption at 0.85 let
// some of the picture through, so they go through OverWorst first.
TEST(ColourSafety, TextKeepsItsContrastWithWhatIsBehindIt) {
    const Color white = Color::Hex(0xffffff);
    const Pair pairs[] = {
        {"text on a panel", theme::kText, theme::kPanel},
        {"text on a raised panel", theme::kText, theme::kPanelRaised},
        {"muted text on a panel", theme::kTextMuted, theme::kPanel},
        {"muted text on a raised panel", theme::kTextMuted, theme::kPanelRaised},
        {"gold on a panel", theme::kGold, theme::kPanel},
        {"a green button's label", theme::kText, theme::kButton},
        {"a blue button's label", theme::kText, theme::kInfo},
        {"a deep gold button's label", theme::kText, theme::kGoldDeep},
        {"a red button's label", theme::kText, theme::kDanger},
        {"dark text on gold", theme::kTextOnGold, theme::kGold},
        {"the grade banner", theme::kGold, OverWorst(theme::kPanel.WithAlpha(0.92f), theme::kGold)},
        {"a caption", white, OverWorst(Color::Hex(0x101010, 0.85f), white)},
        {"the winning zone's TAP", theme::kText, Color::Hex(kWinningZoneRgb)},
        {"a zone's MISS", theme::kText, Color::Hex(kMissZoneRgb)},
    };
    // The limit is a ratio, and a pair at exactly 4.5 passes.
    for (const Pair& p : pairs) EXPECT_GE(cv::Contrast(p.text, p.back), 4.5f) << p.what;
}

}  // namespace
