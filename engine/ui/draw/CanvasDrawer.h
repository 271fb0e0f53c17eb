#pragma once
// Draws every active canvas of a world with ImGui's draw lists. Widgets keep all their
// state; this only looks at them. The player's pointer reaches them through
// engine/platform/PointerRouting.h.
#include <functional>
#include <memory>
#include <vector>

struct ImFont;

namespace engine {

class World;
struct DrawItem;
class DevanagariTextCache;
class SpriteTextureCache;

class CanvasDrawer {
public:
    // The loaded font closest to `pixels`, bold when asked and available; null for none.
    using FontLookup = std::function<ImFont*(float pixels, bool bold)>;

    explicit CanvasDrawer(FontLookup fonts);
    ~CanvasDrawer();

    // Font sizes (pixels) the ImGui layer loads for the interface's text.
    static std::vector<float> FontSizes();

    // Between ImGui's frame begin and end.
    void Draw(const World& world);

private:
    void DrawImage(const DrawItem& item);
    void DrawText(const DrawItem& item);

    FontLookup fonts_;
    std::unique_ptr<DevanagariTextCache> devanagari_;
    std::unique_ptr<SpriteTextureCache> sprites_;
};

}  // namespace engine
