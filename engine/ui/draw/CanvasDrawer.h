#pragma once
// Draws every active canvas of a world with ImGui's draw lists, and hands the
// window's pointer presses, moves, releases, wheel steps and typed text to the
// world's UiEventSystem. Widgets keep all their state; this only looks at them.
#include <memory>
#include <vector>

#include "engine/platform/Key.h"
#include "engine/platform/PointerEvent.h"

namespace engine {

class ImGuiLayer;
class World;
struct DrawItem;
class DevanagariTextCache;
class SpriteTextureCache;

class CanvasDrawer {
public:
    explicit CanvasDrawer(ImGuiLayer& imgui);
    ~CanvasDrawer();

    // Font sizes (pixels) the ImGui layer loads for the interface's text.
    static std::vector<float> FontSizes();

    // `events` in window pixels; `keyPresses` include auto-repeats (text editing).
    // Needs no window or ImGui: headless replays route through it too.
    static void Route(World& world, const std::vector<PointerEvent>& events, const std::vector<Key>& keyPresses);
    // Between ImGui's frame begin and end.
    void Draw(const World& world);

private:
    void DrawImage(const DrawItem& item);
    void DrawText(const DrawItem& item);

    ImGuiLayer& imgui_;
    std::unique_ptr<DevanagariTextCache> devanagari_;
    std::unique_ptr<SpriteTextureCache> sprites_;
};

}  // namespace engine
