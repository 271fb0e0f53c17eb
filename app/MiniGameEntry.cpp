/*
 * Takes a run from the main menu into the mini game: LaunchMiniGame begins the start-up chain with
 * an object that carries the entry, and Enter picks the screen to go through.
 */
#include "app/MiniGameEntry.h"

#include "app/MiniGameBot.h"
#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/ScreenManager.h"

namespace app {

void MiniGameEntry::Enter(ScreenManager& screens) {
    if (viaSearch) {
        screens.ShowPanel(ScreenId::kMultiplayerMatchmaking);
        return;
    }
    // Straight to the loading screen, which loads Constants::sceneName.
    MenuEntry::ChooseScene(SceneName::kMiniGame);
    screens.ShowPanel(ScreenId::kLoading);
}

MiniGameEntry& LaunchMiniGame(engine::World& world, std::optional<float> bot) {
    engine::GameObject& object = StartTowards(world, "Mini Game Entry");
    auto& entry = object.AddComponent<MiniGameEntry>();
    // The bot sits on the entry's object, so it too survives the scene loads. A skill of 0 still
    // makes a bot; only an absent one does not.
    if (bot) {
        auto& player = object.AddComponent<MiniGameBot>();
        player.skill = *bot;
        player.quitWhenOver = true;
    }
    // Enter waits for the menu scene, so the caller can still set viaSearch on the returned entry.
    return entry;
}

}  // namespace app
