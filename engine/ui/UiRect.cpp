/*
 * Turns anchors, pivot, size and offset into a transform position, and maps points between the
 * screen and the rectangle. Refresh is the centre of it: it brings the parents up to date first,
 * then Sync takes in any direct move of the transform, then Write puts the computed position back.
 * The layout setters refresh before they change a field, so that such a move is measured against
 * the old layout, and then write. Screen queries refresh too before they read the transform's
 * matrix.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// A nested canvas gives null here, so layout below it goes by the parent's UiRect instead.
Canvas* RootCanvasOn(const GameObject& object) {
    Canvas* c = object.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

// The pointers found are reused until the world's structure version moves on; the initial ~0 makes
// the first call look them up.
const UiRect::Links& UiRect::Linked() const {
    const uint64_t version = world().structureVersion();
    if (links_.version == version) return links_;
    links_.rootCanvasHere = RootCanvasOn(gameObject());
    const Transform* p = transform().parent();
    links_.parentRect = p ? p->gameObject().GetComponent<UiRect>() : nullptr;
    links_.rootCanvasOnParent = p ? RootCanvasOn(p->gameObject()) : nullptr;
    links_.version = version;
    return links_;
}

UiRect* UiRect::parentRect() const { return Linked().parentRect; }

Canvas* UiRect::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

// Does not stop at the first canvas: each one found higher up replaces the last, which leaves the
// outermost.
Canvas* UiRect::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

// The root canvas is asked before the parent's own rectangle. Without either, or without a parent,
// anchors are fractions of the screen.
Vec2 UiRect::ParentSize() const {
    if (!transform().parent()) return Screen::size();
    const Links& links = Linked();
    if (Canvas* c = links.rootCanvasOnParent) return c->size();
    if (UiRect* r = links.parentRect) return r->rect().size();
    return Screen::size();
}

// Measured from the parent's pivot, which is the origin of local positions. With a parent 400 wide
// and pivot 0.5, anchors 0 to 1 and an own pivot of 0.25 give -200 + 100 = -100.
Vec2 UiRect::AnchorReference() const {
    const Vec2 parentSize = ParentSize();
    Vec2 parentPivot(0);
    if (transform().parent()) {
        const Links& links = Linked();
        if (links.rootCanvasOnParent)
            parentPivot = Vec2(0.5f);
        else if (UiRect* r = links.parentRect)
            parentPivot = r->pivot_;
    }
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return -parentPivot * parentSize + parentSize * anchor;
}

// A rectangle on the root canvas itself is placed by the canvas, so it neither syncs nor writes
// here.
void UiRect::Refresh() const {
    const Links& links = Linked();
    if (Canvas* c = links.rootCanvasHere) {
        c->Refresh();
        return;
    }
    if (transform().parent()) {
        if (UiRect* r = links.parentRect)
            r->Refresh();
        else if (Canvas* c = links.rootCanvasOnParent)
            c->Refresh();
    }
    Sync();
    Write();
}

// An exact comparison works because written_ holds the very value given to the transform. Before
// the first write there is nothing to compare with, so the layout wins over the transform's
// position.
void UiRect::Sync() const {
    const Vec3 lp = transform().localPosition();
    if (synced_ && Vec2(lp) != written_) anchoredPosition_ = Vec2(lp) - AnchorReference();
    synced_ = true;
}

// Only x and y belong to the layout; z is kept as it was.
void UiRect::Write() const {
    const Vec2 p = AnchorReference() + anchoredPosition_;
    transform().SetLocalPosition(Vec3(p, transform().localPosition().z));
    written_ = p;
    synced_ = true;
}

Vec2 UiRect::anchoredPosition() const {
    Refresh();
    return anchoredPosition_;
}

void UiRect::SetAnchorMin(const Vec2& v) { SetAnchors(v, anchorMax_); }
void UiRect::SetAnchorMax(const Vec2& v) { SetAnchors(anchorMin_, v); }

void UiRect::SetAnchors(const Vec2& min, const Vec2& max) {
    // Nothing to lay out again (a meter shown every frame at the same value); readers refresh.
    if (min == anchorMin_ && max == anchorMax_) return;
    Refresh();
    anchorMin_ = min;
    anchorMax_ = max;
    Write();
}

void UiRect::SetPivot(const Vec2& v) {
    Refresh();
    pivot_ = v;
    Write();
}

void UiRect::SetSizeDelta(const Vec2& v) {
    Refresh();
    sizeDelta_ = v;
    Write();
}

void UiRect::SetAnchoredPosition(const Vec2& v) {
    Refresh();
    anchoredPosition_ = v;
    Write();
}

void UiRect::Stretch(const Vec2& insetMin, const Vec2& insetMax) {
    Refresh();
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    // With a parent 200 wide, insets 10 and 30 and pivot 0.5, the size is 200 - 40 = 160 and the
    // offset 5 - 15 = -10. The left edge is then at -10 - 80 = -90, 10 inside the parent's -100.
    sizeDelta_ = -(insetMin + insetMax);
    // The pivot sits between the insets, so the rectangle starts insetMin from the lower-left.
    anchoredPosition_ = insetMin * (Vec2(1) - pivot_) - insetMax * pivot_;
    Write();
}

void UiRect::SetSizeWithCurrentAnchors(int axis, float size) {
    Refresh();
    const Vec2 parentSize = ParentSize();
    // Takes off what the anchors already span: for 300 in a parent 400 wide with anchors 0.25 to
    // 0.75, this is 300 - 200 = 100.
    sizeDelta_[axis] = size - parentSize[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    Write();
}

Rect UiRect::rect() const {
    const Vec2 size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Vec2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

void UiRect::GetWorldCorners(Vec3 corners[4]) const {
    Refresh();
    const Mat4 m = transform().localToWorldMatrix();
    const Rect r = rect();
    const Vec2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(m * glm::vec4(local[i], 0, 1));
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    Vec3 c[4];
    GetWorldCorners(c);
    return {Vec2(c[0]), Vec2(c[1]), Vec2(c[2]), Vec2(c[3])};
}

Rect UiRect::ScreenRect() const {
    const auto c = ScreenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

Vec3 UiRect::WorldPosition() const {
    Refresh();
    return transform().position();
}

void UiRect::SetWorldPosition(const Vec3& screenPoint) {
    // The parents must be in place first, as the screen point is converted to a local position
    // through them; Sync then stores it as the new offset.
    Refresh();
    transform().SetPosition(screenPoint);
    Sync();
}

float UiRect::pixelScale() const {
    Refresh();
    const Mat4 m = transform().localToWorldMatrix();
    // The length of the transformed x axis, which rotation does not change.
    return glm::length(Vec2(m[0]));
}

bool ScreenPointToLocalPointInRectangle(const UiRect& rect, const Vec2& screenPoint, Vec2& localPoint) {
    rect.Refresh();
    const Mat4 m = rect.transform().localToWorldMatrix();
    // Only the plane's own axes matter: a 2x2 inverse of the x/y part.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // Leaves localPoint untouched on failure, so ScreenToLocal returns its initial (0, 0), the
    // pivot.
    if (std::abs(det) < 1e-12f) return false;
    const Vec2 p = screenPoint - Vec2(m[3]);
    localPoint = Vec2((d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det);
    return true;
}

Vec2 UiRect::ScreenToLocal(const Vec2& screenPoint) const {
    Vec2 local(0);
    ScreenPointToLocalPointInRectangle(*this, screenPoint, local);
    return local;
}

Vec2 UiRect::LocalToScreen(const Vec2& localPoint) const {
    Refresh();
    return Vec2(transform().localToWorldMatrix() * glm::vec4(localPoint, 0, 1));
}

bool UiRect::Contains(const Vec2& screenPoint) const {
    Vec2 local;
    // The order matters: local has no value unless the mapping succeeded.
    return ScreenPointToLocalPointInRectangle(*this, screenPoint, local) && rect().Contains(local);
}

bool RectangleContainsScreenPoint(const UiRect& rect, const Vec2& screenPoint) { return rect.Contains(screenPoint); }

Vec2 WorldToScreenPoint(const Vec3& worldPosition) { return Vec2(worldPosition); }

}  // namespace engine
