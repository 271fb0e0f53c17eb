#pragma once
// Draws every active canvas of a world with ImGui's draw lists, and hands the
// window's pointer presses, moves, releases, wheel steps and typed text to the
// world's UiEventSystem. Widgets keep all their state; this only looks at them.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Key.h"
#include "engine/platform/PointerEvent.h"
#include "engine/ui/DrawItem.h"

namespace engine {

class ImGuiLayer;
class World;
class DevanagariTextCache;
class SpriteTextureCache;

struct SceneBehind {
    bool hidden = false;  // nothing of it shows
    float shade = 1;      // how bright what shows is (1 as drawn)
};

class CanvasDrawer {
public:
    explicit CanvasDrawer(ImGuiLayer& imgui);
    ~CanvasDrawer();

    // Font sizes (pixels) the ImGui layer loads for the interface's text.
    static std::vector<float> FontSizes();

    // `events` in window pixels; `keyPresses` include auto-repeats (text editing).
    // Needs no window or ImGui: headless replays route through it too.
    static void Route(World& world, const std::vector<PointerEvent>& events, const std::vector<Key>& keyPresses);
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

    SceneBehind Prepare(const World& world, const Vec2& windowSize);

    ImGuiLayer& imgui_;
    std::vector<DrawItem> items_;
    size_t firstVisible_ = 0;
    size_t dimmer_ = 0;  // the veil folded into what is under it; items_.size() when none
    bool prepared_ = false;
    std::unique_ptr<DevanagariTextCache> devanagari_;
    std::unique_ptr<SpriteTextureCache> sprites_;
};

}  // namespace engine
