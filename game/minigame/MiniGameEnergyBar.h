#pragma once
// The power bar between shots: the stored power against what the level asks for.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class MiniGameEnergyBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;  // a filled image
    void Update() override;
};
