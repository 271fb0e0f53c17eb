#pragma once
// Watches the frames of a run for the speed figures: logs once how long the game took
// from process start to its first interactive frame of a match (the objective screen up
// in the batting scene), and with --frame-times writes each frame's wall time to a file.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/LineFile.h"

namespace engine {
class World;
struct LoopOptions;
}  // namespace engine

namespace app {

struct WindowedOptions;

class FrameWatch {
public:
    // Returns false, with the reason logged, when the file cannot be written.
    bool Open(const std::string& frameTimesPath);
    // Closes the file; false when it did not get every frame (the reason was logged).
    bool Close() { return file_.Close(); }

    // Headless: a frame's time is World::Step's; in the window it is the whole frame
    // (input, step, drawing and the buffer swap).
    void Attach(engine::LoopOptions& loop);
    void Attach(WindowedOptions& windowed);
    // Headless: closes the last frame once the loop is over.
    void Finish(engine::World& world);

    // A frame is over (stepped, and in the window drawn and shown) after `wallSeconds`.
    void FrameDone(engine::World& world, double wallSeconds);

private:
    engine::LineFile file_{"the frame times"};
    bool interactiveSeen_ = false;
    int64_t frames_ = 0;
    int64_t battingFrames_ = 0;
    std::optional<double> lastBeforeFrame_;
};

}  // namespace app
