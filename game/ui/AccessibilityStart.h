#pragma once
// Applies the stored text size as the game starts (it lives on the persistent canvas), and
// whenever the setting changes.
#include "engine/core/Component.h"

class AccessibilityStart : public engine::Component {
public:
    void Awake() override { ApplyTextSize(); }

    // "TextSize": 100, 125 or 150; anything else reads as 100.
    static int StoredTextSize();
    static void ApplyTextSize();
};
