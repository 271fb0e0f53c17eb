#pragma once
// One drill of the practice, on the drill's object: where its player starts, its
// camera, its controls and the instruction shown while it is played.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ActivityData : public engine::Component {
public:
    engine::Ref<engine::GameObject> position;  // its transform: where and how the player starts
    engine::Ref<engine::GameObject> cameraforThisActivity;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> _uiRelated;
    std::string objective;
    engine::Ref<engine::GameObject> targetForCamera;

    void OnEnable() override;
};
