/*
 * Reacts to the trigger by raising a shared static flag and stamping the entry time; Update then
 * measures only while that flag is up, so StopMeasuring can end it from anywhere.
 */
#include "game/gameplay/DistanceDetector.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/Constants.h"
#include "game/gameplay/GameManager.h"

void DistanceDetector::StopMeasuring() { Constants::isFindDistance = false; }

void DistanceDetector::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Ball")) return;
    Constants::isFindDistance = true;
    enteredAt = engine::Time::time();
    // Wipes the last delivery's miss time, so this ball starts as not yet missed.
    missedAt = -1;
}

void DistanceDetector::Update() {
    if (!Constants::isFindDistance || !distanceDetectorPoint) return;
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    engine::GameObject* ball = game->ballClone.get();
    if (!ball) return;
    distance = glm::distance(distanceDetectorPoint->transform().position(), ball->transform().position());
}
