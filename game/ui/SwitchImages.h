#pragma once
// The two faces of an on/off switch on the pause and settings screens, and the stored
// setting behind it (1 on, 0 off).
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct SwitchImages {
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;

    // Shows the face for `isOn`.
    void Show(bool isOn) const {
        if (on) on->SetActive(isOn);
        if (off) off->SetActive(!isOn);
    }
    // Stores 1 or 0 under `key` and shows the face.
    void Store(std::string_view key, bool isOn) const;
    // The face of the stored value (non-zero is on).
    void ShowStored(std::string_view key) const;
    bool showingOn() const { return on && on->activeSelf(); }
};
