/*
 * Nudges a scroll view by a fixed step each frame while a button is held, so its speed follows the
 * frame rate.
 */
#include "game/ui/ScrollViewSystem.h"

#include "engine/core/GameObject.h"

void ScrollViewSystem::Awake() {
    if (!_scrollRect) _scrollRect = gameObject().GetComponent<engine::ScrollRect>();
}

void ScrollViewSystem::Update() {
    engine::ScrollRect* view = _scrollRect.get();
    if (!view) return;
    // Both may act in the same frame.
    if (up && up->isDown && view->verticalNormalizedPosition() <= 1)
        view->SetVerticalNormalizedPosition(view->verticalNormalizedPosition() + scrollSpeed);
    // Reads the position afresh: with both held at 0.5, it goes to 0.51 and back.
    if (down && down->isDown && view->verticalNormalizedPosition() >= 0)
        view->SetVerticalNormalizedPosition(view->verticalNormalizedPosition() - scrollSpeed);
}
