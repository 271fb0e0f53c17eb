#pragma once
// The --record and --replay side of a run: the files are opened before the game
// starts, then hooked into whichever loop runs it.
#include <memory>
#include <optional>

#include "engine/platform/InputFrame.h"

namespace engine {
class InputRecorder;
class InputReplay;
struct LoopOptions;
}  // namespace engine

namespace app {

struct Options;
struct WindowedOptions;

class InputSession {
public:
    InputSession();
    ~InputSession();

    // Returns an exit code when the game must not start, with the reason logged: 2 for
    // a replay that is missing, empty, damaged or not an input recording; 1 for a
    // recording file that cannot be written. A headless replay's screen takes the recorded size.
    std::optional<int> Open(const Options& options);

    // A replay plays at this frame length instead of frame by frame as recorded.
    void Retime(float frameSeconds);

    // A replay with no frame count of its own runs as long as the recording.
    void Attach(engine::LoopOptions& loop);
    // The window opens at the recorded size, so a replay's pointer lands where it did.
    void Attach(WindowedOptions& windowed);

    // Ends the recording; false when its file did not get every frame (the reason was logged).
    bool Close();

private:
    std::unique_ptr<engine::InputRecorder> recorder_;
    std::unique_ptr<engine::InputReplay> replay_;
    engine::InputFrame headlessInput_;
};

}  // namespace app
