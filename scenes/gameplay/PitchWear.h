#pragma once
// The strip wears as the innings goes on: its footmarks and the rough at a length show
// more with every ball bowled, and it is fresh again for a new innings.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::gameplay {

// How worn the strip looks (0..1) after `balls` of an innings.
float PitchWearAfter(int balls);

class PitchWear : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> strip;
    void Update() override;
};

}  // namespace scenes::gameplay
