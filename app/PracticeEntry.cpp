/*
 * Waits until the main menu scene is active with no load pending, then hides the menu panel and
 * loads the practice scene, once.
 */
#include "app/PracticeEntry.h"

#include "engine/core/World.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SceneNames.h"
#include "game/ui/ScreenIds.h"
#include "game/ui/ScreenManager.h"

namespace app {

void PracticeEntry::LateUpdate() {
    if (entered_ || world().scenes().activeSceneName() != SceneName::kMainMenu || world().scenes().loadPending())
        return;
    ScreenManager* screens = MenuManager::Screens();
    if (!screens) return;
    entered_ = true;
    screens->HidePanel(ScreenId::kMainMenu);
    world().scenes().LoadScene(SceneName::kActivity);
}

PracticeEntry& LaunchPractice(engine::World& world) {
    world.scenes().LoadScene(SceneName::kAdsInitializer);
    auto& object = world.CreateObject("Practice Entry");
    // Without this the object would go with the first scene change, before LateUpdate could see
    // the menu.
    world.DontDestroyOnLoad(object);
    return object.AddComponent<PracticeEntry>();
}

}  // namespace app
