/*
 * Measures frame times and looks for the first batting-scene frame in which the objective screen
 * exists. Headless, a frame's time is the gap between two beforeFrame calls, and Finish closes the
 * last one; in the window, afterFrame hands over the time. Both ways end in FrameDone, which
 * counts the frame, writes its line if a file is open and logs the first interactive frame once.
 */
#include "app/FrameWatch.h"

#include <chrono>
#include <cstdio>

#include "app/WindowedRun.h"
#include "engine/core/HeadlessLoop.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "scenes/GameplayScene.h"

namespace app {
namespace {
using Clock = std::chrono::steady_clock;
// Taken while the program is being initialised, just before main.
const Clock::time_point kProcessStart = Clock::now();
// A batting scene opened on its own may never show the objective: stop looking then.
constexpr int64_t kLookForObjectiveFrames = 600;

double SecondsSinceStart() { return std::chrono::duration<double>(Clock::now() - kProcessStart).count(); }
}  // namespace

bool FrameWatch::Open(const std::string& frameTimesPath) {
    if (!file_.Open(frameTimesPath)) {
        engine::log::Error("Cannot write the frame times to " + frameTimesPath + ": " + file_.error());
        return false;
    }
    file_.Write("frame ms scene");
    return true;
}

void FrameWatch::Attach(engine::LoopOptions& loop) {
    // The loop has no hook after a frame: the next frame's start closes the previous one.
    auto feed = std::move(loop.beforeFrame);
    // Wraps the feed that was there before, so that it still chooses the frame's length. The
    // lambda holds `this`: the watch must outlive the loop.
    loop.beforeFrame = [this, feed = std::move(feed)](engine::World& world, float frameSeconds) {
        const double now = SecondsSinceStart();
        if (lastBeforeFrame_) FrameDone(world, now - *lastBeforeFrame_);
        // The clock is read again after FrameDone, so the time spent writing one frame's line is
        // not charged to the next. On the first call nothing was written and `now` serves.
        lastBeforeFrame_ = lastBeforeFrame_ ? SecondsSinceStart() : now;
        return feed ? feed(world, frameSeconds) : frameSeconds;
    };
}

void FrameWatch::Finish(engine::World& world) {
    // No further beforeFrame call will close the last frame. The reset keeps a second Finish from
    // counting it twice.
    if (lastBeforeFrame_) FrameDone(world, SecondsSinceStart() - *lastBeforeFrame_);
    lastBeforeFrame_.reset();
}

void FrameWatch::Attach(WindowedOptions& windowed) {
    windowed.afterFrame = [this](engine::World& world, double wallSeconds) { FrameDone(world, wallSeconds); };
}

void FrameWatch::FrameDone(engine::World& world, double wallSeconds) {
    ++frames_;
    const std::string& scene = world.scenes().activeSceneName();
    if (file_.isOpen()) {
        char line[96];
        std::snprintf(line, sizeof line, "%lld %.4f %s", static_cast<long long>(frames_), wallSeconds * 1000,
                      scene.c_str());
        file_.Write(line);
    }
    if (interactiveSeen_ || scene != SceneName::kGameplay) return;
    // Batting frames 1 to 600 are searched; the 601st sets the flag without logging, which ends
    // the object search for good.
    if (++battingFrames_ > kLookForObjectiveFrames) interactiveSeen_ = true;
    if (interactiveSeen_ || !world.FindObjectOfType<ObjectiveScreenListner>()) return;
    interactiveSeen_ = true;
    char text[96];
    std::snprintf(text, sizeof text, "First interactive frame %lld after %.1f ms", static_cast<long long>(frames_),
                  SecondsSinceStart() * 1000);
    engine::log::Info(text);
}

}  // namespace app
