/*
 * Turns a lost focus into a click on the visible pause button, so the match pauses exactly as if
 * the player had pressed it.
 */
#include "game/menus/FocusPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuManager.h"

void FocusPause::OnApplicationPause(bool paused) {
    if (!paused) return;
    HudManager* hud = MenuManager::Hud();
    engine::GameObject* button = hud ? hud->pauseButton.get() : nullptr;
    if (!button || !button->activeInHierarchy()) return;
    if (auto* press = button->GetComponent<engine::Button>()) press->Click();
}
