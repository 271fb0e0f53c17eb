#pragma once
// On the wicket-keeper's model: his clips show and hide the ball in his gloves.
// Animation events carry no argument, so the two cases are the events
// "BallInHand1" (shows it) and "BallInHand0" (hides it).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Keeper_EventHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> ballInHand;

    Keeper_EventHandler();

    // Shows the keeper's ball when dec is not 0, hides it when 0.
    void BallInHand(int dec);
};
