#pragma once
// One thing the player did, as the window reported it, in the engine's terms. The
// event pump turns window events into these and applies them; a recording stores
// them and a replay applies them again, so live and replayed input take one path.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Key.h"

namespace engine {

struct InputEvent {
    enum class Type {
        KeyDown,       // key (repeat: the keyboard's auto-repeat)
        KeyUp,         // key
        Text,          // text (UTF-8)
        MouseMove,     // position
        MouseDown,     // mouse, position
        MouseUp,       // mouse, position
        Wheel,         // scroll, at the mouse's position
        TouchDown,     // pointerId, position
        TouchMove,     // pointerId, position
        TouchUp,       // pointerId, position
        PadDown,       // pad
        PadUp,         // pad
        PadAxis,       // axis, value
        PadConnected,  // connected
        FocusLost,     // every held key comes up
        Resize,        // size: the window's new logical size
        Quit,          // the player closed the window
    };

    Type type = Type::Quit;
    Key key = Key::Unknown;
    bool repeat = false;
    std::string text;
    MouseButton mouse = MouseButton::Left;
    GamepadButton pad = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;  // stick axis, -1..1
    bool connected = false;
    int pointerId = 0;  // touches: the finger's id
    Vec2 position{0};   // window pixels, y down
    Vec2 scroll{0};     // wheel steps, y up-positive
    Vec2 size{0};       // window pixels
    // Seconds between the moment it happened and the moment the game read it (the
    // window's own timestamp); 0 when unknown. Precise swing timing uses it.
    float age = 0;

    // Whether a window handles it itself (closing, resizing) rather than the game.
    bool isWindowEvent() const { return type == Type::Resize || type == Type::Quit; }
    bool hasPosition() const {
        return type == Type::MouseMove || type == Type::MouseDown || type == Type::MouseUp || type == Type::TouchDown ||
               type == Type::TouchMove || type == Type::TouchUp;
    }
};

}  // namespace engine
