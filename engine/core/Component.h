#pragma once
// Behaviour attached to a scene object. The frame loop calls the hooks below:
//   Awake      once, when the object is first active (at once if it already is)
//   OnEnable   whenever the component becomes active and enabled
//   Start      once, before the first FixedUpdate/Update after it was enabled
//   FixedUpdate every physics step (0.02 s of game time), Update every frame,
//   LateUpdate after every Update and the frame's delayed calls and sequences
//   OnDisable  whenever it stops being active and enabled
//   OnDestroy  once, at the end of the frame in which it was destroyed
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;

// What a contact report carries; copied into every call, so it stays valid
// even if the other object is destroyed from inside the report.
struct Collision {
    Ref<GameObject> gameObject;  // the other object
    Ref<Collider> collider;      // the other object's collider
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // --- lifecycle hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The world stops calling a per-frame hook that a component leaves as it is here
    // (so an override must not call these).
    virtual void Update() { idleHooks_ |= kIdleUpdate; }
    virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
    virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- physics reports (dispatched after the physics step) ---
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // --- application ---
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // --- operations by name (delayed calls, animation events, interface bindings) ---
    // Calls the operation exposed under `name`; false (and an error line) if there is none.
    bool CallMethod(std::string_view name);
    bool HasMethod(std::string_view name) const;

    // Delayed calls by name, on scaled game time. They keep their schedule while the
    // component is disabled or its object inactive, and die with the component.
    void Invoke(std::string_view name, float delaySeconds);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    // A delayed call of one of this component's own operations, with no name: CancelInvoke(name)
    // and IsInvoking(name) do not see it; CancelInvoke() and IsInvoking() do.
    template <class C>
    void Invoke(void (C::*method)(), float delaySeconds) {
        C* self = static_cast<C*>(this);
        InvokeCall([self, method] { (self->*method)(); }, delaySeconds);
    }

    // Timed sequences. Starting one on an inactive object does nothing (a warning is logged).
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

protected:
    Component() = default;

    // Makes an operation callable by name.
    void Expose(std::string name, std::function<void()> fn);
    template <class C>
    void Expose(std::string name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        Expose(std::move(name), [self, method] { (self->*method)(); });
    }

private:
    void InvokeCall(std::function<void()> call, float delaySeconds);

    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    size_t worldSlot_ = 0;  // where the world lists it (components_), so freeing it needs no search
    static constexpr uint8_t kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4;
    uint8_t idleHooks_ = 0;  // per-frame hooks found to do nothing
    std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
