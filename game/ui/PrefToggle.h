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
    int absent = 0;  // what the setting reads while it has never been stored

    // Wires the toggle to write the setting when the player changes it.
    void Bind(engine::Toggle& target, std::string prefKey, int absentValue = 0);
    void OnEnable() override;  // shows the stored value
};
