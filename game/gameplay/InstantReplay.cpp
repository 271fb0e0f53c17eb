#include "game/gameplay/InstantReplay.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/PathStrip.h"
#include "game/core/Constants.h"
#include "game/core/ReducedMotion.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/ReplaySettings.h"

namespace {

using engine::Vec3;

// The side camera: this far to the side of the contact and this high, standing further
// back and higher the further the ball has gone, so the whole line stays in the picture.
constexpr float kSideDistance = 11.0f;
constexpr float kSideHeight = 4.0f;  // over the fielders gathered round a wicket
constexpr float kSideBehind = 3.0f;  // metres back from the contact, towards the keeper (-z)
constexpr float kPullBack = 0.55f;   // metres back per metre the ball has gone
constexpr float kRise = 0.3f;        // metres up per metre the ball has gone

}  // namespace

const char* ReplayForName(ReplayFor kind) {
    switch (kind) {
        case ReplayFor::Four:
            return "four";
        case ReplayFor::Six:
            return "six";
        case ReplayFor::Wicket:
            return "wicket";
    }
    return "four";
}

InstantReplay::InstantReplay() = default;

void InstantReplay::Awake() { instance = this; }

void InstantReplay::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void InstantReplay::OnDisable() {
    // Leaving the match mid-replay never leaves the next scene's time held.
    if (holding_) world().clock().Release();
    holding_ = false;
    playing_ = false;
    queued_.reset();
}

void InstantReplay::BallEnded(ReplayFor kind) {
    if (InstantReplay* replay = instance.get()) replay->Queue(kind);
}

void InstantReplay::Queue(ReplayFor kind) {
    if (playing_) return;
    queued_ = kind;
    queuedAt_ = world().clock().time() + kDelay;
}

void InstantReplay::FixedUpdate() {
    if (playing_) return;
    GameManager* game = GameManager::instance.get();
    engine::GameObject* ball = game ? game->ballCloneToDestroy.get() : nullptr;
    if (!ball || ball->pendingDestroy()) return;
    if (ball->InstanceId() != ballId_) {
        if (queued_) return;  // the ended ball's recording is kept for its replay
        recorder_.Clear();
        contactAt_.reset();
        ballId_ = ball->InstanceId();
    }
    const double now = world().clock().time();
    if (!contactAt_ && Constants::isBallPlayed) contactAt_ = now;
    engine::RecordedPose pose;
    pose.position = ball->transform().position();
    pose.rotation = ball->transform().rotation();
    pose.present = true;
    recorder_.Record(now, {pose});
}

void InstantReplay::Update() {
    if (playing_) {
        if (elapsed_ > 0 && SkipPressed()) {
            Finish(true);
            return;
        }
        elapsed_ += world().clock().unscaledDeltaTime();
        if (elapsed_ >= timeline_.Duration()) {
            elapsed_ = timeline_.Duration();
            Present();
            Finish(false);
            return;
        }
        Present();
        return;
    }
    if (queued_ && world().clock().time() >= queuedAt_) Begin();
}

bool InstantReplay::SkipPressed() const {
    using engine::Input;
    return Input::anyKeyDown() || Input::GetMouseButtonDown(engine::MouseButton::Left) ||
           Input::GetButtonDown(engine::GamepadButton::A);
}

void InstantReplay::Begin() {
    if (!queued_) return;
    const ReplayFor kind = *queued_;
    queued_.reset();
    if (!ReplaySettings::On() || recorder_.size() < 2) return;
    const double first = recorder_.firstTime();
    const double last = recorder_.lastTime();
    const double contact = contactAt_.value_or(last);
    timeline_ = ReplayTimeline::Around(first, last, contact);
    // Reduced motion: the ball again, at the game's own speed.
    if (reduced_motion::On()) timeline_.slowRate = 1;
    if (const auto at = recorder_.Sample(0, contact)) contactPoint_ = at->position;
    if (const auto end = recorder_.Sample(0, timeline_.to)) side_ = end->position.x > contactPoint_.x ? -1.0f : 1.0f;
    showing_ = kind;
    playing_ = true;
    elapsed_ = 0;
    startFrame_ = world().clock().frameCount();
    world().clock().Hold();
    holding_ = true;
    engine::Trace::Event("replay", {{"op", "start"}, {"for", ReplayForName(kind)}});
    if (replayCamera) replayCamera->SetActive(true);
    if (standIn) standIn->SetActive(true);
    Present();
}

void InstantReplay::Finish(bool skipped) {
    if (!playing_) return;
    playing_ = false;
    if (replayCamera) replayCamera->SetActive(false);
    if (standIn) standIn->SetActive(false);
    if (path) path->Clear();
    engine::Trace::Event("replay", {{"op", skipped ? "skip" : "end"}, {"for", ReplayForName(showing_)}});
    // The benchmarks time the frames between these two.
    engine::log::Info("Instant replay from frame " + std::to_string(startFrame_ + 1) + " to frame " +
                      std::to_string(world().clock().frameCount() + 1));
    if (holding_) world().clock().Release();
    holding_ = false;
}

void InstantReplay::Present() {
    const double at = shownAt();
    const auto pose = recorder_.Sample(0, at);
    if (!pose) return;
    if (standIn) standIn->transform().SetPositionAndRotation(pose->position, pose->rotation);
    if (path) {
        std::vector<Vec3> points;
        for (size_t i = 0; i < recorder_.size(); ++i) {
            const double t = recorder_.TimeAt(i);
            if (t < timeline_.from) continue;
            if (t > at) break;
            if (recorder_.PoseAt(i, 0).present) points.push_back(recorder_.PoseAt(i, 0).position);
        }
        points.push_back(pose->position);
        path->SetPath(points);
    }
    PlaceCamera(pose->position);
}

void InstantReplay::PlaceCamera(const Vec3& ball) {
    if (!replayCamera) return;
    const Vec3 gone = ball - contactPoint_;
    const float d = glm::length(Vec3(gone.x, 0, gone.z));
    const Vec3 eye = contactPoint_ + Vec3(side_ * (kSideDistance + kPullBack * d), kSideHeight + kRise * d,
                                          gone.z * 0.5f - kSideBehind);
    // Close to the contact the camera watches the ball; as it goes, the middle of its path.
    const float spread = std::clamp(d / 20.0f, 0.0f, 1.0f);
    const Vec3 look = ball + (contactPoint_ + gone * 0.5f - ball) * spread;
    engine::Transform& t = replayCamera->transform();
    t.SetPosition(eye);
    const Vec3 aim = look - eye;
    if (glm::length(aim) > 1e-4f) t.SetRotation(engine::LookRotation(aim));
}
