/*
 * Keeps one state record per pointer id and turns raw points into handler calls. PointerDown
 * hit-tests the point and fixes the press and drag targets, PointerMove works with those targets,
 * and Release sends the up, click and end-drag calls before clearing them. FindHandler decides
 * which object receives an event and Execute makes the calls. Handlers may destroy objects, move
 * the selection or cancel a pointer in mid-event, so targets are held as Ref and read again
 * between steps.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

template <class H>
bool Handles(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with an active handler of H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    // Starts at the object itself, so a press on a button's inner image climbs to the button, and
    // a nearer handler hides those further up.
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (Handles<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every active handler of H on the object; false if it has none (or is gone).
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
    if (!object || !object->activeInHierarchy() || object->pendingDestroy()) return false;
    // Targets are collected first and checked again before their call, since one handler may
    // destroy or disable the next, or change the component list being walked. The result tells
    // whether handlers were found, even if one of them went away before its turn.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    return !targets.empty();
}

// Lists the object and all its ancestors, innermost first; null gives an empty list.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}

}  // namespace

std::vector<Graphic*> UiEventSystem::RaycastAll(const Vec2& screenPoint) const {
    std::vector<Graphic*> hits;
    const std::vector<DrawItem> items = Canvas::CollectDrawList(world_);
    const Vec2 windowPoint = Screen::ToWindow(screenPoint);
    // Draw order runs from bottom to top, so walking it backwards puts the topmost graphic first,
    // which is the one Raycast picks. The clip rectangle is in window coordinates and the
    // graphic's own rectangle in screen coordinates, hence the two forms of the same point.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* g = const_cast<Graphic*>(it->graphic);
        if (!g->raycastTarget) continue;
        if (it->clipped && !it->clipWindowRect.Contains(windowPoint)) continue;
        const UiRect* rect = g->rectTransform();
        if (!rect || !rect->Contains(screenPoint)) continue;
        if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
        hits.push_back(g);
    }
    return hits;
}

Graphic* UiEventSystem::Raycast(const Vec2& screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool UiEventSystem::IsPointerOverUi() const {
    // A mouse hovers without a button held, so it counts whenever it has a record; other pointers
    // count only while pressed.
    for (const auto& [id, data] : pointers_)
        if ((data.pressed || id == kMousePointerId) && IsPointerOverUi(data.position)) return true;
    return false;
}

const PointerEventData* UiEventSystem::pointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool UiEventSystem::IsPointerPressed(int pointerId) const {
    const PointerEventData* d = pointer(pointerId);
    return d && d->pressed;
}

void UiEventSystem::SetSelected(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // Stored before the callbacks, so a handler that reads selected() sees the new object, and one
    // that selects the same object again returns at once.
    selected_ = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Compares the ancestor chains of the old and new hit so that shared parents get no event. Moving
// from button A to button B in panel P sends an exit to A and an enter to B, while P hears
// nothing. A null hit sends exits to the whole old chain.
void UiEventSystem::UpdateHover(PointerEventData& data, GameObject* hit) {
    if (data.pointerEnter.get() == hit) return;
    const std::vector<GameObject*> before = Chain(data.pointerEnter.get());
    const std::vector<GameObject*> after = Chain(hit);
    data.pointerEnter = hit;
    for (GameObject* o : before)
        if (std::find(after.begin(), after.end(), o) == after.end())
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (GameObject* o : after)
        if (std::find(before.begin(), before.end(), o) == before.end())
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void UiEventSystem::PointerDown(int pointerId, const Vec2& screenPoint) {
    PointerEventData& d = pointers_[pointerId];
    if (d.pressed) Release(d, false);  // a lost release: never leave a press hanging
    d.pointerId = pointerId;
    // Must be taken before position is overwritten on the next line.
    d.delta = screenPoint - d.position;
    d.position = d.pressPosition = screenPoint;
    d.pressed = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.eligibleForClick = true;
    d.scrollDelta = Vec2(0);

    Graphic* g = Raycast(screenPoint);
    GameObject* hit = g ? &g->gameObject() : nullptr;
    // The hover handlers run next and may destroy the hit object, so the later lookups go through
    // this reference and not the raw pointer.
    const Ref<GameObject> hitRef(hit);
    UpdateHover(d, hit);
    d.rawPointerPress = hit;

    // Pressing anything but a control (or nothing) clears the selection.
    GameObject* selectable = FindHandler<Selectable>(hitRef.get());
    // A control that is not interactable leaves nothing selected; the search does not go on to a
    // control further up.
    if (selectable && !selectable->GetComponent<Selectable>()->IsInteractable()) selectable = nullptr;
    SetSelected(selectable);

    GameObject* press = FindHandler<IPointerDownHandler>(hitRef.get());
    // An object that handles only clicks still has to be recorded as the press target, because
    // Release sends a click only to that target.
    if (!press) press = FindHandler<IPointerClickHandler>(hitRef.get());
    d.pointerPress = press;
    // Looked up separately from the press, so a button inside a scroll view has the button as
    // press target and the view as drag target.
    d.pointerDrag = FindHandler<IDragHandler>(hitRef.get());
    d.clickCount = 1;

    // Runs before the press is delivered and before any movement is measured, which lets the drag
    // target clear useDragThreshold in time.
    Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(),
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void UiEventSystem::PointerMove(int pointerId, const Vec2& screenPoint) {
    PointerEventData& d = pointers_[pointerId];
    d.pointerId = pointerId;
    d.delta = screenPoint - d.position;
    d.position = screenPoint;
    Graphic* g = Raycast(screenPoint);
    UpdateHover(d, g ? &g->gameObject() : nullptr);
    if (!d.pressed || !d.pointerDrag) return;

    // Distance is measured from the press position, so slow movement adds up. With a threshold of
    // 10, moves to 6 and then 12 pixels start the drag on the second one, and OnDrag follows in
    // the same call with a delta of 6, the last step only. Without the threshold the first move
    // starts it.
    if (!d.dragging && (!d.useDragThreshold || glm::length(screenPoint - d.pressPosition) >= dragThreshold)) {
        d.dragging = true;
        Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Something else took the drag (a scroll view under a button): the press is over.
        if (d.pointerPress.get() != d.pointerDrag.get()) {
            // The press target gets its up call now and is then forgotten, so Release will not
            // send it a second one. When one object takes both press and drag, this block is
            // skipped and a click stays possible after the drag.
            Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress.reset();
            d.rawPointerPress.reset();
        }
    }
    if (d.dragging) Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void UiEventSystem::PointerUp(int pointerId, const Vec2& screenPoint) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pressed) return;
    // A release at a new point counts as a move first, so hover and drag are up to date before the
    // targets are let go.
    if (it->second.position != screenPoint) PointerMove(pointerId, screenPoint);
    // Looked up again because handlers run by the move may have cancelled this pointer, which
    // would leave the iterator dangling.
    Release(pointers_[pointerId], true);
}

void UiEventSystem::PointerCancel(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    if (it->second.pressed) Release(it->second, false);
    // The mouse keeps its record and last position after a cancel; other pointers leave what they
    // hover and are forgotten.
    if (pointerId != kMousePointerId) {
        UpdateHover(it->second, nullptr);
        pointers_.erase(pointerId);
    }
}

void UiEventSystem::Release(PointerEventData& d, bool allowClick) {
    Graphic* g = allowClick ? Raycast(d.position) : nullptr;
    GameObject* over = g ? &g->gameObject() : nullptr;
    const Ref<GameObject> overRef(over);
    GameObject* press = d.pointerPress.get();
    // Cleared before the handlers run, so IsPointerPressed is already false inside OnPointerUp and
    // OnPointerClick.
    d.pressed = false;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The press target is compared again because OnPointerUp may have destroyed or replaced it.
    // Releasing over a child of the target counts as a click too, since the search climbs from
    // whatever lies under the pointer.
    if (allowClick && d.eligibleForClick && press && d.pointerPress.get() == press &&
        FindHandler<IPointerClickHandler>(overRef.get()) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
    // A lifted finger no longer hovers anything.
    if (d.pointerId != kMousePointerId) UpdateHover(d, nullptr);
}

void UiEventSystem::Scroll(const Vec2& screenPoint, const Vec2& delta) {
    // Handlers get a copy of the mouse state with the wheel's position and delta filled in, so the
    // stored pointer is left unchanged.
    PointerEventData e;
    if (const PointerEventData* mouse = pointer(kMousePointerId)) e = *mouse;
    e.position = screenPoint;
    e.scrollDelta = delta;
    Graphic* g = Raycast(screenPoint);
    GameObject* target = FindHandler<IScrollHandler>(g ? &g->gameObject() : nullptr);
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

void UiEventSystem::TextInput(std::string_view utf8) {
    // With nothing selected, or a selected object without a text handler, the input is dropped.
    Execute<ITextInputHandler>(selected_.get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void UiEventSystem::KeyDown(Key key) {
    Execute<ITextInputHandler>(selected_.get(), [&](ITextInputHandler& h) { h.OnKeyDown(key); });
}

void UiEventSystem::Tap(const Vec2& screenPoint, int pointerId) {
    PointerDown(pointerId, screenPoint);
    PointerUp(pointerId, screenPoint);
}

void UiEventSystem::Drag(const Vec2& from, const Vec2& to, int steps, int pointerId) {
    PointerDown(pointerId, from);
    // At least one step, which also avoids dividing by zero. From 0 to 100 in 4 steps the moves go
    // to 25, 50, 75 and 100, so the release adds no further move.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) PointerMove(pointerId, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(pointerId, to);
}

}  // namespace engine
