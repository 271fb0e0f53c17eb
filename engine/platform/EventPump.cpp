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

GamepadButton ButtonFromSdl(Uint8 button, bool* known) {
    *known = true;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        default: *known = false; return GamepadButton::A;
    }
}

MouseButton MouseFromSdl(Uint8 button, bool* known) {
    *known = true;
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: *known = false; return MouseButton::Left;
    }
}

}  // namespace

EventPump::EventPump(Window& window, ImGuiLayer* imgui) : window_(window), imgui_(imgui) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    else
        OpenControllers();
}

EventPump::~EventPump() {
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::OpenControllers() {
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    controllers_.clear();
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
    Input::SetGamepadConnected(!controllers_.empty());
}

void EventPump::Pump() {
    Input::BeginFrame();
    pointers_.clear();
    keyPresses_.clear();
    resized_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(&e);
}

void EventPump::Handle(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    if (imgui_) imgui_->ProcessEvent(&e);
    const Vec2 windowSize(static_cast<float>(window_.width()), static_cast<float>(window_.height()));
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while another window has focus never arrive here.
                for (int k = 1; k < static_cast<int>(Key::Count); ++k) Input::SetKey(static_cast<Key>(k), false);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat) Input::SetKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN && KeyFromSdl(e.key.keysym.sym) != Key::Unknown)
                keyPresses_.push_back(KeyFromSdl(e.key.keysym.sym));
            break;
        case SDL_TEXTINPUT: Input::AddText(e.text.text); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as touch events too
            Input::SetMousePosition({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            pointers_.push_back({PointerEvent::Phase::Move, PointerEvent::kMouse,
                                     {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Input::SetMousePosition(at);
            bool known = false;
            const MouseButton button = MouseFromSdl(e.button.button, &known);
            if (known) Input::SetMouseButton(button, down);
            if (e.button.button == SDL_BUTTON_LEFT && down != mouseDown_) {
                mouseDown_ = down;
                pointers_.push_back({down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, PointerEvent::kMouse, at});
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            pointers_.push_back({PointerEvent::Phase::Scroll, PointerEvent::kMouse, Input::mousePosition(),
                                 {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)}});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerEvent::Phase phase = e.type == SDL_FINGERDOWN   ? PointerEvent::Phase::Down
                                              : e.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                                       : PointerEvent::Phase::Move;
            pointers_.push_back({phase, static_cast<int>(e.tfinger.fingerId & 0x7fffffff),
                                 {e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y}});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: OpenControllers(); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool known = false;
            const GamepadButton button = ButtonFromSdl(e.cbutton.button, &known);
            if (known) Input::SetButton(button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::SetAxis(GamepadAxis::LeftX, Input::AxisFromRaw(e.caxis.value));
            // SDL's stick y grows downwards; the game's grows away from the player.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Input::SetAxis(GamepadAxis::LeftY, -Input::AxisFromRaw(e.caxis.value));
            break;
        default: break;
    }
}

}  // namespace engine
