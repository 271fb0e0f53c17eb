#pragma once
// The batsman's animation driver: starts the swing and relays its strike event.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerAnimationManager : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // the batsman's ("Blend" float, "Batting" flag)

    PlayerAnimationManager();

    // Starts the swing with the strength band of the shot (0.2 .. 1).
    void PlayerAnimations(float blendVal);
    // The swing's strike event.
    void PlayShot();
    // Back to the stance.
    void Reset();
};
