/*
 * Turns a tree of interface objects into a flat, back-to-front list of draw items in window
 * pixels. A root canvas is refreshed first, which scales its transform so that positions below it
 * are screen points. Collect then walks the tree depth first, handing sorting order and clip down
 * to the children, and Sorted orders the result. Layout has to precede collection, because each
 * item copies its rect's screen corners at that moment.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    const Vec2 screen = screenSize();
    const float ref_w = referenceResolution.x > 0 ? referenceResolution.x : 1;
    const float ref_h = referenceResolution.y > 0 ? referenceResolution.y : 1;
    const float byWidth = std::log2(screen.x / ref_w);
    const float byHeight = std::log2(screen.y / ref_h);
    const float match = Clamp01(matchWidthOrHeight);
    // Blending logarithms lets opposite ratios cancel: a 2560x360 screen against 1280x720 gives 1
    // and -1, so a match of 0.5 yields a scale of 1.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vec2 Canvas::screenSize() const { return Screen::size(); }

Vec2 Canvas::size() const { return screenSize() / rootCanvas()->scaleFactor(); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

// Overwrites found all the way up, so the outermost canvas wins, not the nearest; a root returns
// itself.
Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

// Without overrideSorting a nested canvas asks the nearest canvas above, which recurses until one
// overrides or is the root.
int Canvas::effectiveSortingOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c->effectiveSortingOrder();
    return sortingOrder;
}

Vec2 Canvas::ScreenToCanvas(const Vec2& screenPoint) const { return screenPoint / scaleFactor(); }
Vec2 Canvas::CanvasToScreen(const Vec2& canvasPoint) const { return canvasPoint * scaleFactor(); }

void Canvas::Refresh() const {
    if (!isRootCanvas()) {
        if (UiRect* r = gameObject().GetComponent<UiRect>()) r->Refresh();
        return;
    }
    const float s = scaleFactor();
    const Vec2 screen = screenSize();
    Transform& t = transform();
    const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3(1);
    // Local scale is multiplied by the parent's, so that is divided out: a factor of 2 under a
    // parent scaled by 4 is stored as 0.5.
    t.SetLocalScale(Vec3(s) / parentScale);
    t.SetRotation(kIdentity);
    t.SetPosition(Vec3(screen * 0.5f, 0));
    if (UiRect* r = gameObject().GetComponent<UiRect>()) {
        r->anchorMin_ = r->anchorMax_ = Vec2(0);
        r->pivot_ = Vec2(0.5f);
        // In canvas units, since the transform scales it back up: 1920 pixels at a factor of 1.5
        // is 1280 units.
        r->sizeDelta_ = screen / s;
        r->anchoredPosition_ = screen * 0.5f;
        r->written_ = Vec2(t.localPosition());
        r->synced_ = true;
    }
}

namespace {

struct Collected {
    DrawItem item;
    size_t sequence;
};

void Collect(const GameObject& object, int depth, int order, bool clipped, Rect clip,
             std::vector<Collected>& out) {
    if (!object.activeInHierarchy() || object.pendingDestroy()) return;
    // At depth 0 the caller has already supplied the order and checked that the canvas is enabled.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && depth > 0) {
        // Drops the whole subtree, not just this canvas's own graphics.
        if (!nested->enabled()) return;
        order = nested->effectiveSortingOrder();
    }
    // Without a UiRect the object's own graphics are skipped, but its children are still visited.
    const UiRect* rect = object.GetComponent<UiRect>();
    if (rect) {
        for (const Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            DrawItem d;
            d.graphic = g;
            const auto sc = rect->ScreenCorners();  // bottom-left, top-left, top-right, bottom-right
            d.corners = {Screen::ToWindow(sc[1]), Screen::ToWindow(sc[2]), Screen::ToWindow(sc[3]),
                         Screen::ToWindow(sc[0])};
            Vec2 lo = d.corners[0], hi = d.corners[0];
            for (const Vec2& p : d.corners) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            d.windowRect = Rect::MinMax(lo, hi);
            // Measured before the flip to window pixels, where y runs down, so positive angles
            // stay counter-clockwise.
            const Vec2 xAxis = sc[3] - sc[0];
            d.rotationDegrees = glm::degrees(std::atan2(xAxis.y, xAxis.x));
            d.pixelScale = rect->pixelScale();
            d.color = g->DrawColor();
            d.clipped = clipped;
            d.clipWindowRect = clip;
            d.depth = depth;
            d.sortingOrder = order;
            out.push_back({d, out.size()});
        }
        // Runs after this object's own graphics are recorded, so it clips descendants but not
        // itself. Both values are by-value parameters, so siblings are unaffected.
        if (rect->clipChildren) {
            const Rect sr = rect->ScreenRect();
            const Vec2 a = Screen::ToWindow(sr.min()), b = Screen::ToWindow(sr.max());
            // The y flip swaps which point is higher, so the minimum and maximum are taken again.
            const Rect mine = Rect::MinMax(glm::min(a, b), glm::max(a, b));
            // The first clipper replaces the default rect, which holds no real area yet; later
            // ones can only narrow it.
            clip = clipped ? clip.Intersect(mine) : mine;
            clipped = true;
        }
    }
    for (const Transform* child : object.transform().children())
        Collect(child->gameObject(), depth + 1, order, clipped, clip, out);
}

std::vector<DrawItem> Sorted(std::vector<Collected>& all) {
    // Stability matters: items of equal order keep their tree order, so children draw over their
    // parents and later siblings over earlier ones.
    std::stable_sort(all.begin(), all.end(),
                     [](const Collected& a, const Collected& b) { return a.item.sortingOrder < b.item.sortingOrder; });
    std::vector<DrawItem> out;
    out.reserve(all.size());
    for (const Collected& c : all) out.push_back(c.item);
    return out;
}

}  // namespace

std::vector<DrawItem> Canvas::CollectDrawList() const {
    std::vector<Collected> all;
    if (isActiveAndEnabled()) {
        Refresh();
        Collect(gameObject(), 0, effectiveSortingOrder(), false, Rect(), all);
    }
    return Sorted(all);
}

std::vector<Canvas*> Canvas::RootCanvases(const World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->isRootCanvas() && c->enabled()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<DrawItem> Canvas::CollectDrawList(const World& world) {
    std::vector<Collected> all;
    for (Canvas* c : RootCanvases(world)) {
        c->Refresh();
        Collect(c->gameObject(), 0, c->sortingOrder, false, Rect(), all);
    }
    return Sorted(all);
}

}  // namespace engine
