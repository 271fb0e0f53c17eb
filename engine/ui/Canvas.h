#pragma once
// The root of an interface: maps canvas units (a reference resolution such as
// 1280x720) to the window, and orders what is drawn and hit.
//
// A root canvas's object should also carry a UiRect; the canvas keeps it covering
// the window (anchored at the screen centre, sized screen / scaleFactor) and scales
// its transform by scaleFactor, so every child's world position is a screen point.
// A canvas inside another canvas only sorts: with overrideSorting its subtree is
// drawn and hit in the order of its own sortingOrder.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawItem.h"

namespace engine {

class World;
class UiRect;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    // 0 keeps the width at the reference size, 1 the height; between, a blend (in log space).
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1;  // ConstantPixelSize only
    int sortingOrder = 0;           // higher is drawn later and hit first
    bool overrideSorting = false;   // nested canvases only

    // Pixels per canvas unit.
    float scaleFactor() const;
    Vec2 screenSize() const;
    // Size of the root canvas in canvas units (screen size / scaleFactor).
    Vec2 size() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sortingOrder that applies to this canvas's widgets.
    int effectiveSortingOrder() const;

    // Screen points <-> canvas units, both with the origin at the bottom-left.
    Vec2 ScreenToCanvas(const Vec2& screenPoint) const;
    Vec2 CanvasToScreen(const Vec2& canvasPoint) const;

    // Lays out a root canvas for the current screen size.
    void Refresh() const;

    // What to draw under this root canvas, back to front: active, enabled graphics
    // of this canvas (nested canvases included, in their sorting order).
    std::vector<DrawItem> CollectDrawList() const;

    // Every active root canvas of the world, back to front (by sortingOrder, then
    // creation order), and everything they draw.
    static std::vector<Canvas*> RootCanvases(const World& world);
    static std::vector<DrawItem> CollectDrawList(const World& world);
};

}  // namespace engine
