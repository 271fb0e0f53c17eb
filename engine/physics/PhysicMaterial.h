#pragma once
// Surface response shared by colliders: how bouncy and how grippy a surface is.
// Colliders hold it by shared_ptr, so one material (say, the struck ball's) can be
// tuned at run time and every collider using it feels the change on its next contact.
#include <memory>

namespace engine {

// How the values of the two touching surfaces are combined. When the two colliders
// ask for different modes, the one later in this list wins (Maximum over Multiply
// over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

class PhysicMaterial {
public:
    PhysicMaterial() = default;
    // bounciness in [0, 1]; frictions are Coulomb coefficients (grass ~0.4-0.8, ice ~0.05).
    PhysicMaterial(float bounciness, float dynamicFriction, float staticFriction,
                   PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average,
                   PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average);

    // Restitution in [0, 1]: 0 stops dead, 1 keeps all of the approach speed.
    // A cricket ball on a hard pitch is about 0.5-0.6. Values outside are clamped.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);

    // Friction while sliding (the one the solver uses). Typical 0.3-0.8; clamped to >= 0.
    float dynamicFriction() const { return dynamicFriction_; }
    void SetDynamicFriction(float value);
    // Kept for scene data; the solver has a single friction coefficient and uses the dynamic one.
    float staticFriction() const { return staticFriction_; }
    void SetStaticFriction(float value);

    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
    void SetBounceCombine(PhysicMaterialCombine mode) { bounceCombine_ = mode; }
    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    void SetFrictionCombine(PhysicMaterialCombine mode) { frictionCombine_ = mode; }

    // The material of colliders that have none: no bounce, friction 0.6, averaged.
    static const PhysicMaterial& Default();

    // The value two surfaces produce together, by the winning mode of the two.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

private:
    float bounciness_ = 0;
    float dynamicFriction_ = 0.6f;
    float staticFriction_ = 0.6f;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
