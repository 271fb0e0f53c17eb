#include "services/core/CallbackQueue.h"

#include <utility>

namespace services {

CallbackQueue& CallbackQueue::Current() { return engine::World::Current()->Service<CallbackQueue>(); }

void CallbackQueue::Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

void CallbackQueue::AfterUpdate(float) {
    // Callbacks posted while these run wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& callback : due) callback();
}

}  // namespace services
