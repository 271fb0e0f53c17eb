/*
 * Keeps the game objects and a flat list of their components, and carries both through activation,
 * the frame hooks and destruction. Step drives a frame: it runs pending Starts, the hook passes,
 * the subsystems and the timed work, then hands over to EndFrame. Destroy merely flags and queues,
 * so pointers stay valid during the passes; EndFrame drains the queues through DestroyNow and
 * DestroyComponentNow. Those leave null slots in the lists, which Compact closes at the end, so
 * loops over the lists test for null. Code that changes components_ calls ComponentsChanged, which
 * makes the cached hook lists rebuild.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* gCurrent = nullptr;

// Parents come before their children: A with children B and D, where B has child C, gives A, B, C,
// D. DestroyNow walks this list backwards to free leaves first.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

World::World() {
    // Worlds nest: the new one takes over as current and remembers which one it displaced.
    previous_ = gCurrent;
    gCurrent = this;
}

World::~World() {
    tearingDown_ = true;
    World* saved = gCurrent;
    // OnDestroy handlers may reach for World::Current() or Time, so this world must be the current
    // one while they run.
    gCurrent = this;
    for (GameObject* root : RootObjects()) DestroyNow(*root);
    objects_.clear();
    components_.clear();
    ComponentsChanged();
    // This list holds raw pointers to the services, so it is emptied before they are freed.
    subsystems_.clear();
    while (!services_.empty()) services_.pop_back();  // newest first
    // If this world was current on entry, the one it displaced comes back; otherwise whichever
    // world was current stays so.
    gCurrent = (saved == this) ? previous_ : saved;
}

World* World::Current() { return gCurrent; }
void World::MakeCurrent() { gCurrent = this; }

// --- objects ---

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    // The slot must equal the index the object is about to get; DestroyNow uses it to find the
    // object without a search.
    ref.worldSlot_ = objects_.size();
    objects_.push_back(std::move(obj));
    if (parent) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
    }
    // An object created under an inactive parent starts inactive, even though its own switch is
    // on.
    ref.activeInHierarchy_ = ref.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    return ref;
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroyQueued_) return;
    // A delayed request sets no flag, so the object stays active and findable until it falls due.
    // With time at 10 and a delay of 2, due is 12, and the first EndFrame that sees time 12 or
    // later queues it.
    if (delaySeconds > 0) {
        timedDestroys_.push_back({Ref<GameObject>(object), clock_.time() + delaySeconds});
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is flagged at once, so lookups and hook passes skip it for the rest of the
    // frame. Queuing the top is enough, because DestroyNow collects the subtree again.
    for (GameObject* o : subtree) o->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The flag goes on the root because UnloadSceneObjects looks at roots alone.
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object)
        log::Warning("DontDestroyOnLoad on '" + object.name() + "' keeps its whole root '" + root.name() + "'");
    root.persistent_ = true;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    // Without a slash this is the whole name, and an object at any depth can match. For
    // "Root/Child/Grandchild" it is "Root", and the root's transform is asked for
    // "Child/Grandchild"; if that fails, the search goes on to the next root of the same name.
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o || o->destroyQueued_ || !o->activeInHierarchy_ || o->name_ != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->transform_.parent_) continue;  // a path starts at a root
        if (Transform* t = o->transform_.Find(nameOrPath.substr(slash + 1)); t && t->gameObject().activeInHierarchy_)
            return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && !o->destroyQueued_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->destroyQueued_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// Returns a copy, inactive and queued objects included, so callers can destroy roots while walking
// it.
std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->transform_.parent_) out.push_back(o.get());
    return out;
}

size_t World::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

// --- activation ---

void World::RefreshActive(GameObject& object) {
    Transform* parent = object.transform_.parent_;
    RefreshActive(object, !parent || parent->gameObject().activeInHierarchy_);
}

void World::RefreshActive(GameObject& object, bool parentActive) {
    // Under an active parent, an object whose own switch is off gives true && false = false, and
    // its children are then refreshed with false.
    const bool now = parentActive && object.activeSelf_;
    if (now != object.activeInHierarchy_) {
        object.activeInHierarchy_ = now;
        if (now) {
            // Indexed, with the state tested again every round: a callback may add components or
            // switch the object off, which ends the loop.
            for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i)
                ActivateComponent(*object.components_[i]);
        } else {
            // Deactivation stops the object's timed sequences; its delayed calls keep their schedule.
            sequences_.StopObject(object);
            for (size_t i = 0; i < object.components_.size() && !object.activeInHierarchy_; ++i)
                DeactivateComponent(*object.components_[i]);
        }
    }
    // Copied because callbacks further down may reparent objects and change the live list.
    const std::vector<Transform*> children = object.transform_.children_;
    for (Transform* child : children) RefreshActive(child->gameObject(), object.activeInHierarchy_);
}

void World::RegisterComponent(Component& component) {
    component.worldSlot_ = components_.size();
    components_.push_back(&component);
    ComponentsChanged();
    // On an inactive object, Awake waits until the object is first activated.
    if (component.gameObject_->activeInHierarchy_) ActivateComponent(component);
}

void World::ActivateComponent(Component& c) {
    if (c.destroyed_) return;
    // Awake runs once, even for a disabled component; the flag is set first so a nested activation
    // cannot repeat it.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake, which may itself disable the component, queue its destruction or
    // deactivate the object. enabledCalled_ pairs every OnEnable with at most one OnDisable.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyQueued_ && c.gameObject_->activeInHierarchy_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        QueueStart(c);
    }
}

void World::DeactivateComponent(Component& c) {
    if (!c.enabledCalled_) return;
    // Cleared before the callback, so a nested deactivation returns early.
    c.enabledCalled_ = false;
    c.OnDisable();
}

void World::QueueStart(Component& c) {
    // startQueued_ keeps a component that is toggled several times before its Start from being
    // listed twice.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
}

void World::RunStarts() {
    // Start may create components that start in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_) continue;
        if (!c->enabledCalled_ || c->destroyQueued_) {  // disabled again before starting: wait for the next enable
            // Clearing the mark lets the next OnEnable queue it again.
            c->startQueued_ = false;
            pendingStart_[i] = nullptr;
            continue;
        }
        // Set before Start runs, so disabling and enabling the component inside Start does not
        // queue a second one.
        c->started_ = true;
        c->startQueued_ = false;
        pendingStart_[i] = nullptr;
        ComponentsChanged();  // one more for the per-frame hooks
        c->Start();
    }
    pendingStart_.clear();
}

// --- the loop ---

template <class F>
void World::ForEachReady(int phase, F&& call) {
    HookList& hook = hookLists_[phase];
    // Indexed by phase: 0 is Update, 1 FixedUpdate, 2 LateUpdate. Step passes the same numbers.
    constexpr uint8_t kBits[3] = {Component::kIdleUpdate, Component::kIdleFixedUpdate, Component::kIdleLateUpdate};
    const uint8_t bit = kBits[phase];
    if (hook.version != componentsVersion_) {
        hook.components.clear();
        // Only started components can be ready during a pass (Start runs between passes).
        for (Component* c : components_)
            if (c && c->started_ && !(c->idleHooks_ & bit)) hook.components.push_back(c);
        hook.version = componentsVersion_;
    }
    // Components added during the pass wait for their Start next frame; nothing is freed
    // before the end of the frame.
    const size_t n = hook.components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = hook.components[i];
        // The list can be older than these flags: a component called earlier in the pass may have
        // disabled or destroyed this one.
        if (!c->started_ || !c->enabledCalled_ || c->destroyQueued_) continue;
        call(*c);
        // The hook went idle during the call, so the list is marked stale and the next pass
        // rebuilds it without this component.
        if (c->idleHooks_ & bit) hook.version = ~0ull;
    }
}

void World::Step(float realDeltaSeconds) {
    MakeCurrent();
    const int steps = clock_.BeginFrame(realDeltaSeconds);
    RunStarts();
    for (int s = 0; s < steps; ++s) {
        clock_.BeginFixedStep();
        ForEachReady(1, [](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FixedStep(Clock::kFixedDeltaTime);
        clock_.EndFixedStep();
    }
    // Catches components created or enabled during the fixed steps, so they get Start before their
    // first Update.
    RunStarts();
    ForEachReady(0, [](Component& c) { c.Update(); });
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->AfterUpdate(clock_.deltaTime());
    scheduler_.Run(clock_.time());
    sequences_.Run();
    ForEachReady(2, [](Component& c) { c.LateUpdate(); });
    // Runs before the clock closes the frame, so due times are compared with this frame's time.
    EndFrame();
    clock_.EndFrame();
}

void World::EndFrame() {
    // With no delay, Destroy adds nothing to timedDestroys_, so the list can be walked while
    // calling it.
    for (auto& t : timedDestroys_)
        if (t.object && t.due <= clock_.time()) Destroy(*t.object);
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !t.object || t.object->destroyQueued_; });

    // OnDestroy may destroy more: keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Moved out first, so requests made by OnDestroy land in a fresh queue and are handled in
        // the next round, not pushed into the vector being walked.
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objects)
            if (r) DestroyNow(*r);
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps)
            if (r) DestroyComponentNow(*r);
    }
    scenes_.EndFrame(*this);
    // By index: a service may be created from inside another's step.
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndFrame();
    if (needsCompact_) Compact();
}

void World::DestroyNow(GameObject& object) {
    ComponentsChanged();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // Everything in the subtree is disabled before the first OnDestroy, and nothing is freed until
    // all of them have run, so a handler can still reach its siblings and parents.
    for (GameObject* o : subtree) {
        o->destroyQueued_ = true;
        sequences_.StopObject(*o);
        for (auto& c : o->components_) {
            c->destroyQueued_ = true;
            DeactivateComponent(*c);
        }
    }
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            // A component that never had Awake gets no OnDestroy.
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
            c->destroyed_ = true;
            // Cancelled after OnDestroy, so calls scheduled from inside it go too.
            scheduler_.CancelAll(*c);
            sequences_.StopOwner(*c);
        }
    // Children were destroyed along with it; detach the top of the subtree from its parent.
    if (Transform* parent = object.transform_.parent_) std::erase(parent->children_, &object.transform_);
    object.transform_.parent_ = nullptr;
    object.transform_.ParentChanged();
    // Each object and component knows its slot in the world's lists: a scene change frees
    // thousands of them, one by one.
    std::unordered_set<const Component*> doomed;
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            // The slot is checked against the list before use; if it does not match, a linear
            // search takes over.
            if (c->worldSlot_ < components_.size() && components_[c->worldSlot_] == c.get()) {
                components_[c->worldSlot_] = nullptr;
            } else if (auto it = std::find(components_.begin(), components_.end(), c.get()); it != components_.end()) {
                *it = nullptr;
            }
            ComponentsChanged();
            // Gathered into a set so that pendingStart_ is swept once, not once per component;
            // skipped when no Start is waiting.
            if (!pendingStart_.empty()) doomed.insert(c.get());
        }
    for (Component*& slot : pendingStart_)
        if (slot && doomed.count(slot)) slot = nullptr;
    // Freed in the reverse of the order collected: children before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        if (o->worldSlot_ < objects_.size() && objects_[o->worldSlot_].get() == o) {
            objects_[o->worldSlot_].reset();
            continue;
        }
        auto slot = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == o; });
        if (slot != objects_.end()) slot->reset();
    }
    // The holes stay for now, so the slots of the remaining objects and components keep their
    // meaning.
    needsCompact_ = true;
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    ComponentsChanged();
    DeactivateComponent(c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
    scheduler_.CancelAll(c);
    sequences_.StopOwner(c);
    std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
    ComponentsChanged();
    std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
    auto& list = c.gameObject_->components_;
    // Frees the component, so c must not be touched after this line.
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }));
    needsCompact_ = true;
}

void World::Compact() {
    std::erase(objects_, nullptr);
    std::erase(components_, nullptr);
    // Erasing keeps creation order but shifts indices: A, null, C becomes A, C, and C's slot goes
    // from 2 to 1.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldSlot_ = i;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldSlot_ = i;
    ComponentsChanged();
    needsCompact_ = false;
}

void World::UnloadSceneObjects() {
    // Lets callbacks see through unloading() that a wholesale removal is under way.
    unloading_ = true;
    for (GameObject* root : RootObjects())
        if (!root->persistent_) DestroyNow(*root);
    unloading_ = false;
    destroyQueue_.clear();
    // Requests for components that died with their objects are dropped; those on surviving objects
    // stay queued.
    std::erase_if(componentDestroyQueue_, [](const Ref<Component>& r) { return !r; });
}

void World::AddSubsystem(Subsystem& subsystem) {
    // Adding twice has no effect, so a subsystem is not stepped twice a frame. The list does not
    // own it: one that is not a service must be removed before it dies.
    if (std::find(subsystems_.begin(), subsystems_.end(), &subsystem) == subsystems_.end())
        subsystems_.push_back(&subsystem);
}

void World::RemoveSubsystem(Subsystem& subsystem) { std::erase(subsystems_, &subsystem); }

void World::ApplicationPause(bool paused) {
    // The count is fixed up front, so components added by a handler are not notified. Entries are
    // read afresh by index because such an addition may reallocate the list.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->started_ && c->enabledCalled_ && !c->destroyQueued_)
            c->OnApplicationPause(paused);
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->ApplicationPause(paused);
}

void World::ApplicationQuit() {
    const size_t n = components_.size();
    // Wider than the pause notice: disabled and not yet started components are told as well,
    // provided they had Awake.
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
}

// --- clock shortcuts ---

namespace Time {
// Apart from fixedDeltaTime, which is a constant, these shortcuts need a current world to exist.
// During Step that is the world being stepped.
float deltaTime() { return World::Current()->clock().deltaTime(); }
float unscaledDeltaTime() { return World::Current()->clock().unscaledDeltaTime(); }
float fixedDeltaTime() { return Clock::kFixedDeltaTime; }
double time() { return World::Current()->clock().time(); }
double unscaledTime() { return World::Current()->clock().unscaledTime(); }
float timeScale() { return World::Current()->clock().timeScale(); }
void SetTimeScale(float scale) { World::Current()->clock().SetTimeScale(scale); }
int64_t frameCount() { return World::Current()->clock().frameCount(); }
}  // namespace Time

}  // namespace engine
