#pragma once
// A recorded session of the player's input, and its file: JSON lines. The first
// line says what the file is and how big the window was,
//   {"format":"cricket-input","version":1,"window":[1280,720]}
// then one line per frame, in frame order, with the frame number, the game time
// (scaled seconds) when the frame began, the frame time fed to the world and the
// input the window delivered before it:
//   {"f":42,"t":0.7,"dt":0.016667,"ev":[{"k":"press","button":"Left","x":200,"y":310}]}
// "t", "dt" (default 1/60 s) and "ev" may be left out, and frames with nothing to
// say may be missing, so a recording can be written by hand. A file with no header
// line (an empty file) is not a recording; a header alone is a recording of no frames.
//
// Events ("k"): "down"/"up" (key, repeat), "text" (s), "move", "press"/"release"
// (button, x, y), "wheel" (dx, dy), "touch_down"/"touch_move"/"touch_up" (id, x, y),
// "pad_down"/"pad_up" (button), "axis" (axis, v), "pad" (connected), "focus_lost",
// "resize" (w, h), "quit". Positions are window pixels, y down. Any event may carry
// "age": seconds (0..1) from the moment it happened to the frame that read it.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace engine {

struct RecordedFrame {
    int64_t frame = 0;
    std::optional<double> time;  // game time when the frame began
    float dt = 1.0f / 60;        // seconds
    std::vector<InputEvent> events;
};

class InputRecording {
public:
    static constexpr const char* kFormat = "cricket-input";
    static constexpr int kVersion = 1;
    static constexpr float kDefaultFrameSeconds = 1.0f / 60;
    static constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;  // a longer file is refused unread

    Vec2 windowSize{1280, 720};         // logical window pixels when recording began
    std::vector<RecordedFrame> frames;  // frame numbers strictly increasing

    // Reads a recording file. Null, with a message naming the file and line, when it
    // cannot be read, is damaged or is not an input recording of a version we know.
    static std::optional<InputRecording> Load(const std::string& path, std::string* error);
    // The same from a stream; `name` starts the error messages.
    static std::optional<InputRecording> Read(std::istream& in, const std::string& name, std::string* error);

    // The lines of the file, without their newline.
    static std::string HeaderLine(const Vec2& windowSize);
    static std::string FrameLine(const RecordedFrame& frame);
};

}  // namespace engine
