#pragma once
// The opponent search (screen 22) and the two change-mode popups (20 and 21).
#include "engine/core/GameObject.h"

namespace scenes::menu {

void BuildMatchmakingScreen(engine::GameObject& screen);
void BuildChallengesPopup(engine::GameObject& screen);
void BuildMultiplayerPopup(engine::GameObject& screen);

}  // namespace scenes::menu
