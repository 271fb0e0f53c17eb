/*
 * Holds three independent components. One answers a bat hit by showing an effect, playing the
 * animation on the bat's parent and shifting itself sideways; one turns the bat from a slider; one
 * drags a point with the pointer. The drag takes its grab offset in OnPress and applies it from
 * Update until OnRelease.
 */
#include "game/minigame/MiniGameProps.h"

#include <algorithm>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"

void MiniGame_BatballTip::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Bat")) return;
    if (vfx) vfx->SetActive(true);
    const float r = engine::Random::Range(-kWander, kWander);
    if (engine::Transform* parent = collision.gameObject->transform().parent())
        if (auto* animation = parent->gameObject().GetComponent<engine::LegacyAnimation>()) animation->Play();
    // The shift adds to the present x, so successive hits accumulate.
    engine::Vec3 at = transform().localPosition();
    at.x += r;
    transform().SetLocalPosition(at);
}

MiniGameBatBallTiping::MiniGameBatBallTiping() {
    Expose("ChnageBatRotation", &MiniGameBatBallTiping::ChnageBatRotation);
}

// The z of the current rotation quaternion is read as degrees, so the tilt about z stays
// below one degree.
void MiniGameBatBallTiping::ChnageBatRotation() {
    if (!bat || !batSlider) return;
    const float z = bat->transform().localRotation().z;
    bat->transform().SetLocalEulerAngles({-90, batSlider->value(), z});
}

// Pixel y is flipped: on a 1000 by 500 screen, (250, 100) becomes (0.25, 0.8).
engine::Vec2 TouchInputBowlerManager::ToViewport(engine::Vec2 screenPixels, engine::Vec2 screenSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) return engine::Vec2(0);
    return {screenPixels.x / screenSize.x, 1 - screenPixels.y / screenSize.y};
}

void TouchInputBowlerManager::OnPress(engine::Vec2 screenPixels) {
    if (!point) return;
    const engine::Vec2 p = ToViewport(screenPixels, engine::Screen::size());
    // Storing the gap between pointer and point keeps the point from jumping on press: pointer 0.6
    // and point 0.2 store 0.4, and dragging to 0.7 asks for 0.3.
    startXPos = p.x - point->transform().localPosition().x;
    startYPos = p.y - point->transform().localPosition().y;
    isDragging = true;
}

void TouchInputBowlerManager::OnRelease() { isDragging = false; }

void TouchInputBowlerManager::DragObject(engine::Vec2 screenPixels) {
    if (!point) return;
    const engine::Vec2 p = ToViewport(screenPixels, engine::Screen::size());
    // Past the reach the point waits at the edge until the pointer comes back, as the offset stays
    // unchanged.
    point->transform().SetLocalPosition(
        {std::clamp(p.x - startXPos, -kReach, kReach), std::clamp(p.y - startYPos, -kReach, kReach), kDepth});
}

void TouchInputBowlerManager::Update() {
    if (isDragging) DragObject(engine::Input::mousePosition());
}
