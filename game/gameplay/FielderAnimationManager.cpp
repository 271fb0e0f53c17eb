/*
 * Swaps two ball objects by activating one and deactivating the other, and signals ballGathered
 * when the one in hand goes away.
 */
#include "game/gameplay/FielderAnimationManager.h"

#include "game/gameplay/GameManager.h"
#include "game/gameplay/MatchEvents.h"

FielderAnimationManager::FielderAnimationManager() {
    Expose("Pick", &FielderAnimationManager::Pick);
    Expose("Picked", &FielderAnimationManager::Picked);
}

void FielderAnimationManager::Pick() {
    if (ballInHand) ballInHand->SetActive(false);
    MatchEvents::ballGathered.Emit();
}

void FielderAnimationManager::Picked() {
    if (GameManager* game = GameManager::instance.get())
        if (engine::GameObject* ball = game->ballCloneToDestroy.get()) ball->SetActive(false);
    // He gets the ball in hand even when there was no loose one left to hide.
    if (ballInHand) ballInHand->SetActive(true);
}
