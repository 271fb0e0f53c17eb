#pragma once
// Base for on-screen joysticks and other drag pads written in game code: receives
// press, drag (from the first pixel, no drag threshold) and release, with screen
// points. Override the three handlers.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class JoystickBase : public Component,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IInitializePotentialDragHandler {
public:
    void OnPointerDown(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }

};

}  // namespace engine
