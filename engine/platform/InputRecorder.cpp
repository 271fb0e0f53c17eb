/*
 * Buffers events until their frame is ended, then writes them as one line. Create opens the file,
 * Start writes the header once, and after that Add and EndFrame repeat for each frame.
 */
#include "engine/platform/InputRecorder.h"

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Create(const std::string& path, std::string* error) {
    std::unique_ptr<InputRecorder> r(new InputRecorder());
    if (!r->out_.Open(path)) {
        if (error) *error = path + ": cannot be written (" + r->out_.error() + ")";
        return nullptr;
    }
    return r;
}

void InputRecorder::Start(const Vec2& windowSize) {
    if (started_) return;
    started_ = true;
    Write(InputRecording::HeaderLine(windowSize));
}

void InputRecorder::Add(const InputEvent& event) { pending_.events.push_back(event); }

void InputRecorder::EndFrame(int64_t frame, double gameTime, float dt) {
    pending_.frame = frame;
    pending_.time = gameTime;
    pending_.dt = dt;
    if (started_) Write(InputRecording::FrameLine(pending_));
    // Cleared even when no line was written, so input from before Start cannot slip into the first
    // recorded frame.
    pending_.events.clear();
}

void InputRecorder::Write(const std::string& line) { out_.Write(line); }

}  // namespace engine
