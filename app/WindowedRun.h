#pragma once
// The game in its window: real frame time into the world, the 3D view, the
// interface on top, and an optional screenshot.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/Window.h"

namespace engine {
class World;
class InputRecorder;
class InputReplay;
}  // namespace engine

namespace app {

struct WindowedOptions {
    engine::WindowOptions window;
    int64_t frames = -1;         // stop after this many frames; -1 runs until the player quits
    std::string screenshotPath;  // PNG of the frame `frames` (30 when frames is -1), then stop
    // "low", "medium" or "high": draw with this preset and store it; empty keeps the stored
    // one (or, on a first start, the one the renderer finds this machine can afford).
    std::string quality;
    // Records the window's input and each frame's time (not with `replay`).
    engine::InputRecorder* recorder = nullptr;
    // Plays recorded input and frame times instead of the player's; when it is over
    // there is no more input and frames take real time again.
    engine::InputReplay* replay = nullptr;
    // Called once each frame has been shown, with its wall time (input, step, drawing, swap).
    std::function<void(engine::World& world, double wallSeconds)> afterFrame;
    // Called once the last frame is over, while the window and its GL objects are still open.
    std::function<void(engine::World& world)> beforeClose;
};

// Runs until the player quits or the frames are done. Returns the process exit code:
// 0, or 1 when no window can be opened (no display) or the screenshot cannot be written.
// Screenshot runs feed a fixed 1/60 s per frame so the picture shows the same moment every time;
// replays feed the recorded frame times.
int RunWindowed(engine::World& world, const WindowedOptions& options);

}  // namespace app
