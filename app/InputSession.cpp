/*
 * Opens the recording or the replay a run asks for and hooks it into the loop that plays the game.
 * Open has to come first, because Retime and both Attach overloads work on the objects it creates.
 * The session must outlive the loop, which holds pointers into it.
 */
#include "app/InputSession.h"

#include <cmath>
#include <string>

#include "app/Options.h"
#include "app/WindowedRun.h"
#include "engine/core/HeadlessLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputReplay.h"
#include "engine/ui/Screen.h"

namespace app {

InputSession::InputSession() = default;
InputSession::~InputSession() = default;

std::optional<int> InputSession::Open(const Options& options) {
    std::string error;
    if (!options.replay.empty()) {
        std::optional<engine::InputRecording> recording = engine::InputRecording::Load(options.replay, &error);
        if (!recording) {
            engine::log::Error("Cannot replay " + error);
            return 2;
        }
        // The frame count is read here because the recording is moved into the replay just below.
        engine::log::Info("Replaying " + options.replay + " (" + std::to_string(recording->frames.size()) +
                          " recorded frames)");
        replay_ = std::make_unique<engine::InputReplay>(std::move(*recording));
        if (options.headless) {
            const engine::Vec2 size = replay_->recordedSize();
            // Rounded, not cut off: a recorded width of 1279.9 gives 1280, where a plain cast
            // would give 1279.
            engine::Screen::SetSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
        }
    }
    if (!options.record.empty()) {
        recorder_ = engine::InputRecorder::Create(options.record, &error);
        if (!recorder_) {
            engine::log::Error("Cannot record the input: " + error);
            return 1;
        }
    }
    return std::nullopt;
}

void InputSession::Retime(float frameSeconds) {
    if (replay_) replay_->Retime(frameSeconds);
}

void InputSession::Attach(engine::LoopOptions& loop) {
    if (!replay_) return;
    // A negative count means no limit was given, so the recording's length becomes the limit; a
    // count of 0 or more stands.
    if (loop.frames < 0) loop.frames = replay_->length();
    loop.beforeFrame = [this](engine::World& world, float frameSeconds) {
        return replay_->FeedHeadless(world, headlessInput_, frameSeconds);
    };
}

void InputSession::Attach(WindowedOptions& windowed) {
    windowed.recorder = recorder_.get();
    windowed.replay = replay_.get();
    if (replay_) {
        // When a screenshot is wanted the count stays negative, so the recording's length does not
        // stand in for the screenshot's own default frame.
        if (windowed.frames < 0 && windowed.screenshotPath.empty()) windowed.frames = replay_->length();
        windowed.window.width = static_cast<int>(std::lround(replay_->recordedSize().x));
        windowed.window.height = static_cast<int>(std::lround(replay_->recordedSize().y));
    }
}

bool InputSession::Close() { return !recorder_ || recorder_->Close(); }

}  // namespace app
