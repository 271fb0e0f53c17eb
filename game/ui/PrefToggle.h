#pragma once
// A toggle that shows and writes one stored on/off setting (an int, 1 for on).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class PrefToggle : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::Toggle> toggle;

    // Wires the toggle to write the setting when the player changes it.
    void Bind(engine::Toggle& target, std::string prefKey);
    void OnEnable() override;  // shows the stored value
};
