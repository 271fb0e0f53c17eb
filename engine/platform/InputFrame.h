#pragma once
// One frame of the player's input: applies input events to engine::Input and
// collects what the interface is told (pointer events, key presses with repeats).
// The window's event pump and a headless replay both feed it.
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/platform/PointerEvent.h"

namespace engine {

class InputFrame {
public:
    // Starts a new input frame: this frame's downs, ups, text and events are cleared.
    // `frameSeconds` is the real time since the previous frame's input was read, which the
    // coming step will add to the clock: an event read now that is `age` old happened at
    // the clock's time + (frameSeconds - age) x the time scale.
    void Begin(float frameSeconds = 0);
    void Apply(const InputEvent& event);

    bool quitRequested() const { return quit_; }
    bool resized() const { return resized_; }  // this frame
    // Pointer presses, moves, releases and wheel steps of this frame, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    // Key presses of this frame including the keyboard's auto-repeat (for text editing).
    const std::vector<Key>& keyPresses() const { return keyPresses_; }

private:
    std::vector<PointerEvent> pointers_;
    std::vector<Key> keyPresses_;
    bool mouseDown_ = false;
    bool quit_ = false;
    bool resized_ = false;
    float frameSeconds_ = 0;
};

}  // namespace engine
