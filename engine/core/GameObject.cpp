/*
 * Keeps an object's component list and active flag and tells the world about each change: a
 * component is owned here before it is registered, and a changed flag has the world refresh the
 * active state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    world_->RefreshActive(*this);
}

bool GameObject::persistent() const {
    // The flag counts on the root alone, so a child's own value has no effect.
    return const_cast<Transform&>(transform_).root().gameObject().persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    world_->RegisterComponent(c);
}

bool GameObject::SendMessage(std::string_view method) {
    bool any = false;
    // Reading the size again each turn keeps the loop valid if a called method adds a component
    // and the vector reallocates.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.destroyed_ && c.HasMethod(method)) {
            any = true;
            c.CallMethod(method);
        }
    }
    return any;
}

}  // namespace engine
