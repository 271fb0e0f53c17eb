#pragma once
// The wheel's rim lights: while enabled, alternate bulbs light in turn; disabled, all
// are dim.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

class BulbLights : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> bulbs;
    engine::Color lit = engine::Color::Hex(0xfff3a0);
    engine::Color dim = engine::Color::Hex(0x6b5a2a);
    float stepSeconds = 0.12f;  // real time between the two halves lighting

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Back to the first half lit, as if just switched on.
    void Rebind();

    int phase() const { return phase_; }

private:
    void Paint(bool allDim);
    float elapsed_ = 0;
    int phase_ = 0;
};
