#pragma once
// On the throwing fielder's model: his throw shows the ball in his hand, then lets it
// go. Animation events carry no argument, so Throw(1) and Throw(0) are the events
// "Throw1" (the ball shows in his hand) and "Throw0" (released: the throw flies).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Animator_EventHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> ball;  // the ball held in hand

    Animator_EventHandler();

    void Throw(int val);
};
