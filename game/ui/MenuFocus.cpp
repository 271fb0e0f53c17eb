/*
 * Lets keys and a gamepad work the menus by moving a focus over the buttons and toggles of the
 * topmost screen. Each frame Update finds the scope, drops a focus that can no longer be reached,
 * carries out at most one action and places the frame round the focused item. With no menu screen
 * open, the keys go to MatchKeys, which presses the match's own controls. Scope and Reachable are
 * worked out afresh at each call, so only the focus and the last stick reading carry over between
 * frames.
 */
#include "game/ui/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/config/InputBindings.h"
#include "game/core/ScreenIds.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

using engine::Input;
using engine::Key;

namespace {

// The stick counts as pushed beyond this deflection, in either direction.
constexpr float kStickPush = 0.6f;
constexpr float kFrameMargin = 10;  // canvas units round the button

// A panel opened inside a screen (the settings' controls, a confirmation) takes the focus.
const char* const kInnerPanels[] = {"ControlsPanel", "ResetStatisticsConfirm"};

bool Contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
bool EndsWith(const std::string& name, std::string_view end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Picks the active screen with the highest sibling index, the one drawn last, and narrows it to an
// inner panel if one is found. The match display is left out, so null during play is what hands
// the keys to MatchKeys.
engine::GameObject* MenuFocus::Scope() const {
    ScreenManager* screens = MenuManager::Screens();
    if (!screens) return nullptr;
    engine::GameObject* top = nullptr;
    int topOrder = -1;
    for (int id = 0; id < static_cast<int>(screens->screenInfos.size()); ++id) {
        engine::GameObject* screen = screens->screenInfos[static_cast<size_t>(id)].screen.get();
        if (id == ScreenId::kInMatch || !screen || !screen->activeInHierarchy()) continue;
        const int order = screen->transform().GetSiblingIndex();
        if (order > topOrder) {
            topOrder = order;
            top = screen;
        }
    }
    if (!top) return nullptr;
    // The array's order decides if both panels are open: the first name found wins.
    for (const char* name : kInnerPanels)
        for (engine::UiRect* r : top->GetComponentsInChildren<engine::UiRect>(false))
            if (r->name() == name) return &r->gameObject();
    return top;
}

std::vector<engine::Selectable*> MenuFocus::Reachable() const {
    std::vector<engine::Selectable*> out;
    engine::GameObject* scope = Scope();
    if (!scope) return out;
    // Sliders are selectable too but are left out, since Press has nothing to do for them.
    for (engine::Selectable* s : scope->GetComponentsInChildren<engine::Selectable>(false))
        if (s->IsInteractable() && (dynamic_cast<engine::Button*>(s) || dynamic_cast<engine::Toggle*>(s)))
            out.push_back(s);
    // Each item needs a UiRect on its own object, as its position is read from there.
    std::stable_sort(out.begin(), out.end(), [](engine::Selectable* a, engine::Selectable* b) {
        const engine::Vec3 pa = a->gameObject().GetComponent<engine::UiRect>()->WorldPosition();
        const engine::Vec3 pb = b->gameObject().GetComponent<engine::UiRect>()->WorldPosition();
        // Screen space is y up: higher rows first.
        if (std::abs(pa.y - pb.y) > 8) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return out;
}

void MenuFocus::Press(engine::Selectable& target) {
    if (auto* button = dynamic_cast<engine::Button*>(&target))
        button->Click();
    else if (auto* toggle = dynamic_cast<engine::Toggle*>(&target))
        toggle->Click();
}

// Steps through Reachable's order and wraps at both ends; with nothing to reach, the focus is
// dropped.
void MenuFocus::Move(int step) {
    const std::vector<engine::Selectable*> buttons = Reachable();
    if (buttons.empty()) {
        focused_.reset();
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
    // With no focus yet, the start is chosen so that a step forward lands on the first item (-1 +
    // 1 = 0) and a step back on the last.
    int index = at == buttons.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - buttons.begin());
    const int n = static_cast<int>(buttons.size());
    // In C++ the remainder of a negative number is negative, hence the added n: with 5 items, 0 -
    // 1 gives -1, then 4.
    index = ((index + step) % n + n) % n;
    focused_ = buttons[static_cast<size_t>(index)];
}

// Takes the first button in focus order whose object name fits. The match is by name and case, so
// renaming a button in the scene can cut it off from the back key.
engine::Button* MenuFocus::BackButton() const {
    for (engine::Selectable* s : Reachable()) {
        auto* b = dynamic_cast<engine::Button*>(s);
        if (!b) continue;
        const std::string& name = b->name();
        for (const char* end : {"Back", "Close"})
            if (EndsWith(name, end)) return b;
        for (const char* part : {"Cancel", "Resume", "LATER"})
            if (Contains(name, part)) return b;
    }
    return nullptr;
}

void MenuFocus::Update() {
    if (InputBindings::capturing) return;  // the controls panel takes the next key as a binding
    // Most frames nobody touches a key: nothing to look for.
    const float stickNow = Input::GetAxis(engine::GamepadAxis::LeftY);
    // The previous stick reading is tested as well, so the frame in which the stick is let go
    // still gets through and stores the new value. Without it the next push would look like the
    // old one still held.
    const bool touched =
        Input::anyKeyDown() || std::abs(stickNow) > kStickPush || std::abs(stickY_) > kStickPush ||
        Input::GetButtonDown(engine::GamepadButton::A) || Input::GetButtonDown(engine::GamepadButton::B) ||
        Input::GetButtonDown(engine::GamepadButton::Start) || Input::GetButtonDown(engine::GamepadButton::Back) ||
        Input::GetButtonDown(engine::GamepadButton::X) || Input::GetButtonDown(engine::GamepadButton::Y);
    // While something is focused the work goes on without input, so that the frame follows its
    // target and a stale focus is noticed.
    if (!touched && !focused_) return;
    if (!Scope()) {
        focused_.reset();
        PlaceFrame();
        MatchKeys();
        return;
    }
    // A focus left behind on a screen that closed is gone.
    if (focused_) {
        const auto buttons = Reachable();
        if (std::find(buttons.begin(), buttons.end(), focused_.get()) == buttons.end()) focused_.reset();
    }
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    const float stick = Input::GetAxis(engine::GamepadAxis::LeftY);
    // Only crossing the threshold counts, so one push makes one step: from -0.2 to -0.7 moves,
    // from -0.7 to -0.8 does not.
    const bool stickDown = stick < -kStickPush && stickY_ >= -kStickPush;
    const bool stickUp = stick > kStickPush && stickY_ <= kStickPush;
    stickY_ = stick;
    // One action a frame: moving comes before confirming, and confirming before going back.
    // Confirm with nothing focused falls through to the back test.
    if (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Right) || (Input::GetKeyDown(Key::Tab) && !shift) ||
        stickDown)
        Move(1);
    else if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Left) || (Input::GetKeyDown(Key::Tab) && shift) ||
             stickUp)
        Move(-1);
    else if (InputBindings::Pressed(InputAction::MenuConfirm) && focused_)
        Press(*focused_);
    else if (InputBindings::Pressed(InputAction::MenuBack))
        if (engine::Button* back = BackButton()) back->Click();
    PlaceFrame();
}

void MenuFocus::MatchKeys() const {
    ScreenManager* screens = MenuManager::Screens();
    engine::GameObject* match = screens ? screens->GetScreenStatus(ScreenId::kInMatch) : nullptr;
    if (!match || !match->activeInHierarchy()) return;
    // The pause button, the NEW BALL button and the loft meter, each pressed only while shown.
    const auto press = [match](const char* name, const char* parent) {
        // Looks for the button by its parent's name when `parent` is given, otherwise by its own.
        // `name` may be null only when `parent` is not. The first interactable match is clicked
        // and the search ends.
        for (engine::Button* b : match->GetComponentsInChildren<engine::Button>(false)) {
            const engine::Transform* up = b->transform().parent();
            const bool named = parent ? up && up->gameObject().name() == parent : b->name() == name;
            if (named && b->IsInteractable()) {
                b->Click();
                return;
            }
        }
    };
    if (InputBindings::Pressed(InputAction::Pause))
        press("PauseButton", nullptr);
    else if (InputBindings::Pressed(InputAction::NewBall))
        press(nullptr, "BowlerResetButton");
    else if (InputBindings::Pressed(InputAction::Loft))
        press(nullptr, "LoftMeter");
    else if (InputBindings::Pressed(InputAction::Stance))
        StepStance(*match);
}

void MenuFocus::StepStance(engine::GameObject& match) {
    // A quarter of the way along the crease at each press, back to the start after the end.
    for (engine::Slider* slider : match.GetComponentsInChildren<engine::Slider>(false)) {
        const engine::Transform* up = slider->transform().parent();
        if (!up || up->gameObject().name() != "BattingSlider" || !slider->IsInteractable()) continue;
        const float span = slider->maxValue() - slider->minValue();
        const float next = slider->value() + span / 4;
        // On a slider from 0 to 1 the presses give 0.25, 0.5, 0.75, 1, then 0. The 1% of slack
        // lets a last step that rounding carries just past the end be clamped to it instead of
        // wrapping; from 0.9 the next value is 1.15, which wraps.
        slider->SetValue(next > slider->maxValue() + span * 0.01f ? slider->minValue()
                                                                  : std::min(next, slider->maxValue()));
        return;
    }
}

// Runs after the action, so a press that closed the target's screen hides the frame in the same
// update.
void MenuFocus::PlaceFrame() {
    if (!frame) return;
    engine::Selectable* focused = focused_.get();
    engine::UiRect* target = focused ? focused->gameObject().GetComponent<engine::UiRect>() : nullptr;
    const bool show = target && target->gameObject().activeInHierarchy();
    if (frame->gameObject().activeSelf() != show) frame->gameObject().SetActive(show);
    if (!show) return;
    const engine::Rect r = target->ScreenRect();
    const float scale = frame->pixelScale() > 0 ? frame->pixelScale() : 1;
    // The screen rectangle is divided by the scale to get canvas units, and the margin is added on
    // both sides: 200 by 80 at scale 2 gives 100 by 40, then 120 by 60. A scale of zero or less is
    // read as 1 to keep the division valid.
    frame->SetSizeDelta(engine::Vec2(r.width, r.height) / scale + engine::Vec2(2 * kFrameMargin));
    frame->SetWorldPosition(engine::Vec3(r.x + r.width / 2, r.y + r.height / 2, 0));
}
