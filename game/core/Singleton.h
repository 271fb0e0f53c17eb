#pragma once
// Local: VelqAdmobOpenAds is only a vendor-sounding namespace; nothing here needs a vendor SDK.
// A single-instance component base for the app-open advert launcher. Unlike
// GenericSingletonClass it locks around lookup and creation and refuses to create
// anything once an instance has been destroyed (the app is quitting).
#include <mutex>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "game/core/ResetHooks.h"

namespace VelqAdmobOpenAds {

template <class T>
class Singleton : public engine::Component {
public:
    // Every kind of singleton made in this process is forgotten with the rest of the game
    // state (GameState::ResetAll).
    Singleton() {
        static const bool registered = (GameState::OnResetAll(&ResetStatics), true);
        (void)registered;
    }

    // No instance, and creating one allowed again, as in a new process.
    static void ResetStatics() {
        std::lock_guard guard(_lock);
        _instance.reset();
        applicationIsQuitting = false;
    }

    static T* Instance() {
        if (applicationIsQuitting) {
            engine::log::Warning("[Singleton] Instance '" + engine::FullTypeName<T>() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard guard(_lock);
        if (!_instance) {
            engine::World& world = *engine::World::Current();
            _instance = world.FindObjectOfType<T>();
            if (world.FindObjectsOfType<T>().size() > 1) {
                engine::log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopenning "
                    "the scene might fix it.");
            } else if (!_instance) {
                engine::GameObject& obj = world.CreateObject("~" + engine::FullTypeName<T>());
                _instance = &obj.AddComponent<T>();
                world.DontDestroyOnLoad(obj);
                engine::log::Info("[Singleton] An instance of " + engine::FullTypeName<T>() +
                                  " is needed in the scene, so '" + obj.name() +
                                  "' was created to last the whole game.");
            } else {
                engine::log::Info("[Singleton] Using instance already created: " + _instance->gameObject().name());
            }
        }
        return _instance.get();
    }

    // Derived classes that override OnDestroy call this too.
    void OnDestroy() override { applicationIsQuitting = true; }

protected:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace VelqAdmobOpenAds
