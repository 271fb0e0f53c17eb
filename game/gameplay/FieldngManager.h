#pragma once
// The batting scene's fielders: who they are, where each one starts, and putting
// them back (place and animation) between balls.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class FieldngManager : public engine::Component {
public:
    // The fielding of the batting scene while it lives.
    static inline engine::Ref<FieldngManager> instance;

    std::vector<engine::Ref<engine::GameObject>> allFielders;  // each fielder's moving root
    std::vector<engine::Vec3> allfieldersSpawningPosition;     // world space, metres
    std::vector<engine::Vec3> allfieldersSpawningRotation;     // world Euler angles, degrees

    FieldngManager();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows the fielders, except the two spots the scene keeps as it set them.
    // Does nothing during the tutorial's third step.
    void EnableFielders();
    // Every fielder back at his start position and rotation.
    void ResetFielders();
    // Every fielder's model back to idle.
    void ResetFieldersAnimation();

    // Fielders EnableFielders never activates.
    static constexpr int kKeptAsSceneLeftThem[] = {3, 5};
};
