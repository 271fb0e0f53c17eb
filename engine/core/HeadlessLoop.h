#pragma once
// Runs a world with no window: for tests, the simulator and `cricket --headless`.
#include <cstdint>
#include <functional>

namespace engine {

class World;

struct LoopOptions {
    int64_t frames = -1;             // stop after this many frames; -1 runs until quit is requested
    float frameSeconds = 1.0f / 60;  // game frame length fed to the clock
    bool realTime = false;           // sleep so frames take real time; otherwise run as fast as possible
    // Called before each frame with `frameSeconds` (feeds the frame's input, e.g. a
    // replay); returns the length of the frame to step.
    std::function<float(World& world, float frameSeconds)> beforeFrame;
};

// Returns the number of frames run.
int64_t RunHeadless(World& world, const LoopOptions& options);

}  // namespace engine
