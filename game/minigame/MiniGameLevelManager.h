#pragma once
// Sets up the stored mini-game level whenever the mini game's screen shows: the level's
// object, its finish line and the controller's per-level values.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class MiniGameLevelManager : public engine::Component {
public:
    static constexpr int kLevelCount = 10;

    std::vector<engine::Ref<engine::GameObject>> allLevels;  // one per level, each with a MiniGameLevelData
    // Where the finish line stands across the ground and how high; its z is the level's distance.
    engine::Vec3 finishLineOrigin{0};

    void OnEnable() override;
    // The stored level, kept within the levels there are.
    int CurrentLevel() const;
};
