#pragma once
// Moves a scroll view up or down every frame while one of its scroll buttons is held.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollButton.h"

class ScrollViewSystem : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> _scrollRect;  // the scroll view on the same object
    engine::Ref<ScrollButton> up, down;
    float scrollSpeed = 0.01f;  // of the normalised position, each frame

    void Awake() override;
    void Update() override;
};
