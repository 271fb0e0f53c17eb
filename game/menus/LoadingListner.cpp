/*
 * Drives a loading bar from an asynchronous scene load. OnEnable schedules Load by name, which is
 * why the constructor exposes it, and Load stores the operation in load_. Update copies the
 * progress from load_ every frame and does nothing while it is null, which covers both the waiting
 * time and a load that failed to start.
 */
#include "game/menus/LoadingListner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

LoadingListner::LoadingListner() { Expose("Load", &LoadingListner::Load); }

void LoadingListner::OnEnable() {
    // Without this, a second showing would fill the emptied bar with the progress of the previous
    // load.
    load_.reset();
    if (fillingImage) fillingImage->fillAmount = 0;
    CancelInvoke("Load");
    Invoke("Load", timeToLoad);
}

void LoadingListner::OnDisable() { CancelInvoke("Load"); }

void LoadingListner::Update() {
    if (load_ && fillingImage) fillingImage->fillAmount = load_->progress;
}

void LoadingListner::Load() {
    // The opponent of the coming match wears a kit drawn on the customization screen.
    if (ScreenManager* screens = MenuManager::Screens())
        if (engine::GameObject* items = screens->GetScreenStatus(ScreenId::kCustomization))
            if (auto* listner = items->GetComponent<CustomizationScreenListner>()) listner->SelectedOpponent();
    load_ = world().scenes().LoadSceneAsync(Constants::sceneName);
    if (load_) return;
    engine::log::Error("The loading screen cannot open '" + Constants::sceneName + "'; back to the main menu");
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->HidePanel(ScreenId::kLoading);
        screens->ShowPanel(ScreenId::kMainMenu);
    }
}
