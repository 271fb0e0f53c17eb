#pragma once
// A push button: onClick fires when a press is released over it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // What a click does: fires onClick if the button is active and interactable.
    // Returns whether it fired. Bots and tests press buttons with this.
    bool Click();

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
