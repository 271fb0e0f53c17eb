/*
 * Each physics step turns the joystick's deflection into the body's velocity, facing and animation
 * speed. Without a visible joystick the input is zero, so he halts.
 */
#include "game/activity/PlayerRunner.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/RunningJoystick.h"

void PlayerRunner::FixedUpdate() {
    engine::Vec2 input{0};
    if (GamePlayManager* ui = GamePlayManager::instance.get())
        if (ui->joystick && ui->joystick->activeInHierarchy())
            if (auto* stick = ui->joystick->GetComponent<RunningJoystick>()) input = stick->input;
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vec3 v = body->velocity();
    // The vertical speed is kept, so falling continues while he runs.
    body->SetVelocity({input.x * speed, v.y, input.y * speed});
    const float amount = glm::length(input);
    // Input (1, 0) gives 90 degrees; zero input keeps the last facing.
    if (amount > 0) transform().SetEulerAngles({0, glm::degrees(std::atan2(input.x, input.y)), 0});
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>()) animator->SetFloat("Speed", amount);
}
