#pragma once
// Plays a recording back, frame by frame: the input each frame had and the frame
// time it ran on. Pointer positions are scaled from the recorded window to the one
// replayed into. Once the recording is over there is no more input.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/InputRecording.h"

namespace engine {

class InputFrame;
class World;

class InputReplay {
public:
    explicit InputReplay(InputRecording recording);

    struct Frame {
        std::optional<float> dt;  // seconds; none once the recording is over
        std::vector<InputEvent> events;
    };

    // The input of the world's coming frame. `windowSize` is the window replayed into
    // (window pixels); none when the window follows the recording (headless).
    Frame Next(const World& world, std::optional<Vec2> windowSize);
    bool finished() const { return next_ >= recording_.frames.size(); }
    // Frames a run from frame 0 takes to play the whole recording: its last frame's
    // number + 1, or 0 when it has no frames.
    int64_t length() const { return recording_.frames.empty() ? 0 : recording_.frames.back().frame + 1; }

    // The window size the recording began with.
    Vec2 recordedSize() const { return recording_.windowSize; }

    // Headless: the screen takes the recorded window's size, this frame's input goes
    // through `frame` to engine::Input and to the world's interface, and a recorded
    // close asks the world to quit. Returns the frame time to step (`ownFrameSeconds`
    // once the recording is over).
    float FeedHeadless(World& world, InputFrame& frame, float ownFrameSeconds);

private:
    void CheckTiming(const RecordedFrame& recorded, const World& world);

    InputRecording recording_;
    size_t next_ = 0;
    Vec2 size_;  // the recorded window's size at this point of the recording
    bool driftReported_ = false;
};

}  // namespace engine
