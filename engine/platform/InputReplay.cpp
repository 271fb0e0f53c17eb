/*
 * Hands out a recording's input frame by frame, in one of two ways: matched by frame number to the
 * world's clock, or, after Retime, by the time of each event at a fixed new frame length. Both
 * follow the recorded window's size through resize events, so a position is scaled by the size in
 * force when it was recorded. FeedHeadless runs the whole path without a window.
 */
#include "engine/platform/InputReplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/InputFrame.h"
#include "engine/platform/PointerRouting.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

void SetScreen(const Vec2& size) {
    Screen::SetSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

}  // namespace

InputReplay::InputReplay(InputRecording recording) : recording_(std::move(recording)), size_(recording_.windowSize) {}

int64_t InputReplay::length() const {
    // One second replayed at 0.25 s takes 4 + 1 = 5 frames, the last starting at 1.0 s to catch
    // events at the very end. The small subtraction keeps rounding noise from adding another.
    if (retimed_ > 0) return static_cast<int64_t>(std::ceil(recordedSeconds_ / retimed_ - 1e-9)) + 1;
    return recording_.frames.empty() ? 0 : recording_.frames.back().frame + 1;
}

void InputReplay::Retime(float seconds) {
    if (!(seconds > 0)) return;
    retimed_ = seconds;
    timed_.clear();
    double clock = 0;
    int64_t frame = 0;
    for (const RecordedFrame& f : recording_.frames) {
        // If frame 5 follows frame 2, frames 3 and 4 are missing and add 2/60 s.
        clock += static_cast<double>(f.frame - frame) * InputRecording::kDefaultFrameSeconds;  // frames left out
        for (const InputEvent& e : f.events) timed_.push_back({std::max(0.0, clock - e.age), e});
        clock += f.dt;
        frame = f.frame + 1;
    }
    recordedSeconds_ = clock;
    // Ages can move an event ahead of earlier ones, hence the sort; a stable one keeps the
    // recorded order at equal times.
    std::stable_sort(timed_.begin(), timed_.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.at < b.at; });
}

InputReplay::Frame InputReplay::NextRetimed(std::optional<Vec2> windowSize) {
    // Multiplied from a counter rather than summed, so rounding errors do not build up.
    const double now = static_cast<double>(retimedFrames_++) * retimed_;
    if (finished()) return {};
    Frame out{retimed_, {}};
    // With 0.02 s frames, an event at 0.05 s comes in the frame at 0.06 s with an age of 0.01 s.
    for (; nextTimed_ < timed_.size() && timed_[nextTimed_].at <= now + 1e-9; ++nextTimed_) {
        InputEvent e = timed_[nextTimed_].event;
        e.age = static_cast<float>(std::min(1.0, now - timed_[nextTimed_].at));
        if (e.type == InputEvent::Type::Resize) size_ = e.size;
        if (e.hasPosition() && windowSize) e.position *= *windowSize / size_;
        out.events.push_back(e);
    }
    return out;
}

InputReplay::Frame InputReplay::Next(const World& world, std::optional<Vec2> windowSize) {
    if (retimed_ > 0) return NextRetimed(windowSize);
    const int64_t now = world.clock().frameCount();
    const size_t before = next_;
    while (!finished() && recording_.frames[next_].frame < now) ++next_;
    if (next_ != before)
        log::Warning("The replay began at frame " + std::to_string(now) + ": " + std::to_string(next_ - before) +
                     " recorded frames before it were skipped");
    if (finished()) return {};
    const RecordedFrame& recorded = recording_.frames[next_];
    // Frames a hand-written recording leaves out have no input and the usual frame time.
    if (recorded.frame > now) return {InputRecording::kDefaultFrameSeconds, {}};
    // Moves on only when the numbers match, so a later recorded frame waits for its turn.
    ++next_;
    CheckTiming(recorded, world);

    Frame out{recorded.dt, recorded.events};
    for (InputEvent& e : out.events) {
        if (e.type == InputEvent::Type::Resize) size_ = e.size;
        // An x of 320 recorded in a window 1280 wide becomes 160 in one 640 wide.
        if (e.hasPosition() && windowSize) e.position *= *windowSize / size_;
    }
    return out;
}

void InputReplay::CheckTiming(const RecordedFrame& recorded, const World& world) {
    if (driftReported_ || !recorded.time) return;
    const double now = world.clock().time();
    // The tolerance is a millionth of a second up to 1 s and grows with the clock after that:
    // 0.0001 s at 100 s.
    if (std::abs(now - *recorded.time) <= 1e-6 * std::max(1.0, std::abs(now))) return;
    driftReported_ = true;
    log::Warning("The replay no longer follows the recording from frame " + std::to_string(recorded.frame) +
                 ": the game time is " + std::to_string(now) + " s where the recording had " +
                 std::to_string(*recorded.time) + " s (another seed, build or set of options?)");
}

float InputReplay::FeedHeadless(World& world, InputFrame& frame, float ownFrameSeconds) {
    // Retimed replays leave next_ at 0 and so repeat this on each call, with size_ already
    // following any resize.
    if (next_ == 0) SetScreen(size_);
    Frame input = Next(world, std::nullopt);
    frame.Begin(input.dt.value_or(ownFrameSeconds));
    for (const InputEvent& e : input.events) {
        if (e.type == InputEvent::Type::Resize)
            SetScreen(e.size);
        else
            frame.Apply(e);
    }
    RoutePointers(world, frame.pointerEvents(), frame.keyPresses());
    if (frame.quitRequested()) world.RequestQuit();
    return input.dt.value_or(ownFrameSeconds);
}

}  // namespace engine
