#pragma once
// Keeps the ball-following camera where it shows the ball: inside the stands, above the
// turf and clear of the players, turned at the ball but never so far up that the
// picture is only sky. It sits on the follow camera's object after its FollowCamera and
// corrects the pose that one chose this frame; the next frame follows on from the
// corrected place, so the camera slides along a limit rather than jumping about.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class FollowCameraBounds : public engine::Component {
public:
    float standsRadius = 67;                               // metres from the pitch's centre, across the ground
    float minHeight = 1.2f;                                // metres above the turf
    float playerClearance = 4;                             // metres from any player's body
    float playerHeight = 1.9f;                             // metres from a player's feet to the top of his head
    float ballClearance = 3;                               // metres from the ball, across the ground
    float maxLookUp = 15;                                  // degrees above the horizon the camera turns at most
    float frameMargin = 4;                                 // degrees the ball keeps from the picture's top edge
    std::vector<engine::Ref<engine::GameObject>> players;  // each standing on his own origin

    void LateUpdate() override;
    // Puts the camera within the limits now: after a cut, before it draws.
    void Apply();
    // The place nearest `wanted` within the limits, with the ball at `ball`. The
    // follow camera's own target is not a player to keep clear of.
    engine::Vec3 Limit(engine::Vec3 wanted, const engine::Vec3& ball, const engine::GameObject* target = nullptr) const;
    // The turn that looks from `from` at `ball`, raised no more than maxLookUp.
    engine::Quat Aim(const engine::Vec3& from, const engine::Vec3& ball) const;

private:
    float HalfFieldOfView() const;  // degrees, vertical, of the camera on this object
};
