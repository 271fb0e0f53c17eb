#include "game/ui/TopBarManager.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/ui/ScreenManager.h"

namespace {

// Searches the world on each press and keeps no pointer, so the bar needs no wiring to the
// registry; the buttons do nothing when none is found.
ScreenManager* Registry(engine::World& world) { return world.FindObjectOfType<ScreenManager>(true); }
}  // namespace

TopBarManager::TopBarManager() {
    Expose("SetCash", &TopBarManager::SetCash);
    Expose("StoreButtonPressed", &TopBarManager::StoreButtonPressed);
    Expose("SettingsButtonPressed", &TopBarManager::SettingsButtonPressed);
    Expose("BackButtonPressed", &TopBarManager::BackButtonPressed);
}

void TopBarManager::OnEnable() { SetCash(); }

void TopBarManager::SetCash() {
    if (totalCashText) totalCashText->text = std::to_string(Constants::GetPref(PrefKeys::TotalCash));
}

void TopBarManager::StoreButtonPressed() {
    if (ScreenManager* screens = Registry(world())) screens->ShowPanel(ScreenId::kStore);
}

void TopBarManager::SettingsButtonPressed() {
    if (ScreenManager* screens = Registry(world())) screens->ShowPanel(ScreenId::kSettings);
}

void TopBarManager::BackButtonPressed() {}
