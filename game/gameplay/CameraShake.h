#pragma once
// Shakes the main camera when the bat strikes the ball. The shake runs only while
// the camera is active: the switch to the ball-following camera pauses it. A shake
// still going when the next ball comes is stopped (StopShaking): the batsman faces
// every delivery from a camera at rest.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class CameraShake : public engine::Component {
public:
    static constexpr float kShakeHeight = 16, kShakeDepth = -9;  // local y, z while shaking
    static constexpr float kRestHeight = 17, kRestDepth = -10;   // local y, z after a reset
    static constexpr float kSettledPitch = 9.05f;                // degrees, once the shake is over
    static constexpr float kShakeDelay = 0.06f;                  // seconds from the strike to the first jolt

    engine::Ref<engine::GameObject> cameraTransform;  // the camera (this object when unset)
    engine::Vec3 orignalCameraPos{0};
    engine::Quat orignalCameraRotation = engine::kIdentity;  // local, recorded at start with the position
    float shakeDuration = 2;                                 // seconds
    float shakeAmount = 0.7f;                                // metres of jolt at most, each axis
    bool canShake = false;
    float _shakeTimer = 0;                               // seconds of shaking left
    engine::Ref<engine::GameObject> cameraTempPosition;  // whose x the shake follows

    CameraShake();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ShakeCamera();
    void ResetCameraShaking();
    // Ends any shake, pending or under way, and turns the camera back to the way it
    // looked at start; where it stands is the caller's (the next ball puts it back).
    void StopShaking();
    void wait();

private:
    engine::Transform* Camera() const;
    float CurrentX() const;
};
