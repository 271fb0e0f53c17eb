#pragma once
// Turns the window's SDL events into the engine's terms each frame: keys, typed
// text, mouse and controller into Input; presses, drags and releases into pointer
// events for the interface; close and resize requests into flags.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/platform/InputFrame.h"

namespace engine {

class ImGuiLayer;
class Window;

class EventPump {
public:
    explicit EventPump(Window& window, ImGuiLayer* imgui = nullptr);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Starts a new input frame and reads every pending event.
    void Pump();
    // The same, but this frame's player input is `replayed` instead of what the window
    // delivers; closing and resizing the window still count. Replayed Resize events
    // are left to the replay (they tell it the recorded window's size).
    // `frameSeconds` is the recorded frame's time (see InputFrame::Begin).
    void Pump(const std::vector<InputEvent>& replayed, float frameSeconds);
    // Called with every input event the window delivers while not replaying (recording).
    void SetTap(std::function<void(const InputEvent&)> tap) { tap_ = std::move(tap); }

    bool quitRequested() const { return frame_.quitRequested(); }
    bool resized() const { return frame_.resized(); }  // this frame
    // Pointer presses, moves, releases and wheel steps of this frame, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return frame_.pointerEvents(); }
    // Key presses of this frame including the keyboard's auto-repeat (for text editing).
    const std::vector<Key>& keyPresses() const { return frame_.keyPresses(); }
    // The window lost (-1) or regained (+1) the keyboard focus last this frame; 0: no change.
    int focusChange() const { return focusChange_; }

private:
    void OpenControllers();
    void Poll();
    void Handle(const void* sdlEvent);
    void Deliver(const InputEvent& event);

    Window& window_;
    ImGuiLayer* imgui_;
    std::vector<void*> controllers_;  // SDL_GameController*
    InputFrame frame_;
    std::function<void(const InputEvent&)> tap_;
    bool replaying_ = false;  // this frame
    int focusChange_ = 0;     // this frame
    uint32_t lastPump_ = 0;   // SDL ticks (ms) of the previous live pump; 0: none yet
};

}  // namespace engine
