/*
 * Picks the clip the bowler's figure shows each frame from the time since the logic animator left
 * "Idle": a ready stance or reaction, then the looping run-up, then the delivery once. Follow
 * keeps that clock and chooses the clip, while Hold, installed by Start as the figure's adjust
 * callback, corrects the pose and carries the ball.
 */
#include "game/gameplay/BowlerFigure.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/GameManager.h"

namespace {

// Metres a stride cycle of each run-up covers, by eye against the clips.
constexpr float kPaceCycleMetres = 4.2f;
constexpr float kSpinCycleMetres = 3.0f;

// False without a GameManager or a chosen bowler, so the pace clips are the fallback.
bool Spinner() {
    const GameManager* game = GameManager::instance.get();
    return game && game->variedBowling.bowler() && Bowler(*game->variedBowling.bowler()).spinner;
}

}  // namespace

void BowlerFigure::Start() {
    if (FigurePose* f = figure.get())
        f->adjust = [self = engine::Ref<BowlerFigure>(*this)](engine::SkinnedMeshRenderer& body) {
            // The callback holds a Ref and not a bare this, so it does nothing once the component
            // is gone.
            if (BowlerFigure* b = self.get()) b->Hold(body);
        };
}

void BowlerFigure::Follow() {
    FigurePose* f = figure.get();
    const engine::Animator* a = logic.get();
    if (!f || !a) return;
    const double now = engine::Time::time();
    const bool spin = Spinner();
    const char* run = spin ? "SpinRunUp" : "PaceRunUp";
    const char* deliver = spin ? "SpinDelivery" : "PaceDelivery";
    const bool inRunUp = !a->IsInState("Idle");
    if (inRunUp && !bowling_) {
        bowling_ = true;
        started_ = now;
    }
    if (!bowling_) {
        if (!f->ShowReaction()) f->Show("FieldReady", static_cast<float>(now), true);
        return;
    }
    const float t = static_cast<float>(now - started_);
    const float release = f->Marks(deliver).release;
    // The delivery clip starts early enough for its own release mark to land on releaseSeconds:
    // with 2.2 and a mark at 0.5, it starts at 1.7.
    const float stride = release > 0 ? releaseSeconds - release : releaseSeconds;
    if (t < stride) {
        // The run-up's strides at the pace he covers his run.
        const float cycle = f->Duration(run);
        const float metres = spin ? kSpinCycleMetres : kPaceCycleMetres;
        // Running 20 metres in 2.2 seconds is about 9.1 metres a second; a 0.6-second pace cycle
        // covering 4.2 metres must then play about 1.3 times as fast.
        const float rate = cycle > 0 ? (runUpMetres / releaseSeconds) * cycle / metres : 1.0f;
        f->Show(run, t * rate, true);
        return;
    }
    if (t - stride <= f->Duration(deliver)) {
        f->Show(deliver, t - stride, false, 0.12f);
        return;
    }
    // If the logic has not returned to "Idle" yet, bowling_ stays true and started_ is kept, so
    // the run-up does not begin again.
    bowling_ = inRunUp;
    if (!bowling_ && !f->ShowReaction()) f->Show("FieldReady", static_cast<float>(now), true);
}

void BowlerFigure::LateUpdate() { Follow(); }

void BowlerFigure::Hold(engine::SkinnedMeshRenderer& body) {
    // He moves over the ground as the logic moves him: the clip's own travel is taken out.
    const engine::Skeleton& skeleton = body.skeleton();
    engine::SkeletonPose& pose = body.pose();
    // Only x and z are cleared; the root's height stays, so the body still rises and falls with
    // the clip.
    if (const int root = skeleton.Find("Root"); root >= 0) {
        pose.local[static_cast<size_t>(root)].translation.x = 0;
        pose.local[static_cast<size_t>(root)].translation.z = 0;
        pose.Update(skeleton);
    }
    if (engine::GameObject* held = ballInHand.get()) held->transform().SetPosition(body.JointWorldPosition("Hand.R"));
}
