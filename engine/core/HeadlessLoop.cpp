/*
 * Steps a world until it asks to quit or the frame limit is reached, and returns how many frames
 * ran.
 */
#include "engine/core/HeadlessLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/World.h"

namespace engine {

int64_t RunHeadless(World& world, const LoopOptions& options) {
    using clock = std::chrono::steady_clock;
    const auto frameLength = std::chrono::duration<double>(options.frameSeconds);
    auto next = clock::now();
    int64_t frames = 0;
    while (!world.quitRequested() && (options.frames < 0 || frames < options.frames)) {
        const float dt = options.beforeFrame ? options.beforeFrame(world, options.frameSeconds) : options.frameSeconds;
        world.Step(dt);
        ++frames;
        if (options.realTime) {
            // The deadline moves on from the previous deadline, not from the present time, so a
            // late frame is followed by shorter sleeps instead of a lasting delay.
            next += std::chrono::duration_cast<clock::duration>(frameLength);
            std::this_thread::sleep_until(next);
        }
    }
    return frames;
}

}  // namespace engine
