/*
 * Passes a component's requests on to its object and, through that object, to the world, whose
 * clock, scheduler and sequences do the timed work. What is kept here is the enabled flag and the
 * table of operations callable by name, which direct calls and delayed calls by name both look up.
 * Most methods follow gameObject_ without a check, so they need the component to be attached
 * first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }

// The flag is stored even with no object or an inactive one; the world is told only when the
// object is active in the hierarchy, since otherwise nothing is running to switch.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        world().ActivateComponent(*this);
    else
        world().DeactivateComponent(*this);
}

// Follows the hooks rather than the flag: true from OnEnable until OnDisable, so it can differ
// from enabled().
bool Component::isActiveAndEnabled() const { return enabledCalled_ && !destroyed_; }

// Exposing a name again replaces its earlier operation.
void Component::Expose(std::string name, std::function<void()> fn) { methods_[std::move(name)] = std::move(fn); }

bool Component::HasMethod(std::string_view name) const { return methods_.find(std::string(name)) != methods_.end(); }

bool Component::CallMethod(std::string_view name) {
    auto it = methods_.find(std::string(name));
    if (it == methods_.end()) {
        log::Error("Trying to call '" + std::string(name) + "' on '" + gameObject_->name() + "': no such operation");
        return false;
    }
    auto fn = it->second;  // the call may expose or replace operations
    fn();
    return true;
}

// Delayed calls run whether or not the component is enabled or its object active:
// screens schedule their own follow-ups and hide themselves before they are due.
// Only destroying the component removes them.
void Component::Invoke(std::string_view name, float delaySeconds) {
    if (!HasMethod(name)) {
        log::Error("Trying to Invoke '" + std::string(name) + "' on '" + gameObject_->name() + "': no such operation");
        return;
    }
    // The due time is absolute on the scaled clock: at time 12, a delay of 1.5 is due at 13.5. The
    // last argument is the repeat period, and 0 means a single call.
    world().scheduler().Add(*this, name, world().clock().time() + delaySeconds, 0);
}

void Component::InvokeCall(std::function<void()> call, float delaySeconds) {
    world().scheduler().Add(*this, std::move(call), world().clock().time() + delaySeconds);
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds) {
    if (!HasMethod(name)) {
        log::Error("Trying to Invoke '" + std::string(name) + "' on '" + gameObject_->name() + "': no such operation");
        return;
    }
    // A repeat of 0 would fire every frame forever; treat it as one frame of physics.
    world().scheduler().Add(*this, name, world().clock().time() + delaySeconds,
                            repeatSeconds > 0 ? repeatSeconds : Clock::kFixedDeltaTime);
}

void Component::CancelInvoke(std::string_view name) { world().scheduler().Cancel(*this, name); }
void Component::CancelInvoke() { world().scheduler().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return world().scheduler().Has(*this, name); }
bool Component::IsInvoking() const { return world().scheduler().HasAny(*this); }

SequenceId Component::StartSequence(Sequence sequence) {
    // Only the object's activity and destruction count here, so a disabled component on an active
    // object can still start a sequence. A refused start returns a default id.
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        log::Warning("Sequence not started on '" + gameObject_->name() + "': the object is inactive");
        return {};
    }
    return world().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { world().sequences().Stop(id); }
void Component::StopAllSequences() { world().sequences().StopOwner(*this); }

}  // namespace engine
