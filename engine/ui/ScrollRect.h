#pragma once
// A scroll view: dragging (or the wheel) moves the content rectangle inside the
// viewport, kept from leaving it when clamped. normalizedPosition is (0, 0) at the
// bottom-left of the content and (1, 1) at its top-right.
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<UiRect> content;
    Ref<UiRect> viewport;  // this object's rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second
    float scrollSensitivity = 40;     // canvas units per wheel step
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(const Vec2& position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    Vec2 velocity() const { return velocity_; }  // canvas units per second
    void StopMovement() { velocity_ = Vec2(0); }
    bool dragging() const { return dragging_; }

    // Moves the content by this much (canvas units), clamped as set.
    void ScrollBy(const Vec2& delta);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void LateUpdate() override;

private:
    UiRect* View() const;
    // Content and viewport bounds in the viewport's rect() space.
    void Bounds(Rect& contentBounds, Rect& viewBounds) const;
    Vec2 ClampOffset(const Vec2& delta) const;  // how far the content may move by delta
    void MoveContent(const Vec2& delta);

    Vec2 velocity_{0};
    Vec2 lastDragLocal_{0};
    bool dragging_ = false;
};

}  // namespace engine
