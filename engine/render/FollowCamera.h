#pragma once
// Smoothly follows a target from behind and above; put it on the camera's object.
//
// "Behind" is along the target's horizontal direction of motion while it moves faster
// than `minFollowSpeed` (a struck ball is chased along its flight); when it slows down
// or stops the camera keeps the last heading. With followMotion off the heading is
// `fixedHeading` (world space, horizontal). Before the target has moved, the heading
// is the target's own forward (or fixedHeading when followMotion is off).
// Each frame the camera moves a fraction 1 - exp(-damping * dt) of the way to the
// point `followDistance` behind and `followHeight` above the target, turns its
// heading likewise with headingDamping, and looks at the target. Runs in LateUpdate,
// after the target has moved, on scaled game time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class FollowCamera : public Component {
public:
    Ref<GameObject> target;
    float followDistance = 10;  // metres behind the target
    float followHeight = 5;     // metres above the target
    float damping = 3;          // per second; 0 snaps every frame
    float headingDamping = 2;   // per second; 0 snaps
    bool followMotion = true;
    Vec3 fixedHeading = axis::Forward;
    float minFollowSpeed = 0.5f;  // m/s
    Vec3 lookOffset{0};           // aim this far from the target's origin (world space)

    // Jumps straight to the follow point (after a cut).
    void SnapToTarget();
    // The point the camera is heading for this frame.
    Vec3 DesiredPosition() const;
    Vec3 heading() const { return heading_; }

    void LateUpdate() override;

private:
    void Retarget();
    void Face(const Vec3& targetPosition);

    GameObject* tracked_ = nullptr;
    Vec3 lastTargetPosition_{0};
    Vec3 heading_ = axis::Forward;
};

}  // namespace engine
