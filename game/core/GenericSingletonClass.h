#pragma once
// A component that exists once per process: created on first use if the scene
// has none, kept across scene loads, and any later copy removes its own object.
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

template <class T>
class GenericSingletonClass : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    static T* Instance() {
        if (!instance) {
            engine::World& world = *engine::World::Current();
            instance = world.FindObjectOfType<T>();
            if (!instance) {
                engine::GameObject& obj = world.CreateObject(engine::SimpleTypeName<T>());
                instance = &obj.AddComponent<T>();
            }
        }
        return instance.get();
    }

    // Derived classes that override Awake call this first.
    void Awake() override {
        world().DontDestroyOnLoad(gameObject());
        if (instance && instance.get() != static_cast<T*>(this))
            world().Destroy(gameObject());
        else
            instance = static_cast<T*>(this);
    }
};
