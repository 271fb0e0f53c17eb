#pragma once
// A start-up loader: moves on to `sceneName` `delay` seconds after its scene starts.
#include <string>

#include "engine/core/Component.h"
#include "game/core/SceneNames.h"

class LoadSceneManager : public engine::Component {
public:
    float delay = 3;  // seconds of game time
    std::string sceneName = SceneName::kMainMenu;

    LoadSceneManager();
    void Start() override;
    // A plain (not background) load of `sceneName`.
    void LoadScene();
};
