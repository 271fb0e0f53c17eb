#include "engine/platform/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Create(const std::string& path, std::string* error) {
    std::unique_ptr<InputRecorder> r(new InputRecorder());
    r->path_ = path;
    r->out_.open(path, std::ios::binary | std::ios::trunc);
    if (!r->out_) {
        if (error) *error = path + ": cannot be written (" + std::strerror(errno) + ")";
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
    pending_.events.clear();
}

void InputRecorder::Write(const std::string& line) {
    if (failed_) return;
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        log::Error("The input recording " + path_ + " could not be written further; it ends before this frame");
    }
}

}  // namespace engine
