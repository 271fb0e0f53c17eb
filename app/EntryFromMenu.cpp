/*
 * Waits, one late update after another, until the menu scene is active with no load pending and
 * its screens exist, then hides the main menu and hands over to the subclass's Enter.
 */
#include "app/EntryFromMenu.h"

#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace app {

void EntryFromMenu::LateUpdate() {
    if (entered_ || world().scenes().activeSceneName() != SceneName::kMainMenu || world().scenes().loadPending())
        return;
    ScreenManager* screens = MenuManager::Screens();
    if (!screens) return;
    // Set before Enter runs, so every later update returns at the first test and the entry happens
    // once.
    entered_ = true;
    screens->HidePanel(ScreenId::kMainMenu);
    Enter(*screens);
}

engine::GameObject& StartTowards(engine::World& world, const std::string& name) {
    world.scenes().LoadScene(SceneName::kAdsInitializer);
    auto& object = world.CreateObject(name);
    world.DontDestroyOnLoad(object);
    return object;
}

}  // namespace app
