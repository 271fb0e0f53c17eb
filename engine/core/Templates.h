#pragma once
// Named templates ("prefabs"): factories that build a ready scene object, and
// resources loaded by name.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Templates {
public:
    using Factory = std::function<GameObject&(World&)>;

    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
    static void Clear();

    // A new object built from the template; nullptr (and an error line) if there is none.
    static GameObject* Instantiate(World& world, std::string_view name);
    static GameObject* Instantiate(World& world, std::string_view name, const Vec3& position, const Quat& rotation,
                                   Transform* parent = nullptr);
};

class Resources {
public:
    template <class T>
    static void Add(std::string name, std::shared_ptr<T> resource) {
        AddAny(std::move(name), std::shared_ptr<void>(resource), typeid(T).name());
    }
    // The resource stored under `name`, or null when there is none of that type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadAny(name, typeid(T).name()));
    }
    static void Clear();

private:
    static void AddAny(std::string name, std::shared_ptr<void> resource, const char* type);
    static std::shared_ptr<void> LoadAny(std::string_view name, const char* type);
};

}  // namespace engine
