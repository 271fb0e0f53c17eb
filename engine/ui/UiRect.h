#pragma once
// The layout rectangle of an interface object: anchors in the parent's rectangle,
// a pivot, a size and an offset, in canvas units (the canvas's reference pixels).
//
// The object's Transform carries the result: its local position is kept equal to
// where the anchors and anchoredPosition put the pivot, so world positions of
// interface objects are screen points (pixels, origin bottom-left, y up). The
// transform's local scale and its rotation about z are honoured. Moving the
// transform directly (a tween, game code) is picked up as a new anchoredPosition
// the next time the rectangle is read.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class UiRect : public Component {
public:
    // --- layout, in canvas units ---
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(const Vec2& v);
    void SetAnchorMax(const Vec2& v);
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& v);
    void SetSizeDelta(const Vec2& v);
    void SetAnchoredPosition(const Vec2& v);
    // Fills the parent, with these insets (left/bottom, right/top) in canvas units.
    void Stretch(const Vec2& insetMin = Vec2(0), const Vec2& insetMax = Vec2(0));
    // Sets the size along x (0) or y (1) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in its own space: the pivot is the origin (canvas units).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // --- screen space (pixels, origin bottom-left, y up) ---
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    std::array<Vec2, 4> ScreenCorners() const;
    // Axis-aligned bounds of the corners.
    Rect ScreenRect() const;
    // Exact also for rotated or scaled rectangles.
    bool Contains(const Vec2& screenPoint) const;
    // Screen point of the pivot.
    Vec3 WorldPosition() const;
    void SetWorldPosition(const Vec3& screenPoint);
    // Screen point <-> point in rect() space.
    Vec2 ScreenToLocal(const Vec2& screenPoint) const;
    Vec2 LocalToScreen(const Vec2& localPoint) const;
    // Canvas units to pixels here: the canvas scale times the local scales on the way.
    float pixelScale() const;

    // Drawing and hit tests of the children stop at this rectangle (scroll views).
    bool clipChildren = false;

    UiRect* parentRect() const;
    Canvas* canvas() const;      // nearest enclosing canvas (on this object or above)
    Canvas* rootCanvas() const;  // the outermost one

    // Brings the transform in line with the layout (and the parents first). Reading
    // any of the values above does this; the drawer calls it once per frame from the top.
    void Refresh() const;

private:
    friend class Canvas;
    // The canvas and rectangle this one lays out against, found again when the world's
    // structure changes (looking them up every time is most of the cost of a layout).
    struct Links {
        uint64_t version = ~0ull;
        Canvas* rootCanvasHere = nullptr;
        UiRect* parentRect = nullptr;
        Canvas* rootCanvasOnParent = nullptr;
    };
    const Links& Linked() const;
    Vec2 ParentSize() const;
    Vec2 AnchorReference() const;  // where the anchors put the pivot, in the parent's rect() space
    void Sync() const;
    void Write() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{0};
    mutable Vec2 written_{0};  // the local position last written to the transform
    mutable bool synced_ = false;
    mutable Links links_;
};

// Unity-style helpers the game's joysticks use. With a screen-space canvas the
// world position of an interface object already is its screen point.
bool RectangleContainsScreenPoint(const UiRect& rect, const Vec2& screenPoint);
// The screen point in the rectangle's rect() space; false if it cannot be mapped
// (a rectangle scaled to nothing).
bool ScreenPointToLocalPointInRectangle(const UiRect& rect, const Vec2& screenPoint, Vec2& localPoint);
Vec2 WorldToScreenPoint(const Vec3& worldPosition);

}  // namespace engine
