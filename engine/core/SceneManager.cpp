/*
 * Keeps a table of named scene builders and at most one pending switch between them. The load
 * calls only check the index and record it; EndFrame later destroys the old objects and runs the
 * builder, so game code never loses its scene halfway through a frame. Handles of asynchronous
 * loads gather in waiting_ and are completed together once a scene has been built.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    // A name registered again gets the new builder but keeps its place, so build indices already
    // handed out stay right.
    for (auto& s : scenes_)
        if (s.name == name) {
            s.builder = std::move(builder);
            return;
        }
    scenes_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::Request(int index, std::shared_ptr<AsyncOperation> op) {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) {
        log::Error("Cannot load scene with build index " + std::to_string(index) + ": no such scene");
        return false;
    }
    // The newest request wins; operations waiting on an older one finish with it.
    pending_ = index;
    // A null op marks a plain load, which skips the background frame.
    pendingAsync_ = static_cast<bool>(op);
    asyncStarted_ = false;
    if (op) waiting_.push_back(std::move(op));
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        log::Error("Cannot load scene '" + std::string(name) + "': no such scene");
        return false;
    }
    return Request(index, nullptr);
}

bool SceneManager::LoadScene(int buildIndex) { return Request(buildIndex, nullptr); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        log::Error("Cannot load scene '" + std::string(name) + "': no such scene");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Request(buildIndex, op)) return nullptr;
    return op;
}

void SceneManager::EndFrame(World& world) {
    if (pending_ < 0) return;
    // Asked for during frame N, an asynchronous load shows 0.9 at the end of N and is built at the
    // end of N+1.
    if (pendingAsync_ && !asyncStarted_) {
        // An asynchronous load spends one frame "in the background" first.
        asyncStarted_ = true;
        for (auto& op : waiting_) op->progress = 0.9f;
        return;
    }
    const int index = pending_;
    // Cleared before the build, so a load requested by the builder itself stays pending for a
    // later frame.
    pending_ = -1;
    Build(world, index);
    // Moved to a local list first: a completed callback may start another load, which appends to
    // waiting_ during this loop.
    auto done = std::move(waiting_);
    waiting_.clear();
    for (auto& op : done) {
        op->progress = 1.0f;
        op->isDone = true;
        if (op->completed) op->completed();
    }
}

void SceneManager::Build(World& world, int index) {
    world.UnloadSceneObjects();
    activeIndex_ = index;
    activeName_ = scenes_[static_cast<size_t>(index)].name;
    log::Debug("Loading scene '" + activeName_ + "'");
    if (scenes_[static_cast<size_t>(index)].builder) scenes_[static_cast<size_t>(index)].builder(world);
}

}  // namespace engine
