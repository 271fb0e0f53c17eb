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

    // Plays the recording at another frame rate: every frame lasts `seconds`, and each
    // recorded event comes in the frame during which it happened on the recording's
    // clock (the recorded frame times added up, less the event's age), with its age
    // measured from that frame. Call before the first frame.
    void Retime(float seconds);

    struct Frame {
        std::optional<float> dt;  // seconds; none once the recording is over
        std::vector<InputEvent> events;
    };

    // The input of the world's coming frame. `windowSize` is the window replayed into
    // (window pixels); none when the window follows the recording (headless).
    Frame Next(const World& world, std::optional<Vec2> windowSize);
    bool finished() const { return retimed_ ? nextTimed_ >= timed_.size() : next_ >= recording_.frames.size(); }
    // Frames a run from frame 0 takes to play the whole recording: its last frame's
    // number + 1, or 0 when it has no frames.
    int64_t length() const;

    // The window size the recording began with.
    Vec2 recordedSize() const { return recording_.windowSize; }

    // Headless: the screen takes the recorded window's size, this frame's input goes
    // through `frame` to engine::Input and to the world's interface, and a recorded
    // close asks the world to quit. Returns the frame time to step (`ownFrameSeconds`
    // once the recording is over).
    float FeedHeadless(World& world, InputFrame& frame, float ownFrameSeconds);

private:
    void CheckTiming(const RecordedFrame& recorded, const World& world);

    Frame NextRetimed(std::optional<Vec2> windowSize);

    InputRecording recording_;
    size_t next_ = 0;
    // Re-timed: every event with the recording-clock second it happened at.
    struct TimedEvent {
        double at;
        InputEvent event;
    };
    std::vector<TimedEvent> timed_;
    size_t nextTimed_ = 0;
    float retimed_ = 0;  // the frame seconds; 0: frame by frame as recorded
    double recordedSeconds_ = 0;
    int64_t retimedFrames_ = 0;
    Vec2 size_;  // the recorded window's size at this point of the recording
    bool driftReported_ = false;
};

}  // namespace engine
