#pragma once
// The bar at the top of a screen: the coin balance and the store and settings buttons.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TopBarManager : public engine::Component {
public:
    engine::Ref<engine::Text> totalCashText;  // may be absent
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> settingsButton;

    TopBarManager();
    void OnEnable() override;

    // Shows the stored coin balance; every writer of "TotalCash" calls this.
    void SetCash();
    void StoreButtonPressed();
    void SettingsButtonPressed();
    void BackButtonPressed();
};
