#pragma once
// On a fielder's model: the events of his pick-up clip. "Picked" swaps the loose
// ball for the one in his hand; "Pick" lets go of it and scores the shot.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class FielderAnimationManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> ballInHand;  // shown while he holds the ball

    FielderAnimationManager();

    void Pick();
    void Picked();
};
