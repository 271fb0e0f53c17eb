#include "game/gameplay/OutManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowCamera.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/GameManager.h"

namespace {
constexpr float kCelebrationDelay = 0.4f;
// The follow camera settles close in on the batsman.
constexpr float kBatsmanCameraDistance = 3;
constexpr float kBatsmanCameraHeight = 0.5f;
constexpr size_t kPieces = 5;
}  // namespace

OutManager::OutManager() {
    Expose("WicketOut", &OutManager::WicketOut);
    Expose("WicketReset", &OutManager::WicketReset);
    Expose("Wait", &OutManager::Wait);
}

engine::Rigidbody* OutManager::Piece(size_t i) const { return i < allWills.size() ? allWills[i].get() : nullptr; }

void OutManager::Start() {
    for (size_t j = 0; j < allWillsStartPositions.size(); ++j)
        if (engine::Rigidbody* piece = Piece(j)) allWillsStartPositions[j] = piece->transform().position();
}

void OutManager::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject();
    // A ball already taken by this wicket can still brush the trigger before it is gone.
    if (!hit.CompareTag("Ball") || hit.pendingDestroy()) return;
    WicketOut();
    DistanceDetector::StopMeasuring();
    if (GameManager* game = GameManager::instance.get())
        if (engine::GameObject* ball = game->ballClone.get()) world().Destroy(*ball);
}

void OutManager::WicketOut() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("wicket_break");
    if (CommentarySystem* commentary = CommentarySystem::instance.get()) commentary->PlayCommentrySound("wicket_out1");
    GameManager* game = GameManager::instance.get();
    if (game) {
        game->OutWicket();
        if (game->ballFollowCamera)
            if (auto* follow = game->ballFollowCamera->GetComponent<engine::FollowCamera>()) {
                follow->followDistance = kBatsmanCameraDistance;
                follow->followHeight = kBatsmanCameraHeight;
                follow->target = game->Player;
            }
    }
    Invoke("Wait", kCelebrationDelay);
    Break();
}

void OutManager::Break() {
    for (size_t i = 0; i < kPieces; ++i)
        if (engine::Rigidbody* piece = Piece(i)) piece->SetKinematic(false);
    const engine::Vec3 f = transform().forward();
    const engine::Vec3 r = transform().right();
    const engine::Vec3 u = transform().up();
    using engine::Random;
    struct Kick {
        engine::Vec3 force;
        engine::Vec3 torque;
    };
    // Off stump back, middle stump across to the off side, leg stump a little to the
    // leg side, and both bails spun off the top.
    const Kick kicks[kPieces] = {
        {-f * static_cast<float>(Random::Range(50, 100)), f * 50.0f},
        {-r * static_cast<float>(Random::Range(100, 110)), r * 100.0f},
        {r * static_cast<float>(Random::Range(30, 70)), f * 30.0f},
        {-u * static_cast<float>(Random::Range(50, 100)), u * 200.0f},
        {-u * static_cast<float>(Random::Range(50, 100)), u * 200.0f},
    };
    for (size_t i = 0; i < kPieces; ++i) {
        engine::Rigidbody* piece = Piece(i);
        if (!piece) continue;
        piece->AddRelativeForce(kicks[i].force, engine::ForceMode::Force);
        piece->AddTorque(kicks[i].torque, engine::ForceMode::Force);
    }
}

void OutManager::Wait() {
    if (GameManager* game = GameManager::instance.get()) game->BowlerCelebrate();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("crowd_out2");
}

void OutManager::WicketReset() {
    for (size_t i = 0; i < allWillsStartPositions.size(); ++i) {
        engine::Rigidbody* piece = Piece(i);
        if (!piece) continue;
        // Put back while still free, then held: a held piece that was moved would sweep
        // through its neighbours at the speed of that move and fling them when next broken.
        piece->transform().SetPosition(allWillsStartPositions[i]);
        piece->transform().SetRotation(engine::kIdentity);
        piece->SetKinematic(true);  // which also stops it
    }
}
