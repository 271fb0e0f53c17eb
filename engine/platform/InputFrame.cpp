/*
 * Applies events one at a time to the shared input state and, for the interface, gathers ordered
 * lists of pointer events and key presses. Begin has to run before a frame's first Apply: it
 * empties those lists and sets the frame length from which event times are worked out. The
 * left-button state and the quit request outlive a frame.
 */
#include "engine/platform/InputFrame.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace engine {

void InputFrame::Begin(float frameSeconds) {
    frameSeconds_ = frameSeconds;
    Input::BeginFrame();
    pointers_.clear();
    keyPresses_.clear();
    resized_ = false;
}

void InputFrame::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    // The game time it happened, on the clock the coming step will have moved on.
    const World* world = World::Current();
    const double now = world ? world->clock().time() : 0.0;
    // With the clock at 10 s, a 0.016 s frame, an age of 0.004 s and time scale 0.5, the event is
    // placed at 10 + 0.012 x 0.5 = 10.006 s. Without a world the clock counts as 0 and the scale
    // as 1.
    const double at = now + static_cast<double>(frameSeconds_ - e.age) * (world ? world->clock().timeScale() : 1.0f);
    switch (e.type) {
        case T::KeyDown:
            // An auto-repeat leaves the key state alone but still joins the list below.
            if (!e.repeat) Input::SetKey(e.key, true, at);
            if (e.key != Key::Unknown) keyPresses_.push_back(e.key);
            break;
        case T::KeyUp: Input::SetKey(e.key, false, at); break;
        case T::Text: Input::AddText(e.text); break;
        case T::MouseMove:
            Input::SetMousePosition(e.position);
            pointers_.push_back({PointerEvent::Phase::Move, PointerEvent::kMouse, e.position, {}, at});
            break;
        case T::MouseDown:
        case T::MouseUp: {
            const bool down = e.type == T::MouseDown;
            Input::SetMousePosition(e.position);
            Input::SetMouseButton(e.mouse, down);
            // Other buttons make no pointer event, and a repeated down or up is dropped, so the
            // mouse's presses and releases alternate.
            if (e.mouse == MouseButton::Left && down != mouseDown_) {
                mouseDown_ = down;
                pointers_.push_back({down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, PointerEvent::kMouse,
                                     e.position, {}, at});
            }
            break;
        }
        case T::Wheel:
            // A wheel event has no position of its own, so the last mouse position is used.
            pointers_.push_back(
                {PointerEvent::Phase::Scroll, PointerEvent::kMouse, Input::mousePosition(), e.scroll, at});
            break;
        case T::TouchDown: pointers_.push_back({PointerEvent::Phase::Down, e.pointerId, e.position, {}, at}); break;
        case T::TouchMove: pointers_.push_back({PointerEvent::Phase::Move, e.pointerId, e.position, {}, at}); break;
        case T::TouchUp: pointers_.push_back({PointerEvent::Phase::Up, e.pointerId, e.position, {}, at}); break;
        case T::PadDown:
        case T::PadUp: Input::SetButton(e.pad, e.type == T::PadDown, at); break;
        case T::PadAxis: Input::SetAxis(e.axis, e.value); break;
        case T::PadConnected: Input::SetGamepadConnected(e.connected); break;
        case T::FocusLost:
            // Keys released while another window has focus never arrive here.
            for (int k = 1; k < static_cast<int>(Key::Count); ++k) Input::SetKey(static_cast<Key>(k), false);
            break;
        case T::Resize: resized_ = true; break;
        case T::Quit: quit_ = true; break;
    }
}

}  // namespace engine
