#pragma once
// Fades, locks or lets presses through a whole subtree (a screen, a popup).
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // false: presses pass through to what lies behind

    ~CanvasGroup() override;
    void Awake() override;
    void OnDestroy() override;

    // Over the object and its enabled ancestors' groups.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
