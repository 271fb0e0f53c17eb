#pragma once
// Writes the player's input to a recording file as the game runs (the format is in
// InputRecording.h). Each frame's line is flushed as it is written, so a session
// that ends in a crash still leaves its input up to the last frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/LineFile.h"
#include "engine/core/Math.h"
#include "engine/platform/InputRecording.h"

namespace engine {

class InputRecorder {
public:
    // Creates (or truncates) the file. Null, with the reason in `error`, when it cannot be written.
    static std::unique_ptr<InputRecorder> Create(const std::string& path, std::string* error);

    // Writes the header once the window's size is known; frames ended before it are not written.
    void Start(const Vec2& windowSize);
    // An event the window delivered for the coming frame.
    void Add(const InputEvent& event);
    // Writes the coming frame's line: its number, the game time it begins at and the
    // frame time (seconds) the world is about to step, with the events added since the last line.
    void EndFrame(int64_t frame, double gameTime, float dt);

    bool started() const { return started_; }
    // False once a write failed (the disk filled up); the first failure is logged and
    // the file keeps the whole lines before it.
    bool good() const { return out_.good(); }
    const std::string& path() const { return out_.path(); }
    // Closes the file; false when it did not get every frame.
    bool Close() { return out_.Close(); }

private:
    InputRecorder() = default;
    void Write(const std::string& line);

    LineFile out_{"the input recording", 0};
    RecordedFrame pending_;
    bool started_ = false;
};

}  // namespace engine
