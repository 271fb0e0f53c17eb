#include "game/gameplay/BatsmanFigure.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/TwoBoneIk.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Constants.h"
#include "game/gameplay/FigurePose.h"
#include "game/gameplay/FigureReach.h"
#include "game/gameplay/ShotClipChoice.h"

namespace {

// How long before and after the contact the arms lean into the reach for the ball.
constexpr float kReachIn = 0.12f, kReachOut = 0.15f;  // seconds of the swing
constexpr float kMostStep = 0.45f;                    // metres his feet move across to a ball

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void BatsmanFigure::Start() {
    if (FigurePose* f = figure.get())
        f->adjust = [self = engine::Ref<BatsmanFigure>(*this)](engine::SkinnedMeshRenderer& body) {
            if (BatsmanFigure* b = self.get()) b->Reach(body);
        };
}

// Seconds since the swing began: the logic's own while it swings, then the clock's.
float BatsmanFigure::SwingTime() const {
    const engine::Animator* a = swing.get();
    if (a && a->IsInState("Shot")) return std::clamp(a->normalizedTime(), 0.0f, 1.0f) * swingSeconds;
    return static_cast<float>(engine::Time::time() - swingStart_);
}

void BatsmanFigure::Graded(ShotGrade grade, bool swungAtNothing) {
    shot_ = GradedClipFor(asked_, grade, swungAtNothing);
    missed_ = shot_ != asked_;
}

// The swing's seconds to the clip's: the clip's back-lift and down-swing stretched or
// squeezed so its contact lands on the swing's, then the follow-through as it was made.
float BatsmanFigure::ClipTimeAt(float t) const {
    const FigurePose* f = figure.get();
    if (!f) return t;
    const float contact = f->Marks(shot_).contact;
    if (contact <= 0) return t;
    if (t <= contactAt_) return contactAt_ > 0 ? contact * t / contactAt_ : contact;
    return contact + (t - contactAt_);
}

// Seconds of the swing at which the shown clip ends.
float BatsmanFigure::ClipEnd() const {
    const FigurePose* f = figure.get();
    const float contact = f ? f->Marks(shot_).contact : -1;
    const float duration = f ? f->Duration(shot_) : 0;
    return contact > 0 ? contactAt_ + (duration - contact) : duration;
}

void BatsmanFigure::Follow() {
    FigurePose* f = figure.get();
    const engine::Animator* a = swing.get();
    if (!f || !a) return;
    const double now = engine::Time::time();
    if (a->IsInState("Shot")) {
        if (!inShot_) {
            inShot_ = true;
            missed_ = struck_ = false;
            contactAt_ = contactSeconds;
            swingStart_ = now;
            asked_ = shot_ =
                ShotClipFor(Constants::directionAngleForShot, Constants::shortNumber, Constants::loftPower != 0);
        }
    } else if (inShot_ && (!f->Has(shot_) || now - swingStart_ > ClipEnd())) {
        inShot_ = false;
    }
    if (inShot_) {
        f->Show(shot_, ClipTimeAt(SwingTime()), false, 0.06f);
        return;
    }
    if (f->ShowReaction()) return;
    f->Show("Stance", static_cast<float>(now), true);
}

void BatsmanFigure::LateUpdate() { Follow(); }

void BatsmanFigure::Reach(engine::SkinnedMeshRenderer& body) {
    if (!inShot_ || missed_) return;
    const float t = SwingTime();
    const float weight = struck_ && t <= contactAt_ + 1e-4f ? 1.0f
                         : t < contactAt_                   ? Smooth(1 - (contactAt_ - t) / kReachIn)
                                                            : Smooth(1 - (t - contactAt_) / kReachOut);
    if (weight <= 0) return;
    const engine::GameObject* point = contactPoint.get();
    const engine::Vec3 target = struck_ ? strikeBall_ : point ? point->transform().position() : BatFaceCentre();
    const engine::Skeleton& skeleton = body.skeleton();
    engine::SkeletonPose& pose = body.pose();
    const int rightHand = skeleton.Find("Hand.R"), leftHand = skeleton.Find("Hand.L");
    if (rightHand < 0 || body.attachments().empty()) return;

    // A ball the clip's bat would miss by more than his arms can make up: he moves across to
    // it and bends his knees (a step at most kMostStep long).
    {
        engine::Vec3 miss = body.WorldToModel(target) - body.WorldToModel(BatFaceCentre());
        const float length = glm::length(engine::Vec2(miss.x, miss.z));
        if (length > kMostStep) miss *= engine::Vec3(kMostStep / length, 1, kMostStep / length);
        ShiftBody(skeleton, pose, miss * weight);
    }
    // Keep the bat as the clip holds it in the hand; move the hand so the face meets the ball.
    const engine::Vec3 face = body.WorldToModel(BatFaceCentre());
    const engine::Vec3 hand = pose.ModelPosition(rightHand);
    const engine::Vec3 goal = body.WorldToModel(target) - (face - hand);
    const engine::Mat4 rightBefore = pose.model(rightHand);
    const engine::Vec3 leftOnRight =
        leftHand >= 0 ? engine::Vec3(glm::inverse(rightBefore) * glm::vec4(pose.ModelPosition(leftHand), 1))
                      : engine::Vec3(0);
    engine::TwoBoneGoal right;
    right.target = goal;
    right.endRotation = pose.ModelRotation(rightHand);
    right.weight = weight;
    SolveTwoBoneIk(skeleton, pose, FindTwoBoneChain(skeleton, "UpperArm.R", "LowerArm.R", "Hand.R"), right);
    if (leftHand >= 0) {
        // The top hand stays on the handle where it was.
        engine::TwoBoneGoal left;
        left.target = engine::Vec3(pose.model(rightHand) * glm::vec4(leftOnRight, 1));
        left.endRotation = pose.ModelRotation(leftHand);
        left.weight = weight;
        SolveTwoBoneIk(skeleton, pose, FindTwoBoneChain(skeleton, "UpperArm.L", "LowerArm.L", "Hand.L"), left);
    }
}

engine::Vec3 BatsmanFigure::BatFaceCentre() const {
    const FigurePose* f = figure.get();
    const engine::SkinnedMeshRenderer* body = f ? f->body.get() : nullptr;
    if (!body || static_cast<size_t>(batAttachment) >= body->attachments().size()) return transform().position();
    const engine::Vec3 centre = f->marks ? f->marks->batFaceCentre : engine::Vec3(0, -0.62f, 0.03f);
    return engine::Vec3(body->AttachmentWorldMatrix(batAttachment) * glm::vec4(centre, 1));
}

std::optional<float> BatsmanFigure::Struck(const engine::Vec3& ball) {
    FigurePose* f = figure.get();
    if (!f || !f->body) return std::nullopt;
    Follow();
    if (!inShot_ || missed_) return std::nullopt;
    // The contact shows now, whenever the frame that strikes it falls.
    struck_ = true;
    strikeBall_ = ball;
    contactAt_ = SwingTime();
    f->Show(shot_, ClipTimeAt(contactAt_), false, 0.06f);
    f->PoseNow();
    return glm::distance(BatFaceCentre(), ball) * 100.0f;
}
