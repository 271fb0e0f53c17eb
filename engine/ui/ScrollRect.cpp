/*
 * Slides a content rectangle under a viewport. Drags, wheel steps and leftover speed all go
 * through ScrollBy, which drops locked axes, corrects the step with ClampOffset, applies it with
 * MoveContent and reports the new position. SetNormalizedPosition computes its own step and calls
 * MoveContent directly. Both measure with Bounds in the viewport's local space. OnBeginDrag has to
 * precede OnDrag, and LateUpdate carries on with the speed once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Can return null when neither rectangle exists, so callers test it before they use Bounds, which
// does not.
UiRect* ScrollRect::View() const {
    if (UiRect* v = viewport.get()) return v;
    return gameObject().GetComponent<UiRect>();
}

void ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    UiRect* view = View();
    viewBounds = view->rect();
    Vec2 lo(0), hi(0);
    bool first = true;
    // Takes the box around all four transformed corners, so content that is scaled or rotated
    // against the viewport is still measured in the viewport's units.
    for (const Vec2& corner : content->ScreenCorners()) {
        const Vec2 p = view->ScreenToLocal(corner);
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    contentBounds = Rect::MinMax(lo, hi);
    // Content smaller than the view behaves as if it filled the view from its pivot side.
    const Vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds.size()[axis] - contentBounds.size()[axis];
        // For a view 100 high, content 60 high and pivot y 1, the excess of 40 all goes below: the
        // top edge stays and the sizes become equal, leaving nothing to scroll.
        if (excess > 0) {
            Vec2 min = contentBounds.min(), max = contentBounds.max();
            min[axis] -= excess * pivot[axis];
            max[axis] += excess * (1 - pivot[axis]);
            contentBounds = Rect::MinMax(min, max);
        }
    }
}

// Returns a correction to add to delta, not the allowed step itself. With the view at 0..100 and
// content at -50..100, a delta of 80 would put the content's lower edge at 30, so the result is
// -30 and the content moves 50.
Vec2 ScrollRect::ClampOffset(const Vec2& delta) const {
    Rect c, v;
    Bounds(c, v);
    Vec2 offset(0);
    const Vec2 min = c.min() + delta, max = c.max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        // Bounds makes the content at least as large as the view, so only one of its two edges can
        // lie inside the view at a time.
        if (min[axis] > v.min()[axis])
            offset[axis] = v.min()[axis] - min[axis];
        else if (max[axis] < v.max()[axis])
            offset[axis] = v.max()[axis] - max[axis];
    }
    return offset;
}

void ScrollRect::MoveContent(const Vec2& delta) {
    if (delta == Vec2(0)) return;
    UiRect* c = content.get();
    // delta is in the viewport's units; the content moves in its parent's.
    float ratio = 1;
    // A viewport scale of 2 over a parent scale of 1 turns a delta of 10 into 20. Without a parent
    // or a positive scale the delta is used as it is.
    if (UiRect* parent = c->parentRect()) {
        const float ps = parent->pixelScale();
        if (ps > 0) ratio = View()->pixelScale() / ps;
    }
    c->SetAnchoredPosition(c->anchoredPosition() + delta * ratio);
}

void ScrollRect::ScrollBy(const Vec2& requested) {
    if (!content || !View()) return;
    Vec2 delta = requested;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (movementType == ScrollMovement::Clamped) delta += ClampOffset(delta);
    // Tested after clamping, so pushing against an edge neither moves the content nor raises an
    // event.
    if (std::abs(delta.x) < 1e-6f && std::abs(delta.y) < 1e-6f) return;
    MoveContent(delta);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content || !View()) return Vec2(0);
    Rect c, v;
    Bounds(c, v);
    Vec2 out(0);
    for (int axis = 0; axis < 2; ++axis) {
        // Content 300 high in a view of 100 hides 200; with its lower edge 50 below the view's,
        // the result is 50 / 200 = 0.25. An axis with nothing hidden reports 0.
        const float hidden = c.size()[axis] - v.size()[axis];
        if (hidden > 1e-4f) out[axis] = (v.min()[axis] - c.min()[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
    if (!content || !View()) return;
    Rect c, v;
    Bounds(c, v);
    Vec2 delta(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = c.size()[axis] - v.size()[axis];
        if (hidden <= 0) continue;
        // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50
        // below the view's. Locked axes are moved too, unlike in ScrollBy.
        const float wantedMin = v.min()[axis] - Clamp01(position[axis]) * hidden;
        delta[axis] = wantedMin - c.min()[axis];
    }
    const Vec2 before = normalizedPosition();
    MoveContent(delta);
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

// A press halts a glide at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!isActiveAndEnabled() || !View()) return;
    dragging_ = true;
    velocity_ = Vec2(0);
    // Start from the press, so the threshold's worth of movement is not lost.
    lastDragLocal_ = View()->ScreenToLocal(event.pressPosition);
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !View()) return;
    const Vec2 local = View()->ScreenToLocal(event.position);
    const Vec2 delta = local - lastDragLocal_;
    lastDragLocal_ = local;
    ScrollBy(delta);
    const float dt = world().clock().unscaledDeltaTime();
    // Averages the old speed with the newest, which softens uneven frames: from rest, 10 units in
    // 0.02 s is 500 per second and gives 250.
    if (dt > 0) velocity_ = glm::mix(velocity_, delta / dt, 0.5f);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& event) {
    Vec2 steps = event.scrollDelta;
    // Lets an ordinary wheel drive a horizontal-only view: one step down becomes steps.x = 1 and
    // moves the content left.
    if (horizontal && !vertical && steps.x == 0) steps.x = -steps.y;
    // Wheel up shows what is above: the content moves down.
    ScrollBy(Vec2(-steps.x, -steps.y) * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !inertia || !content) return;
    const float dt = world().clock().unscaledDeltaTime();
    // Decay alone never reaches zero, so a speed below 1 unit per second is cut off here.
    if (dt <= 0 || glm::length(velocity_) < 1) {
        velocity_ = Vec2(0);
        return;
    }
    // The power of dt makes the decay independent of frame rate: at 0.135, a speed of 1000 falls
    // to 135 after one second, however many frames that took.
    velocity_ *= std::pow(decelerationRate, dt);
    const Vec2 wanted = velocity_ * dt;
    const Vec2 before = content->anchoredPosition();
    ScrollBy(wanted);
    const Vec2 moved = content->anchoredPosition() - before;
    // Stop an axis that ran into the edge.
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(moved[axis]) + 1e-4f < std::abs(wanted[axis]) * 0.5f) velocity_[axis] = 0;
}

}  // namespace engine
