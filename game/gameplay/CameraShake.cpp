/*
 * Jolts a camera by random offsets around a fixed local height and depth, then settles its pitch.
 * ShakeCamera loads _shakeTimer and schedules wait, which sets canShake; from then on Update jolts
 * the camera and runs the timer down. StopShaking ends this early, while ResetCameraShaking only
 * moves the camera.
 */
#include "game/gameplay/CameraShake.h"

#include <glm/geometric.hpp>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/ReducedMotion.h"
#include "game/gameplay/GameManager.h"

using engine::Vec3;

namespace {

// The shake draws every frame. With precise timing it draws from a stream of its own,
// so the match's own draws (deliveries, shots) do not depend on the frame rate.
float Draw() {
    if (!GameManager::PreciseTiming()) return engine::Random::Range(-1.0f, 1.0f);
    // Static, so the sequence carries on from call to call; the fixed seed makes it the same in
    // each run.
    static std::mt19937 stream(20261225u);
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(stream);
}

// A point inside the unit sphere, uniformly.
Vec3 InsideUnitSphere() {
    // Draws from the enclosing cube until a point lands in the sphere: {0.9, 0.9, 0} has squared
    // length 1.62 and is drawn again. The number of draws per call therefore varies.
    for (;;) {
        const Vec3 p{Draw(), Draw(), Draw()};
        if (glm::dot(p, p) <= 1) return p;
    }
}

}  // namespace

CameraShake::CameraShake() {
    Expose("ShakeCamera", &CameraShake::ShakeCamera);
    Expose("ResetCameraShaking", &CameraShake::ResetCameraShaking);
    Expose("wait", &CameraShake::wait);
}

void CameraShake::Awake() {
    if (!cameraTransform) cameraTransform = gameObject();
}

void CameraShake::Start() {
    cameraTempPosition = cameraTransform;
    if (engine::Transform* camera = Camera()) {
        orignalCameraPos = camera->localPosition();
        orignalCameraRotation = camera->localRotation();
    }
}

engine::Transform* CameraShake::Camera() const {
    engine::GameObject* camera = cameraTransform.get();
    return camera ? &camera->transform() : nullptr;
}

float CameraShake::CurrentX() const {
    engine::GameObject* follow = cameraTempPosition ? cameraTempPosition.get() : cameraTransform.get();
    return follow ? follow->transform().localPosition().x : 0;
}

void CameraShake::ShakeCamera() {
    if (reduced_motion::On()) return;
    if (engine::Transform* camera = Camera()) camera->SetLocalPosition({CurrentX(), kShakeHeight, kShakeDepth});
    _shakeTimer = shakeDuration;
    // Update ignores the loaded timer until wait runs, so shakeDuration counts from the first
    // jolt, not from this call.
    Invoke("wait", kShakeDelay);
}

void CameraShake::wait() { canShake = true; }

void CameraShake::Update() {
    engine::Transform* camera = Camera();
    // Only the shown camera shakes; the timer waits while it is hidden.
    if (!canShake || (camera && !camera->gameObject().activeInHierarchy())) return;
    if (_shakeTimer > 0) {
        const Vec3 r = InsideUnitSphere() * shakeAmount;
        if (camera) camera->SetLocalPosition({CurrentX() + r.x, kShakeHeight + r.y, kShakeDepth + r.z});
        _shakeTimer -= world().clock().deltaTime();
    } else {
        // Reached on the first Update after the time is used up; clearing canShake makes the
        // settling happen once per shake.
        _shakeTimer = 0;
        if (camera) camera->SetLocalEulerAngles({kSettledPitch, 0, 0});
        canShake = false;
    }
}

void CameraShake::OnDisable() { ResetCameraShaking(); }

void CameraShake::StopShaking() {
    // A wait left pending would set canShake again, and Update, finding the timer at 0, would tilt
    // the camera to kSettledPitch.
    CancelInvoke("wait");
    canShake = false;
    _shakeTimer = 0;
    if (engine::Transform* camera = Camera()) camera->SetLocalRotation(orignalCameraRotation);
}

void CameraShake::ResetCameraShaking() {
    if (engine::Transform* camera = Camera()) camera->SetLocalPosition({CurrentX(), kRestHeight, kRestDepth});
}
