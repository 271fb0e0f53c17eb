#pragma once
// The scene graph and its frame loop. One world is current at a time; game code
// reaches it through World::Current() (tests make their own).
//
// Frame order: pending Starts; physics steps (FixedUpdate, then each subsystem's
// step and its reports); Update; subsystems' AfterUpdate; delayed calls; timed
// sequences; LateUpdate; then, at the end of the frame, destruction and scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SequenceRunner.h"

namespace engine {

// A service stepped by the frame loop (physics, animation, audio, rendering).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual void AfterUpdate(float /*dt*/) {}
    virtual void EndFrame() {}
    // The application went to the background (true) or came back (false).
    virtual void ApplicationPause(bool /*paused*/) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    void MakeCurrent();

    // --- objects ---
    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Destroyed at the end of this frame (or once `delaySeconds` of game time have passed).
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (o && !o->destroyQueued_ && (includeInactive || o->activeInHierarchy_))
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o && !o->destroyQueued_ && (includeInactive || o->activeInHierarchy_))
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // First active object with this name (or path "Root/Child/Grandchild").
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const;

    // --- the loop ---
    void Step(float realDeltaSeconds);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    SequenceRunner& sequences() { return sequences_; }
    void AddSubsystem(Subsystem& subsystem);
    void RemoveSubsystem(Subsystem& subsystem);

    // A service of this world (the physics world, the audio mixer...), created on first
    // use with T(World&), stepped as a subsystem and destroyed after every object.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        services_.push_back(std::move(created));
        AddSubsystem(ref);
        return ref;
    }
    template <class T>
    T* FindService() const {
        for (const auto& s : services_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- application ---
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // True while a scene load or the world's end destroys objects wholesale.
    bool unloading() const { return tearingDown_ || unloading_; }
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    // Used by the engine itself.
    void RefreshActive(GameObject& object);
    void RegisterComponent(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void QueueStart(Component& component);
    void UnloadSceneObjects();

    // Goes up whenever a component comes or goes or an object changes parent, so a
    // component may keep what it found on other objects while this holds.
    uint64_t structureVersion() const { return structureVersion_; }
    void StructureChanged() { ++structureVersion_; }

private:
    void RefreshActive(GameObject& object, bool parentActive);
    void RunStarts();
    template <class F>
    void ForEachReady(int phase, F&& call);
    void ComponentsChanged() {
        ++componentsVersion_;
        ++structureVersion_;
    }
    void EndFrame();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Compact();

    Clock clock_;
    SceneManager scenes_;
    Scheduler scheduler_;
    SequenceRunner sequences_{clock_};
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once freed
    std::vector<Component*> components_;                // creation order; null once freed
    std::vector<Component*> pendingStart_;
    // For each per-frame hook (update, fixed update, late update): the started components
    // that may do something in it, in creation order, as of componentsVersion_.
    struct HookList {
        std::vector<Component*> components;
        uint64_t version = ~0ull;
    };
    HookList hookLists_[3];
    uint64_t componentsVersion_ = 0;
    uint64_t structureVersion_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Subsystem*> subsystems_;
    std::vector<std::unique_ptr<Subsystem>> services_;
    bool needsCompact_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    bool unloading_ = false;
    World* previous_ = nullptr;
};

// Shortcuts to the current world's clock.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
double time();
double unscaledTime();
float timeScale();
void SetTimeScale(float scale);
int64_t frameCount();
}  // namespace Time

}  // namespace engine
