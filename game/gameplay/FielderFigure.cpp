#include "game/gameplay/FielderFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalClip.h"
#include "engine/anim/TwoBoneIk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/FigureReach.h"

namespace {

// The hand takes the ball this long after the chase stops it, before the next ball is
// got ready (the clip is retimed to fit).
constexpr float kTakeAfter = 0.2f;
// His wrist sits this far above the ball his hand is on; he squats at most this low.
const engine::Vec3 kPalm{0, 0.07f, 0};
constexpr float kMostDrop = 0.45f;
constexpr float kReachIn = 0.2f;  // seconds the hand takes to home in on the ball, and to leave it

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

const char* IdleClip(bool keeper) { return keeper ? "KeeperCrouch" : "FieldReady"; }
const char* TakeClip(bool keeper) { return keeper ? "KeeperGather" : "PickUp"; }

}  // namespace

void FielderFigure::Start() {
    if (FigurePose* f = figure.get())
        f->adjust = [self = engine::Ref<FielderFigure>(*this)](engine::SkinnedMeshRenderer& body) {
            if (FielderFigure* h = self.get()) h->Reach(body);
        };
}

// How fast the run clip's planted foot moves under him: the speed it was made for.
float FielderFigure::StrideSpeed() const {
    if (strideSpeed_ >= 0) return strideSpeed_;
    strideSpeed_ = 0;
    const FigurePose* f = figure.get();
    const engine::SkinnedMeshRenderer* body = f ? f->body.get() : nullptr;
    const engine::SkeletalClip* run = body && body->model() ? body->model()->FindClip("FieldRun") : nullptr;
    if (!run) return strideSpeed_;
    const engine::Skeleton& skeleton = body->model()->skeleton;
    for (const FootPlant& plant : f->Marks("FieldRun").plants) {
        const int foot = skeleton.Find(plant.left ? "Foot.L" : "Foot.R");
        if (foot < 0 || plant.to <= plant.from) continue;
        engine::SkeletonPose a(skeleton), b(skeleton);
        run->Sample(plant.from, a);
        a.Update(skeleton);
        run->Sample(plant.to, b);
        b.Update(skeleton);
        const engine::Vec3 d = b.ModelPosition(foot) - a.ModelPosition(foot);
        strideSpeed_ = std::hypot(d.x, d.z) / (plant.to - plant.from);
        break;
    }
    return strideSpeed_;
}

void FielderFigure::Gather(engine::GameObject& ball) {
    gathered_ = ball;
    gatheredAt_ = ball.transform().position();
    gatherStart_ = engine::Time::time();
    traced_ = false;
}

// Seconds into the take clip, `t` seconds after the gather: its gather mark at kTakeAfter.
float FielderFigure::TakeTime(float t) const {
    const float mark = figure ? figure->Marks(TakeClip(keeper)).gather : -1;
    if (mark <= 0) return t;
    return t <= kTakeAfter ? mark * t / kTakeAfter : mark + (t - kTakeAfter);
}

void FielderFigure::Follow() {
    FigurePose* f = figure.get();
    const engine::Animator* a = logic.get();
    if (!f || !a) return;
    const double now = engine::Time::time();
    if (gatherStart_ >= 0) {
        const float t = TakeTime(static_cast<float>(now - gatherStart_));
        if (t <= f->Duration(TakeClip(keeper))) {
            f->Show(TakeClip(keeper), t, false, 0.08f);
            return;
        }
        gatherStart_ = -1;
    }
    if (a->IsInState("Run")) {
        const float stride = StrideSpeed();
        f->Show("FieldRun", static_cast<float>(now) * (stride > 0 ? runSpeed / stride : 1.0f), true);
        return;
    }
    f->Show(IdleClip(keeper), static_cast<float>(now), true);
}

void FielderFigure::Update() {
    // The moment his hand takes the ball, posed and measured, with or without a window.
    if (gatherStart_ < 0 || traced_ || !figure) return;
    if (figure->Marks(TakeClip(keeper)).gather < 0 || engine::Time::time() - gatherStart_ < kTakeAfter) return;
    traced_ = true;
    Follow();
    figure->PoseNow();
    const engine::SkinnedMeshRenderer* body = figure->body.get();
    if (!body) return;
    const float cm = glm::distance(body->JointWorldPosition("Hand.R"), BallAt() + kPalm) * 100.0f;
    engine::Trace::Event("gather", {{"by", who}, {"hand_cm", std::round(cm * 10.0) / 10.0}});
}

void FielderFigure::LateUpdate() { Follow(); }

// Where the take clip puts his right hand (model space) at the moment it takes the ball.
engine::Vec3 FielderFigure::HandAtTake(const engine::SkinnedMeshRenderer& body) const {
    if (handAtTakeFor_ == body.model().get()) return handAtTake_;
    handAtTakeFor_ = body.model().get();
    handAtTake_ = engine::Vec3(0);
    const engine::SkeletalClip* take = body.model()->FindClip(TakeClip(keeper));
    const int hand = body.skeleton().Find("Hand.R");
    if (!take || hand < 0 || !figure) return handAtTake_;
    engine::SkeletonPose pose(body.skeleton());
    take->Sample(figure->Marks(TakeClip(keeper)).gather, pose);
    pose.Update(body.skeleton());
    handAtTake_ = pose.ModelPosition(hand);
    return handAtTake_;
}

// Where the ball he stopped is: where it lies, or where it lay once it is cleared away.
engine::Vec3 FielderFigure::BallAt() const {
    const engine::GameObject* ball = gathered_.get();
    return ball && ball->activeInHierarchy() ? ball->transform().position() : gatheredAt_;
}

void FielderFigure::Reach(engine::SkinnedMeshRenderer& body) {
    const engine::Skeleton& skeleton = body.skeleton();
    engine::SkeletonPose& pose = body.pose();
    const int hand = skeleton.Find("Hand.R");
    if (hand < 0) return;
    if (gatherStart_ >= 0 && figure && figure->Marks(TakeClip(keeper)).gather > 0) {
        const float t = static_cast<float>(engine::Time::time() - gatherStart_);
        const float weight =
            t <= kTakeAfter ? Smooth(1 - (kTakeAfter - t) / kReachIn) : Smooth(1 - (t - kTakeAfter) / kReachIn);
        if (weight > 0) ReachFor(body, body.WorldToModel(BallAt() + kPalm), weight);
    }
    if (engine::GameObject* held = ballInHand.get()) held->transform().SetPosition(body.JointWorldPosition("Hand.R"));
}

// He steps in so his hand comes down over the ball, bends his knees as low as the clip
// leaves him short of it (his feet staying on the ground), and reaches for it.
void FielderFigure::ReachFor(engine::SkinnedMeshRenderer& body, const engine::Vec3& target, float weight) {
    const engine::Skeleton& skeleton = body.skeleton();
    engine::SkeletonPose& pose = body.pose();
    const engine::Vec3 clipHand = HandAtTake(body);
    ShiftBody(skeleton, pose, (target - clipHand) * weight, kMostDrop);
    engine::TwoBoneGoal goal;
    goal.target = target;
    goal.weight = weight;
    SolveTwoBoneIk(skeleton, pose, FindTwoBoneChain(skeleton, "UpperArm.R", "LowerArm.R", "Hand.R"), goal);
}
