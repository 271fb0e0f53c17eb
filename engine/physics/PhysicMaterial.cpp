/*
 * Stores surface values within their limits and merges those of two touching surfaces into one
 * number.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

PhysicMaterial::PhysicMaterial(float bounciness, float dynamicFriction, float staticFriction,
                               PhysicMaterialCombine bounceCombine, PhysicMaterialCombine frictionCombine)
    : bounceCombine_(bounceCombine), frictionCombine_(frictionCombine) {
    // Going through the setters gives constructor arguments the same clamping as later changes.
    SetBounciness(bounciness);
    SetDynamicFriction(dynamicFriction);
    SetStaticFriction(staticFriction);
}

void PhysicMaterial::SetBounciness(float value) { bounciness_ = std::clamp(value, 0.0f, 1.0f); }
void PhysicMaterial::SetDynamicFriction(float value) { dynamicFriction_ = std::max(value, 0.0f); }
void PhysicMaterial::SetStaticFriction(float value) { staticFriction_ = std::max(value, 0.0f); }

const PhysicMaterial& PhysicMaterial::Default() {
    // Built on first use and shared by reference from then on.
    static const PhysicMaterial material;
    return material;
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    // The enum's numeric order is the priority, so renumbering it changes results. Average (0)
    // with Multiply (2) picks Multiply: 0.5 and 0.6 give 0.3.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    // Reached only by a mode outside the enum.
    return (a + b) * 0.5f;
}

}  // namespace engine
