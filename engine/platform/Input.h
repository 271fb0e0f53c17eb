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

    // Game seconds when the key (button) last went down: the moment it happened, which
    // may lie before the frame that reads it.
    static double KeyDownTime(Key key);
    static double ButtonDownTime(GamepadButton button);
    // While the interface handles a pointer event: the game seconds when it happened;
    // otherwise the game time now.
    static double eventTime();

    // --- fed by the platform (and by tests) ---
    static void BeginFrame();
    static void SetKey(Key key, bool down);
    // The same, and `at` (game seconds) is when it happened.
    static void SetKey(Key key, bool down, double at);
    static void SetButton(GamepadButton button, bool down, double at);
    // The pointer event being handled happened at `at` (game seconds); none: it is over.
    static void SetEventTime(double at);
    static void ClearEventTime();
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
