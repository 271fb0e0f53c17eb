#pragma once
// A press-and-hold scroll button: held while the pointer is down on it.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class ScrollButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool isDown = false;

    void OnPointerDown(engine::PointerEventData&) override { isDown = true; }
    void OnPointerUp(engine::PointerEventData&) override { isDown = false; }
};
