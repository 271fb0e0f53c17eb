/*
 * Drives the batsman's animator through its two parameters and passes the swing's strike event on
 * to GameManager::ShotTheBall. PlayerAnimations and Reset are opposites: one sets a blend and
 * raises the flag, the other zeroes both.
 */
#include "game/gameplay/PlayerAnimationManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/gameplay/GameManager.h"

PlayerAnimationManager::PlayerAnimationManager() {
    Expose("PlayShot", &PlayerAnimationManager::PlayShot);
    Expose("Reset", &PlayerAnimationManager::Reset);
}

void PlayerAnimationManager::PlayerAnimations(float blendVal) {
    if (!animator) return;
    animator->SetFloat("Blend", blendVal);
    animator->SetBool("Batting", true);
}

void PlayerAnimationManager::PlayShot() {
    if (GameManager* game = GameManager::instance.get()) game->ShotTheBall();
}

void PlayerAnimationManager::Reset() {
    try {
        // Thrown and caught within this method, so a missing animator ends as a logged error and
        // the caller carries on; PlayerAnimations just returns in that case.
        if (!animator) throw std::runtime_error("the batsman has no animator");
        animator->SetFloat("Blend", 0);
        animator->SetBool("Batting", false);
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
}
