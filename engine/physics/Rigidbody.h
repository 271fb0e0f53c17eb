#pragma once
// A body moved by the physics world. Its colliders are those on its object and on
// children without a Rigidbody of their own. Its centre of mass is the object's origin.
//
// Transforms: after every physics step the body writes its pose into the transform.
// Game code that writes the transform of a dynamic body between steps teleports it
// (velocity kept); a kinematic body follows its transform every step and pushes
// what it meets with the speed of that motion.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class PhysicsScene;
struct RigidbodyCore;

// How AddForce/AddTorque values are read.
enum class ForceMode {
    Force,           // newtons (N·m): acts over the next physics step only, Δv = F/m·0.02 s
    Acceleration,    // m/s² (rad/s²) regardless of mass, over the next physics step, Δv = a·0.02 s
    Impulse,         // N·s: at once, Δv = J/m
    VelocityChange,  // m/s (rad/s): at once, regardless of mass
};

// Axes a body may not move along or turn about (world axes); combine with |.
enum RigidbodyConstraints : uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms, > 0. A cricket ball is 0.16 kg. Default 1.
    float mass() const { return mass_; }
    void SetMass(float kilograms);

    // Linear drag per second: each step the velocity is multiplied by 1 / (1 + drag·dt)
    // (after that step's added forces, before gravity). 0 = none (default); a ball in air ~0.05-0.2.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    // The same for the spin. Default 0.05; a ball rolling on grass ~0.5-2.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);

    // A kinematic body is moved only by its transform; forces and velocities set by
    // game code are ignored while it is kinematic.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool value);

    // Swept collision so a small fast body cannot pass through thin ones in one step.
    // On by default for every dynamic body; it costs only when the body moves more than
    // half its radius in a step.
    bool continuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool value);

    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);
    bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
    void SetFreezeRotation(bool value);

    // World metres per second (radians per second), as of now.
    Vec3 velocity() const;
    void SetVelocity(const Vec3& metresPerSecond);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& radiansPerSecond);

    // Where the body is now in the world (its transform, once it has stepped).
    Vec3 position() const;
    Quat rotation() const;

    // World-frame force (or impulse, acceleration, velocity change) through the centre of mass.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // The same in the body's local frame.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: also turns the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // World-frame torque in N·m (or N·m·s, rad/s², rad/s).
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // A sleeping body is not simulated until something touches it, a force is added,
    // its velocity or transform is set, or WakeUp is called. Bodies fall asleep by
    // themselves after 2 s below 0.05 m/s.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    void Changed();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool continuous_ = true;
    uint32_t constraints_ = kConstraintsNone;
    std::unique_ptr<RigidbodyCore> core_;
};

}  // namespace engine
