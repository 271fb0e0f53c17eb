#pragma once
// The real menu root over house adverts, for the coin economy's screens: the reward
// dispatcher, screen 1's items, the store, the popups.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Trace.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/economy/ItemMaterials.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/AdvertRoot.h"
#include "scenes/MenuRoot.h"
#include "tests/support/AdWorld.h"

namespace testing_support {

struct ItemsWorld : AdWorld {
    // `store`: the save to play on instead of the in-memory one (it must outlive the world).
    explicit ItemsWorld(const std::string& config = "", engine::PrefStore* store = nullptr) : AdWorld(config) {
        if (store) engine::PlayerPrefs::Use(store);
        ItemMaterials::Reset();
        scenes::BuildMenuRoot(world);
        scenes::RegisterAdvertTemplates();
        root->AddComponent<PluginCallBacksManager>();
        Start();
        MenuManager::instance->CancelInvoke();
        screens = MenuManager::Screens();
    }
    ~ItemsWorld() { ItemMaterials::Reset(); }

    engine::GameObject& Screen(int id) { return *screens->GetScreenStatus(id); }
    template <class T>
    T& On(int id) {
        return *Screen(id).GetComponent<T>();
    }
    CustomizationScreenListner& Items() { return On<CustomizationScreenListner>(ScreenId::kCustomization); }
    // Shows screen 1 and lets its first frame run.
    CustomizationScreenListner& OpenItems() {
        screens->ShowPanel(ScreenId::kCustomization);
        Frames(2);
        return Items();
    }
    // One earned reward of `kind`, as the advert layer hands it over.
    void Earn(const std::string& kind) {
        Constants::whichAd = kind;
        MenuManager::instance->GaveRewardToUser();
    }
    bool Showing(int id) { return screens->GetScreenStatus(id)->activeSelf(); }
    // The trace's item events: "kind index op" each.
    std::vector<std::string> ItemOps() const {
        std::vector<std::string> out;
        for (const std::string& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "item" && j.contains("op"))
                out.push_back(j["kind"].get<std::string>() + " " + std::to_string(j["index"].get<int>()) + " " +
                              j["op"].get<std::string>());
        }
        return out;
    }

    ScreenManager* screens = nullptr;
};

}  // namespace testing_support
