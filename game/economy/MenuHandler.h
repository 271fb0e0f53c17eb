#pragma once
// Opens the prize wheel: a new wheel screen from its template, over the menu, each time
// the menu's wheel button is pressed. The screen closes (and is destroyed) by itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MenuHandler : public engine::Component {
public:
    std::string SpinWheelPrefab = "SpinWheel";  // the wheel screen's template
    static inline engine::Ref<MenuHandler> instance;

    MenuHandler();
    void Awake() override;
    // Bound to the main menu's "SpinWheelButton". Returns the new screen (null when
    // there is no template of that name).
    engine::GameObject* OpenSpinWheel_Listner();
};
