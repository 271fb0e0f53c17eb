#pragma once
// The persistent canvas after the start-up, on the main menu, with stand-ins for the
// scenes the hub loads so nothing heavy is built. Every load is counted by name.
#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

struct HubWorld : TestWorld {
    explicit HubWorld(int tutorialStep = 5) {
        prefs.SetInt(PrefKeys::TutorialManager, tutorialStep);
        for (const char* name : {"MainMenu", "Gameplay", "Activity"})
            world.scenes().Register(name, [this, name](engine::World& w) {
                ++loads[name];
                w.CreateObject(std::string(name) + " Stand-in");
            });
        scenes::BuildMenuRoot(world);
        menu = MenuManager::instance.get();
        screens = menu->_screenManager.get();
        // The root leaves the start-up screen for the main menu 0.2 s after it starts.
        Seconds(0.5);
    }
    ~HubWorld() {
        Constants::selectedMode = "Chellenges";
        Constants::totalBalls = 6;
        Constants::totalTarget = 0;
        Constants::totalRuns = 0;
        Constants::sceneName = "null";
        Constants::highScoreIndicationOnce = true;
        Constants::matchDecided = false;
    }

    // A button of the canvas by object name, shown or not.
    // Several screens carry a button of the same name (HOME, RESTART): the one showing comes first.
    engine::Button* ButtonNamed(const std::string& name) const {
        engine::Button* hidden = nullptr;
        for (engine::Button* b : menu->gameObject().GetComponentsInChildren<engine::Button>(true)) {
            if (b->name() != name) continue;
            if (b->gameObject().activeInHierarchy()) return b;
            if (!hidden) hidden = b;
        }
        return hidden;
    }
    // Presses it as a player would: only an active, interactable button does anything.
    bool Click(const std::string& name) const {
        engine::Button* b = ButtonNamed(name);
        return b && b->Click();
    }
    bool Shown(int id) const { return screens->GetScreenStatus(id)->activeSelf(); }
    template <typename C>
    C& On(int id) const {
        return *screens->GetScreenStatus(id)->GetComponentInChildren<C>(true);
    }

    MenuManager* menu = nullptr;
    ScreenManager* screens = nullptr;
    std::map<std::string, int> loads;
};

}  // namespace testing_support
