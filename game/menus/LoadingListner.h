#pragma once
// The loading screen, 6: shown by every entry into a match or the mini game. Once up
// it waits `timeToLoad`, then loads Constants::sceneName in the background and fills
// its bar with the load's progress. The next scene's start hides it. A scene that
// cannot be loaded is logged and the player is back on the main menu.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"

class LoadingListner : public engine::Component {
public:
    float timeToLoad = 0.1f;  // seconds of game time before the load starts
    // The bar whose fill amount (0..1) is the load's progress; may be absent.
    engine::Ref<engine::Image> fillingImage;

    LoadingListner();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Load();

private:
    std::shared_ptr<engine::AsyncOperation> load_;
};
