#pragma once
// The challenges screen (2): it shows the level grid (23) it holds, which puts every
// level button in its state as it shows.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ChallengeScreenListner : public engine::Component {
public:
    engine::Ref<engine::GameObject> levelManager;  // the grid's object

    void OnEnable() override;
    // Back to the main menu.
    void BackButtonPressed();
};
