/*
 * Drains SDL's event queue once per frame and turns what the game uses into InputEvents for the
 * frame's input state. Both Pump overloads begin the frame and then poll; Handle translates an SDL
 * event and passes it to Deliver, which filters it, shows it to the tap and applies it. The
 * replaying flag is set before polling because Deliver uses it to hold back live input. Controller
 * handles are owned here and reopened as a set when a device comes or goes.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlKeyMap.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// When known comes back false the returned button carries no meaning, so callers must check the
// flag before using it.
GamepadButton ButtonFromSdl(Uint8 button, bool* known) {
    *known = true;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        default:
            *known = false;
            return GamepadButton::A;
    }
}

MouseButton MouseFromSdl(Uint8 button, bool* known) {
    *known = true;
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            *known = false;
            return MouseButton::Left;
    }
}

InputEvent Of(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

}  // namespace

EventPump::EventPump(Window& window, ImGuiLayer* imgui) : window_(window), imgui_(imgui) {
    // A failure here costs just the gamepads: it is logged, no controller is opened, and the pump
    // still handles the other input.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    else
        OpenControllers();
}

EventPump::~EventPump() {
    // The handles must be closed while the controller subsystem is still running, so this comes
    // before the quit below.
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Closes the current handles and opens every controller SDL lists, so no device is held twice and
// a removed one doesn't linger. The PadConnected event tells whether at least one is open:
// unplugging one of two still reports connected.
void EventPump::OpenControllers() {
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    controllers_.clear();
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
    InputEvent e = Of(InputEvent::Type::PadConnected);
    e.connected = !controllers_.empty();
    Deliver(e);
}

void EventPump::Pump() {
    replaying_ = false;
    // The real time the coming step adds to the clock, as the frame loop measures it.
    const Uint32 ticks = SDL_GetTicks();
    // The first pump has no earlier reading and counts as 0 seconds. The unsigned subtraction
    // stays right when the millisecond counter wraps.
    const float since = lastPump_ != 0 ? static_cast<float>(ticks - lastPump_) / 1000.0f : 0.0f;
    lastPump_ = ticks;
    // The cap keeps a long stall from entering the frame whole: after a 2 second pause the frame
    // gets 0.16.
    frame_.Begin(std::min(since, 0.16f));
    Poll();
}

// Runs a frame from recorded input with its given duration instead of the measured one. SDL is
// still polled, so the queue is drained and window events get through.
void EventPump::Pump(const std::vector<InputEvent>& replayed, float frameSeconds) {
    replaying_ = true;
    frame_.Begin(frameSeconds);
    Poll();
    // Replayed events go straight to the frame, since Deliver would drop those that are not window
    // events. They also bypass the tap. A recorded Resize is left out because it describes the
    // window of the recording, not the live one.
    for (const InputEvent& e : replayed)
        if (e.type != InputEvent::Type::Resize) frame_.Apply(e);
}

void EventPump::Poll() {
    // A focus change is reported for one poll; if several arrive in the same poll, the last one
    // wins.
    focusChange_ = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(&e);
}

void EventPump::Deliver(const InputEvent& e) {
    // While replaying, the live player's input would fight the recorded one.
    if (replaying_ && !e.isWindowEvent()) return;
    // The tap sees an event just before the frame applies it. Window events that pass the filter
    // during a replay are not sent to it.
    if (tap_ && !replaying_) tap_(e);
    frame_.Apply(e);
}

void EventPump::Handle(const void* raw) {
    using T = InputEvent::Type;
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    // ImGui gets the raw event before any filtering, during a replay too, and its handling does
    // not stop the event from reaching the game.
    if (imgui_) imgui_->ProcessEvent(&e);
    const Vec2 windowSize(static_cast<float>(window_.width()), static_cast<float>(window_.height()));
    InputEvent out;
    // SDL stamps each event in milliseconds; its age lets a swing be timed to the moment
    // the button moved, not to the frame that read it.
    const Uint32 ticks = SDL_GetTicks();
    // Age is computed just for stamps earlier than now, since the unsigned difference would wrap
    // to a huge value for a later one. A stamp of 1000 read at 1016 gives 0.016 seconds.
    if (e.common.timestamp != 0 && !SDL_TICKS_PASSED(e.common.timestamp, ticks))
        out.age = static_cast<float>(ticks - e.common.timestamp) / 1000.0f;
    if (out.age > 0.25f) out.age = 0.25f;  // a stalled loop: the event counts as recent
    switch (e.type) {
        case SDL_QUIT:
            Deliver(Of(T::Quit));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                out.type = T::Resize;
                out.size = windowSize;
                Deliver(out);
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Deliver(Of(T::FocusLost));
                focusChange_ = -1;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChange_ = 1;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.key = KeyFromSdl(e.key.keysym.sym);
            if (out.key == Key::Unknown) break;
            out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            // Key repeats are delivered and marked, so whoever reads the event decides whether a
            // held key counts again.
            out.repeat = e.key.repeat != 0;
            Deliver(out);
            break;
        case SDL_TEXTINPUT:
            out.type = T::Text;
            out.text = e.text.text;
            Deliver(out);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as touch events too
            out.type = T::MouseMove;
            out.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            Deliver(out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool known = false;
            out.mouse = MouseFromSdl(e.button.button, &known);
            if (!known) break;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
            out.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            Deliver(out);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL negates both values when the direction is flipped, so multiplying by -1 restores
            // them: a y of -1 becomes 1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.type = T::Wheel;
            out.scroll = {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)};
            Deliver(out);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.type = e.type == SDL_FINGERDOWN ? T::TouchDown : e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
            // SDL's finger id is 64 bits wide; the mask keeps the low 31 so the int is never
            // negative.
            out.pointerId = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
            // SDL gives touch positions as fractions of the window, so x = 0.5 in a window 1280
            // wide becomes 640, in line with the mouse coordinates.
            out.position = {e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y};
            Deliver(out);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            OpenControllers();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool known = false;
            out.pad = ButtonFromSdl(e.cbutton.button, &known);
            if (!known) break;
            out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? T::PadDown : T::PadUp;
            Deliver(out);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            out.type = T::PadAxis;
            // Only the left stick is passed on; motion on other axes ends here without an event.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                out.axis = GamepadAxis::LeftX;
                out.value = Input::AxisFromRaw(e.caxis.value);
                Deliver(out);
            }
            // SDL's stick y grows downwards; the game's grows away from the player.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                out.axis = GamepadAxis::LeftY;
                out.value = -Input::AxisFromRaw(e.caxis.value);
                Deliver(out);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
