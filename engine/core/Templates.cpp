/*
 * Two process-wide tables looked up by name: factories that build objects in a given world, and
 * shared resources with their type erased. Each table is a static inside a function, created on
 * first use, so registration works even during static initialisation.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// std::less<> lets find take a string_view without building a string.
std::map<std::string, Templates::Factory, std::less<>>& Factories() {
    static std::map<std::string, Templates::Factory, std::less<>> factories;
    return factories;
}
// The type name is kept because a void pointer may only be cast back to the type it came from.
struct Stored {
    std::shared_ptr<void> resource;
    std::string type;
};
std::map<std::string, Stored, std::less<>>& Store() {
    static std::map<std::string, Stored, std::less<>> store;
    return store;
}
}  // namespace

void Templates::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }
bool Templates::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }
void Templates::Clear() { Factories().clear(); }

GameObject* Templates::Instantiate(World& world, std::string_view name) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        log::Error("No template named '" + std::string(name) + "'");
        return nullptr;
    }
    return &it->second(world);
}

GameObject* Templates::Instantiate(World& world, std::string_view name, const Vec3& position, const Quat& rotation,
                                   Transform* parent) {
    GameObject* obj = Instantiate(world, name);
    if (!obj) return nullptr;
    // Attached first with local values kept, then placed: position and rotation are world values
    // even under a parent, while the template's scale combines with the parent's.
    if (parent) obj->transform().SetParent(parent, false);
    obj->transform().SetPositionAndRotation(position, rotation);
    return obj;
}

void Resources::AddAny(std::string name, std::shared_ptr<void> resource, const char* type) {
    Store()[std::move(name)] = {std::move(resource), type};
}

std::shared_ptr<void> Resources::LoadAny(std::string_view name, const char* type) {
    auto it = Store().find(name);
    // The type must match exactly; a resource stored as a derived class is not found as its base.
    if (it == Store().end() || it->second.type != type) return nullptr;
    return it->second.resource;
}

void Resources::Clear() { Store().clear(); }

}  // namespace engine
