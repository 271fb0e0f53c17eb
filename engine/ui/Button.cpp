/*
 * Pointer clicks and direct calls share one interactable check before onClick fires.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
