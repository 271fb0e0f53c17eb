#pragma once
// The frame-time readout in the window's top-left corner (toggled with F3): the
// average frame length in milliseconds and frames per second over the last 60 frames.
#include <array>
#include <string>

namespace engine {

class FrameTimeOverlay {
public:
    void AddFrame(float seconds);
    float averageMilliseconds() const;
    float framesPerSecond() const;
    std::string Text() const;

    bool visible = false;
    // Queues the readout on ImGui's foreground draw list (between ImGui frames' begin and end).
    void Draw() const;

private:
    static constexpr int kSamples = 60;
    std::array<float, kSamples> samples_{};
    int count_ = 0;
    int next_ = 0;
};

}  // namespace engine
