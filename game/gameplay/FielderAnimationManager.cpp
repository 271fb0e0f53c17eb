/*
 * Turns two animation events, exposed by name, into ball swaps and the scoring of the shot.
 */
#include "game/gameplay/FielderAnimationManager.h"

#include "game/gameplay/GameManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"

FielderAnimationManager::FielderAnimationManager() {
    Expose("Pick", &FielderAnimationManager::Pick);
    Expose("Picked", &FielderAnimationManager::Picked);
}

void FielderAnimationManager::Pick() {
    if (ballInHand) ballInHand->SetActive(false);
    if (MenuManager* menu = MenuManager::instance.get())
        if (UIManager* ui = menu->_gameplayUIManager.get()) ui->GetScoreForThisShot();
}

void FielderAnimationManager::Picked() {
    // StrikeBall empties ballClone when the ball is hit, so the loose ball is reached through
    // ballCloneToDestroy, which still names it.
    if (GameManager* game = GameManager::instance.get())
        if (engine::GameObject* ball = game->ballCloneToDestroy.get()) ball->SetActive(false);
    if (ballInHand) ballInHand->SetActive(true);
}
