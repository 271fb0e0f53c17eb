/*
 * Turns the match's moments into one movement shared by the crowd figures. Each accepted moment
 * goes through Enter, which sets the mood and restarts its clock. CrowdReaction::Update advances
 * that clock, then copies Motion's result to the batches; a mood whose time is up falls back to
 * Seated.
 */
#include "game/gameplay/CrowdReactions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

constexpr float kEaseSeconds = 0.5f;

// The values run in the order bob, rate, lift, sway, armsUp, handsOnHead; `six` matters only while
// Standing.
engine::InstanceMotion MotionOf(CrowdMood mood, bool six) {
    switch (mood) {
        case CrowdMood::Seated:
            return {0.03f, 0.35f, 0, 0, 0.03f, 0};
        case CrowdMood::Ripple:
            return {0.14f, 1.6f, 0.05f, 0.03f, 0.3f, 0};
        case CrowdMood::Standing:
            return six ? engine::InstanceMotion{0.32f, 2.4f, 0.4f, 0.16f, 0.95f, 0}
                       : engine::InstanceMotion{0.24f, 2.1f, 0.35f, 0.12f, 0.75f, 0};
        case CrowdMood::Groan:
            return {0.01f, 0.3f, 0.1f, 0, 0, 0.55f};
    }
    return {};
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void CrowdMoods::Enter(CrowdMood mood) {
    mood_ = mood;
    elapsed_ = 0;
}

void CrowdMoods::GoodShot() {
    // A shot that goes on to the rope is already being cheered; a wicket's groan is not cut short.
    if (mood_ == CrowdMood::Seated || mood_ == CrowdMood::Ripple) Enter(CrowdMood::Ripple);
}

void CrowdMoods::Boundary(int runs) {
    six_ = runs >= 6;
    Enter(CrowdMood::Standing);
}

void CrowdMoods::Wicket() { Enter(CrowdMood::Groan); }

// Acts only on Standing, so a late call cannot cut short a groan that has replaced the cheer.
void CrowdMoods::CelebrationOver() {
    if (mood_ == CrowdMood::Standing) Enter(CrowdMood::Seated);
}

void CrowdMoods::Advance(float seconds) {
    // A negative step counts as zero, so the clock never runs backwards.
    elapsed_ += std::max(seconds, 0.0f);
    // Seated gets -1, meaning no limit: it lasts until a moment changes it.
    const float limit = mood_ == CrowdMood::Ripple     ? kRippleSeconds
                        : mood_ == CrowdMood::Standing ? kStandingSeconds
                        : mood_ == CrowdMood::Groan    ? kGroanSeconds
                                                       : -1;
    if (limit > 0 && elapsed_ >= limit) Enter(CrowdMood::Seated);
}

engine::InstanceMotion CrowdMoods::Motion() const {
    const engine::InstanceMotion to = MotionOf(mood_, six_);
    const engine::InstanceMotion from = MotionOf(CrowdMood::Seated, false);
    // The ease starts from the seated movement whatever mood came before. A ripple 0.25 s old has
    // t = 0.5, so its bob is 0.03 + 0.11 * 0.5 = 0.085.
    const float t = std::clamp(elapsed_ / kEaseSeconds, 0.0f, 1.0f);
    // The rate is not eased: a changing rate would make the phase jump.
    return {Mix(from.bob, to.bob, t),       to.rate,
            Mix(from.lift, to.lift, t),     Mix(from.sway, to.sway, t),
            Mix(from.armsUp, to.armsUp, t), Mix(from.handsOnHead, to.handsOnHead, t)};
}

void CrowdReaction::Awake() { current = this; }

void CrowdReaction::OnDestroy() {
    // Another instance may have taken `current` since, and its registration must survive this
    // one's end.
    if (current.get() == this) current.reset();
}

void CrowdReaction::Update() {
    moods.Advance(world().clock().deltaTime());
    const engine::InstanceMotion motion = moods.Motion();
    for (auto& crowd : crowds)
        if (crowd) crowd->motion = motion;
}
