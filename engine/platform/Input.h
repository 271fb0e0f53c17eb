#pragma once
// What the player is pressing, read by game code without any window library.
// The platform's event pump feeds it; a frame's "down"/"up" are the changes seen
// since the previous BeginFrame, so a key tapped within one frame reads as both
// down and up that frame. With no window (headless runs, tests) nothing is pressed
// unless a test feeds the same calls the pump does.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Key.h"

namespace engine {

class Input {
public:
    static bool GetKey(Key key);      // held now
    static bool GetKeyDown(Key key);  // went down this frame
    static bool GetKeyUp(Key key);    // came up this frame
    static bool anyKeyDown();
    // Text typed this frame (UTF-8), after keyboard layout and composition.
    static const std::string& inputString();

    static bool GetButton(GamepadButton button);
    static bool GetButtonDown(GamepadButton button);
    static bool GetButtonUp(GamepadButton button);
    static float GetAxis(GamepadAxis axis);  // -1..1, 0 inside the dead zone
    static bool gamepadConnected();

    // Pointer in window pixels, y down from the top-left corner.
    static Vec2 mousePosition();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);

    // --- fed by the platform (and by tests) ---
    static void BeginFrame();
    static void SetKey(Key key, bool down);
    static void AddText(std::string_view utf8);
    static void SetButton(GamepadButton button, bool down);
    static void SetAxis(GamepadAxis axis, float value);
    static void SetGamepadConnected(bool connected);
    static void SetMousePosition(const Vec2& pixels);
    static void SetMouseButton(MouseButton button, bool down);
    // Forgets everything (focus lost, a new test).
    static void Reset();

    // A raw stick reading (-32768..32767) as -1..1 with the dead zone applied.
    static float AxisFromRaw(int raw);
    static constexpr float kDeadZone = 0.15f;
};

}  // namespace engine
