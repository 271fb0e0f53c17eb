#pragma once
// Draws every active canvas of a world with ImGui's draw lists. Widgets keep all their
// state; this only looks at them. The player's pointer reaches them through
// engine/platform/PointerRouting.h.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawItem.h"

struct ImFont;

namespace engine {

class World;
class DevanagariTextCache;
class SpriteTextureCache;

struct SceneBehind {
    bool hidden = false;  // nothing of it shows
    float shade = 1;      // how bright what shows is (1 as drawn)
};

class CanvasDrawer {
public:
    // The loaded font closest to `pixels`, bold when asked and available; null for none.
    using FontLookup = std::function<ImFont*(float pixels, bool bold)>;
    // The face to draw the glyph `codepoint` with at `pixels`; null when no face has it.
    using GlyphLookup = std::function<ImFont*(float pixels, unsigned int codepoint)>;

    CanvasDrawer(FontLookup fonts, GlyphLookup glyphs);
    ~CanvasDrawer();

    // Font sizes (pixels) the ImGui layer loads for the interface's text.
    static std::vector<float> FontSizes();

    // Gathers what the canvases show this frame (window pixels `windowSize`) and says how the
    // 3D view behind them is seen: not at all when an opaque interface rectangle covers the
    // whole window (nothing under it is drawn either), darker under a black veil over the
    // whole window (the veil itself is not drawn: what is under it is drawn darker).
    SceneBehind PrepareFrame(const World& world, const Vec2& windowSize) {
        prepared_ = true;
        return Prepare(world, windowSize);
    }
    // Between ImGui's frame begin and end; draws what PrepareFrame gathered (gathers it itself
    // when not called).
    void Draw(const World& world);
    // Whether `item` alone hides everything under it in a window of `windowSize` pixels.
    static bool CoversWindow(const DrawItem& item, const Vec2& windowSize);
    // Whether `item` is a translucent black veil over the whole window.
    static bool DimsWindow(const DrawItem& item, const Vec2& windowSize);

private:
    void DrawImage(const DrawItem& item);
    void DrawText(const DrawItem& item);

    FontLookup fonts_;
    GlyphLookup glyphs_;
    SceneBehind Prepare(const World& world, const Vec2& windowSize);

    std::vector<DrawItem> items_;
    size_t firstVisible_ = 0;
    size_t dimmer_ = 0;  // the veil folded into what is under it; items_.size() when none
    bool prepared_ = false;
    std::unique_ptr<DevanagariTextCache> devanagari_;
    std::unique_ptr<SpriteTextureCache> sprites_;
};

}  // namespace engine
