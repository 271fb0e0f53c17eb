#include "game/modes/PlayAgain.h"

#include "engine/core/World.h"
#include "game/gameplay/Constants.h"
#include "game/modes/MatchModes.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SceneNames.h"

void PlayAgain(engine::World& world) {
    engine::Time::SetTimeScale(1);
    if (HudManager* hud = MenuManager::Hud()) EnterMode(*hud, ModeEntry::PlayAgain);
    Constants::sceneName = SceneName::kGameplay;
    // The new batting scene hides every screen as it starts.
    world.scenes().LoadScene(SceneName::kGameplay);
}
