#pragma once
// A fielder (or the keeper) as the player sees him: ready, running with his strides matched
// to his speed, and stooping to take the ball with his hand on it. What he does is the
// logic animator's on the same object ("Idle", "Run", "Pick"; the keeper's "Idle", "Take")
// and the chase's; this only shows it. A gather goes to the trace as
// {"ev":"gather","by":NAME,"hand_cm":D} at the moment his hand takes the ball.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/gameplay/FigurePose.h"

namespace engine {
class Animator;
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

class FielderFigure : public engine::Component {
public:
    engine::Ref<FigurePose> figure;
    engine::Ref<engine::Animator> logic;
    engine::Ref<engine::GameObject> ballInHand;  // shown by the logic's events; carried in the right hand
    std::string who;                             // the name the trace gives him
    bool keeper = false;
    float runSpeed = 5;  // metres a second he runs at

    // He has stopped the ball at `ball`: he takes it, his right hand on it.
    void Gather(engine::GameObject& ball);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Follow();
    void Reach(engine::SkinnedMeshRenderer& body);
    void ReachFor(engine::SkinnedMeshRenderer& body, const engine::Vec3& target, float weight);
    float StrideSpeed() const;
    float TakeTime(float secondsSinceGather) const;
    engine::Vec3 BallAt() const;
    engine::Vec3 HandAtTake(const engine::SkinnedMeshRenderer& body) const;

    engine::Ref<engine::GameObject> gathered_;
    engine::Vec3 gatheredAt_{0};
    double gatherStart_ = -1;
    bool traced_ = false;
    mutable float strideSpeed_ = -1;
    mutable const void* handAtTakeFor_ = nullptr;
    mutable engine::Vec3 handAtTake_{0};
};
