#pragma once
// Turns the window's SDL events into the engine's terms each frame: keys, typed
// text, mouse and controller into Input; presses, drags and releases into pointer
// events for the interface; close and resize requests into flags.
#include <memory>
#include <vector>

#include "engine/platform/Key.h"
#include "engine/platform/PointerEvent.h"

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

    bool quitRequested() const { return quit_; }
    bool resized() const { return resized_; }  // this frame
    // Pointer presses, moves, releases and wheel steps of this frame, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    // Key presses of this frame including the keyboard's auto-repeat (for text editing).
    const std::vector<Key>& keyPresses() const { return keyPresses_; }

private:
    void OpenControllers();
    void Handle(const void* sdlEvent);

    Window& window_;
    ImGuiLayer* imgui_;
    std::vector<void*> controllers_;  // SDL_GameController*
    std::vector<PointerEvent> pointers_;
    std::vector<Key> keyPresses_;
    bool mouseDown_ = false;
    bool quit_ = false;
    bool resized_ = false;
};

}  // namespace engine
