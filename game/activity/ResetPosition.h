#pragma once
// Puts its object back where it stood when it was last shown, once it is hidden.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ResetPosition : public engine::Component {
public:
    engine::Vec3 position{0};
    engine::Quat rotation = engine::kIdentity;

    void OnEnable() override;
    void OnDisable() override;
};
