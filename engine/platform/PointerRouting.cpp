/*
 * Feeds one frame's input into the world's UiEventSystem in a fixed order: pointer events as
 * listed, then typed text, then the editing keys. Each position goes through Screen::FromWindow
 * first, and each event's own time is set in Input while it is handled. Releases take a detour
 * that hangs a temporary listener on the pressed button, so a click is traced only when onClick
 * really fires.
 */
#include "engine/platform/PointerRouting.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {
namespace {

constexpr Key kEditingKeys[] = {Key::Backspace, Key::Delete, Key::Left,   Key::Right, Key::Home,
                                Key::End,       Key::Enter,  Key::Escape, Key::Tab};

// With a trace open, a button the pointer clicks is written to it, so a replayed
// session shows what was pressed.
void PointerUpTracingClicks(UiEventSystem& ui, int pointerId, const Vec2& at) {
    // Looked up before PointerUp, so that the listener is in place when the release is handled.
    const PointerEventData* pressed = Trace::enabled() ? ui.pointer(pointerId) : nullptr;
    Button* button = pressed && pressed->pointerPress ? pressed->pointerPress->GetComponent<Button>() : nullptr;
    if (!button) {
        ui.PointerUp(pointerId, at);
        return;
    }
    // A click handler may destroy the button, so it is reached through a Ref afterwards and the
    // listener is removed only if it still exists.
    const Ref<Button> ref(button);
    // The name is captured by value; the listener never has to touch the button.
    const int listener = button->onClick.AddListener([name = button->gameObject().name()] {
        Trace::Event("click", {{"button", name}});
    });
    ui.PointerUp(pointerId, at);
    if (ref) ref->onClick.RemoveListener(listener);
}

}  // namespace

void RoutePointers(World& world, const std::vector<PointerEvent>& events, const std::vector<Key>& keyPresses) {
    world.MakeCurrent();
    UiEventSystem& ui = world.Service<UiEventSystem>();
    for (const PointerEvent& e : events) {
        const Vec2 p = Screen::FromWindow(e.position);
        Input::SetEventTime(e.time);
        switch (e.phase) {
            case PointerEvent::Phase::Down:
                ui.PointerDown(e.pointerId, p);
                break;
            case PointerEvent::Phase::Move:
                ui.PointerMove(e.pointerId, p);
                break;
            case PointerEvent::Phase::Up:
                PointerUpTracingClicks(ui, e.pointerId, p);
                break;
            case PointerEvent::Phase::Scroll:
                ui.Scroll(p, e.scroll);
                break;
        }
        Input::ClearEventTime();
    }
    if (!Input::inputString().empty()) ui.TextInput(Input::inputString());
    for (Key k : keyPresses)
        if (std::find(std::begin(kEditingKeys), std::end(kEditingKeys), k) != std::end(kEditingKeys)) ui.KeyDown(k);
}

}  // namespace engine
