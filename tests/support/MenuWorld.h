#pragma once
// The persistent menu root on its own, past the tutorial, with stand-in menu and batting
// scenes that count their loads, and the trace kept in memory.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "game/core/PrefKeys.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

struct MenuWorld : TestWorld {
    MenuWorld() {
        engine::Trace::OpenMemory();
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        world.scenes().Register("MainMenu", [this](engine::World&) { ++menuLoads; });
        world.scenes().Register("Gameplay", [this](engine::World&) { ++battingLoads; });
        scenes::BuildMenuRoot(world).GetComponent<MenuManager>()->CancelInvoke("LoadScene");
        screens = MenuManager::instance->_screenManager.get();
        Frames(1);
    }
    ~MenuWorld() { engine::Trace::Close(); }

    engine::GameObject* Screen(int id) const { return screens->GetScreenStatus(id); }
    bool Showing(int id) const { return Screen(id)->activeInHierarchy(); }
    // The button named `name` on screen `id`, shown or not.
    engine::Button* ButtonOn(int id, const std::string& name) const {
        for (auto* button : Screen(id)->GetComponentsInChildren<engine::Button>(true))
            if (button->gameObject().name() == name) return button;
        return nullptr;
    }
    template <class T>
    T& On(int id) const {
        return *Screen(id)->GetComponent<T>();
    }
    // Every trace event `ev`, oldest first.
    std::vector<nlohmann::json> Events(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == ev) out.push_back(j);
        }
        return out;
    }
    int Cash() const { return prefs.GetInt(PrefKeys::TotalCash, 0); }

    ScreenManager* screens = nullptr;
    int menuLoads = 0;
    int battingLoads = 0;
};

}  // namespace testing_support
