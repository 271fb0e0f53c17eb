/*
 * Holds the input state in one process-wide object: the feeding calls write it and the game's
 * queries read it. Held states, axes and the pointer position last from frame to frame, while the
 * down and up marks and the typed text last until BeginFrame. BeginFrame therefore has to come
 * before a frame's feeding calls, or it would wipe the changes they just marked.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/World.h"

namespace engine {
namespace {

template <size_t N>
struct Switches {
    std::array<bool, N> held{};
    std::array<bool, N> down{};
    std::array<bool, N> up{};
    // Set leaves this alone; SetKey and SetButton write it, and a release does not clear it.
    std::array<double, N> downAt{};

    void Set(size_t i, bool pressed) {
        // Repeating the current state marks nothing, so a key's auto-repeat is no second press. A
        // press and release within one frame leave held false but both down and up true.
        if (i >= N || held[i] == pressed) return;
        held[i] = pressed;
        (pressed ? down : up)[i] = true;
    }
    void BeginFrame() {
        down.fill(false);
        up.fill(false);
    }
    bool Held(size_t i) const { return i < N && held[i]; }
    bool Down(size_t i) const { return i < N && down[i]; }
    bool Up(size_t i) const { return i < N && up[i]; }
};

struct State {
    Switches<static_cast<size_t>(Key::Count)> keys;
    Switches<static_cast<size_t>(GamepadButton::Count)> buttons;
    Switches<static_cast<size_t>(MouseButton::Count)> mouse;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
    std::string text;
    Vec2 mousePosition{0};
    bool gamepad = false;
    // Filled only between SetEventTime and ClearEventTime (or Reset); eventTime falls back to Now
    // when it is empty.
    std::optional<double> eventTime;
};

// Game time of the current world, or 0 when there is none.
double Now() {
    const World* world = World::Current();
    return world ? world->clock().time() : 0.0;
}

State& S() {
    static State state;
    return state;
}

template <class E>
size_t Index(E e) {
    return static_cast<size_t>(e);
}

}  // namespace

bool Input::GetKey(Key key) { return S().keys.Held(Index(key)); }
bool Input::GetKeyDown(Key key) { return S().keys.Down(Index(key)); }
bool Input::GetKeyUp(Key key) { return S().keys.Up(Index(key)); }
bool Input::anyKeyDown() {
    const auto& d = S().keys.down;
    return std::any_of(d.begin(), d.end(), [](bool b) { return b; });
}
// Refers to the live text, which BeginFrame empties: copy it to keep it longer.
const std::string& Input::inputString() { return S().text; }

bool Input::GetButton(GamepadButton button) { return S().buttons.Held(Index(button)); }
bool Input::GetButtonDown(GamepadButton button) { return S().buttons.Down(Index(button)); }
bool Input::GetButtonUp(GamepadButton button) { return S().buttons.Up(Index(button)); }
float Input::GetAxis(GamepadAxis axis) { return Index(axis) < S().axes.size() ? S().axes[Index(axis)] : 0.0f; }
bool Input::gamepadConnected() { return S().gamepad; }

Vec2 Input::mousePosition() { return S().mousePosition; }
bool Input::GetMouseButton(MouseButton button) { return S().mouse.Held(Index(button)); }
bool Input::GetMouseButtonDown(MouseButton button) { return S().mouse.Down(Index(button)); }
bool Input::GetMouseButtonUp(MouseButton button) { return S().mouse.Up(Index(button)); }

void Input::BeginFrame() {
    State& s = S();
    s.keys.BeginFrame();
    s.buttons.BeginFrame();
    s.mouse.BeginFrame();
    s.text.clear();
}

void Input::SetKey(Key key, bool down) { SetKey(key, down, Now()); }
void Input::SetKey(Key key, bool down, double at) {
    if (key == Key::Unknown) return;
    const size_t i = Index(key);
    // Must run before Set, which marks the key as held and would make this test fail. A repeated
    // press keeps the time of the first.
    if (down && i < S().keys.downAt.size() && !S().keys.Held(i)) S().keys.downAt[i] = at;
    S().keys.Set(i, down);
}
// A key not pressed since the last Reset reads 0; one out of range reads the current time.
double Input::KeyDownTime(Key key) { return Index(key) < S().keys.downAt.size() ? S().keys.downAt[Index(key)] : Now(); }
double Input::ButtonDownTime(GamepadButton button) {
    return Index(button) < S().buttons.downAt.size() ? S().buttons.downAt[Index(button)] : Now();
}
double Input::eventTime() { return S().eventTime.value_or(Now()); }
void Input::SetEventTime(double at) { S().eventTime = at; }
void Input::ClearEventTime() { S().eventTime.reset(); }
void Input::AddText(std::string_view utf8) { S().text.append(utf8); }
void Input::SetButton(GamepadButton button, bool down) { SetButton(button, down, Now()); }
void Input::SetButton(GamepadButton button, bool down, double at) {
    const size_t i = Index(button);
    if (down && i < S().buttons.downAt.size() && !S().buttons.Held(i)) S().buttons.downAt[i] = at;
    S().buttons.Set(i, down);
}
void Input::SetAxis(GamepadAxis axis, float value) {
    if (Index(axis) < S().axes.size()) S().axes[Index(axis)] = std::clamp(value, -1.0f, 1.0f);
}
void Input::SetGamepadConnected(bool connected) {
    S().gamepad = connected;
    if (!connected) {
        // Released through Set, so buttons still held report an up this frame instead of staying
        // stuck.
        for (size_t i = 0; i < static_cast<size_t>(GamepadButton::Count); ++i) S().buttons.Set(i, false);
        S().axes.fill(0);
    }
}
void Input::SetMousePosition(const Vec2& pixels) { S().mousePosition = pixels; }
void Input::SetMouseButton(MouseButton button, bool down) { S().mouse.Set(Index(button), down); }

// Held keys vanish without an up mark, and the gamepad counts as disconnected until it is reported
// again.
void Input::Reset() { S() = State{}; }

float Input::AxisFromRaw(int raw) {
    // The clamp matters for -32768, which would otherwise come out just below -1.
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const float magnitude = std::abs(v);
    // Raw 16384 is about 0.5 and becomes (0.5 - 0.15) / 0.85, about 0.41.
    if (magnitude <= kDeadZone) return 0;
    // Rescaled so the stick still reaches full travel and starts from 0 at the dead zone's edge.
    return std::copysign((magnitude - kDeadZone) / (1 - kDeadZone), v);
}

}  // namespace engine
