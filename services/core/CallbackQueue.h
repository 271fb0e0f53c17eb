#pragma once
// Service callbacks waiting for the frame loop: a service posts them here and the
// world delivers them on the main thread after the frame's Update, never inside the
// request that caused them.
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace services {

class CallbackQueue : public engine::Subsystem {
public:
    explicit CallbackQueue(engine::World&) {}

    // The queue of the current world (created with it on first use).
    static CallbackQueue& Current();

    void Post(std::function<void()> callback);
    void AfterUpdate(float dt) override;

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace services
