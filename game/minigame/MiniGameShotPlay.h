#pragma once
// The mini game's shot: the bowler's delivery, the batsman's swing and the strike with
// the forces of the stored power, the ball's bounce material, the target distance and
// the counts that decide a visit. The struck ball's own component (BallManagerMiniGame)
// tracks the flight and decides each shot from the state kept here.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
class Animator;
class Component;
}  // namespace engine
class MiniGamePanel;

class MiniGameShotPlay {
public:
    static constexpr float kStrikeSettle = 0.1f;  // from the strike to the distance tracking

    // --- scene data ---
    std::string ballPrefab = "MiniGameBall";  // the struck ball's template
    std::string ballPrefabInBowlerHand = "MiniGameBowledBall";
    engine::Ref<engine::GameObject> bowler;
    engine::Vec3 bowlerPos{0};
    engine::Ref<engine::GameObject> player;  // the batsman
    engine::Ref<engine::GameObject> ballPosition;
    engine::Ref<engine::GameObject> ballBowlPosition;
    engine::Ref<engine::GameObject> tipPosition;
    float tipHeight = 0;  // the pitching target's local height
    float xMinPos = 0, xMaxPos = 0, zMinPos = 0, zMaxPos = 0;
    float bowlingXPos = 0, bowlingZPos = 0;
    float upForce = 20, forwardForce = 20;
    float ballBowlPower = 1;
    std::shared_ptr<engine::PhysicMaterial> ballPhysics;
    engine::Ref<engine::GameObject> distanceDetector;
    engine::Ref<engine::GameObject> startDistancePosition;

    // --- state ---
    engine::Ref<engine::GameObject> ballClone;           // the bowled ball in play
    engine::Ref<engine::GameObject> ballCloneAfterShot;  // the struck ball in play
    int requiredForceInthislevel = 0;
    float distance = 0;  // whole metres of the current flight
    float totalDistance = 0;
    bool isLevelCompleted = false;
    int levelFailedCount = 0;
    bool isGrounded = false;
    bool ballColliderMiniGame1 = false;
    float fForce = 0, uForce = 0;

    // `host` is the controller the delayed calls and the crowd's cheers run on: its
    // "wait" operation hands back to TrackFlight.
    MiniGameShotPlay(engine::Component& host, MiniGamePanel& panel);
    MiniGameShotPlay(const MiniGameShotPlay&) = delete;
    MiniGameShotPlay& operator=(const MiniGameShotPlay&) = delete;

    void StartRunUp();   // the bowler runs in
    void Bowl();         // the bowled ball leaves the bowler's hand
    void Swing();        // the batsman swings
    void Strike();       // the swing meets the ball
    void TrackFlight();  // a moment after the strike
    void ResetBatsman();
    void MoveBatsman();  // to the stance slider's value
    // The next delivery: the bowler back at his mark and a new pitching target.
    void SetUpDelivery();
    void ClearBalls();
    void MeasureTarget();
    // The struck ball's bounciness (held within [0, 1] by the material).
    void SetBounciness(float bounce);

private:
    engine::Animator* BatsmanAnimator() const;

    engine::Component& host_;
    MiniGamePanel& panel_;
};
