#pragma once
// Routes pointer presses, drags and releases, wheel steps and typed text to the
// interface widgets of a world.
//
// The platform (or a test, or a bot) feeds it screen points (pixels, origin
// bottom-left, y up: Screen::FromWindow converts window pixels). A press goes to
// the topmost graphic under the pointer that is a raycast target (later sibling,
// deeper child, higher canvas sortingOrder is on top); from there the event climbs
// the parents to the first object that handles it. A graphic with no handler still
// takes the press, so a popup's panel shields what lies behind it.
//
// Release goes to the object that got the press; a click only if the release is
// over that same object. Drags go to the object that got them, even once outside it.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/Key.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

class UiEventSystem : public Subsystem {
public:
    explicit UiEventSystem(World& world) : world_(world) {}

    // Pixels the pointer must move before a drag starts (unless the drag handler opts out).
    float dragThreshold = 10;

    void PointerDown(int pointerId, const Vec2& screenPoint);
    void PointerMove(int pointerId, const Vec2& screenPoint);
    void PointerUp(int pointerId, const Vec2& screenPoint);
    // The pointer went away (touch cancelled, window lost focus): release without a click.
    void PointerCancel(int pointerId);
    // Wheel steps at a screen point, y up-positive.
    void Scroll(const Vec2& screenPoint, const Vec2& delta);
    // Sent to the selected object (an InputField).
    void TextInput(std::string_view utf8);
    void KeyDown(Key key);

    // Press and release at one point.
    void Tap(const Vec2& screenPoint, int pointerId = kMousePointerId);
    // Press at `from`, move to `to` in `steps` equal moves, release there.
    void Drag(const Vec2& from, const Vec2& to, int steps = 8, int pointerId = kMousePointerId);

    // The topmost raycast-target graphic under the point, or null.
    Graphic* Raycast(const Vec2& screenPoint) const;
    // Every raycast-target graphic under the point, topmost first.
    std::vector<Graphic*> RaycastAll(const Vec2& screenPoint) const;
    bool IsPointerOverUi(const Vec2& screenPoint) const { return Raycast(screenPoint) != nullptr; }
    // Over the interface where any pressed (or hovering) pointer is now.
    bool IsPointerOverUi() const;

    GameObject* selected() const { return selected_.get(); }
    void SetSelected(GameObject* object);

    // The state of a pointer that has been seen, or null.
    const PointerEventData* pointer(int pointerId) const;
    bool IsPointerPressed(int pointerId) const;

private:
    void UpdateHover(PointerEventData& data, GameObject* hit);
    void Release(PointerEventData& data, bool allowClick);

    World& world_;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
