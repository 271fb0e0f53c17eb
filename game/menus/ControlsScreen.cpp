/*
 * Shows the stored bindings and changes one at a time. Listen opens a wait by setting listening_
 * and the shared InputBindings::capturing flag; Update polls for the press, binds it and clears
 * both. Opening, closing or resetting the panel clears them too, so the flag does not outlast the
 * wait.
 */
#include "game/menus/ControlsScreen.h"

#include "engine/core/KeyNames.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/ui/AccessibilityStart.h"

using engine::GamepadButton;
using engine::Input;
using engine::Key;

namespace {

// The key that went down this frame, if any.
std::optional<Key> KeyPressed() {
    // The scan starts at 1, so the key with value 0 is never reported. When several go down in one
    // frame, the lowest value wins.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (Input::GetKeyDown(static_cast<Key>(i))) return static_cast<Key>(i);
    return std::nullopt;
}

std::optional<GamepadButton> ButtonPressed() {
    for (int i = 0; i < static_cast<int>(GamepadButton::Count); ++i)
        if (Input::GetButtonDown(static_cast<GamepadButton>(i))) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

}  // namespace

void ControlsScreen::OnEnable() {
    listening_.reset();
    InputBindings::capturing = false;
    Say("");
    Refresh();
}

void ControlsScreen::Refresh() {
    for (size_t i = 0; i < InputBindings::kActions; ++i) {
        const auto action = static_cast<InputAction>(i);
        if (Row& row = rows[i]; row.key)
            row.key->text = std::string(engine::kKeyNames[static_cast<size_t>(InputBindings::KeyOf(action))]);
        if (Row& row = rows[i]; row.pad) {
            const auto pad = InputBindings::PadOf(action);
            row.pad->text = pad ? std::string(InputBindings::PadName(*pad)) : "-";
        }
    }
    if (textSize) textSize->text = "TEXT SIZE " + std::to_string(AccessibilityStart::StoredTextSize()) + " %";
}

void ControlsScreen::Listen(InputAction action, bool pad) {
    // A second call during a wait simply moves it to the new action, and nothing is bound for the
    // first.
    listening_ = action;
    listeningPad_ = pad;
    InputBindings::capturing = true;
    listenedAt_ = world().clock().unscaledTime();
    // Puts back the name on a button still showing dots from an earlier wait, before the new one
    // gets its own.
    Refresh();
    engine::Text* shown =
        pad ? rows[static_cast<size_t>(action)].pad.get() : rows[static_cast<size_t>(action)].key.get();
    if (shown) shown->text = "...";
    Say(std::string(pad ? "PRESS A CONTROLLER BUTTON FOR " : "PRESS A KEY FOR ") +
        std::string(InputBindings::Label(action)));
}

void ControlsScreen::Update() {
    if (!listening_) return;
    // The frame that opened the wait may still hold the press that did it (Enter, A).
    if (world().clock().unscaledTime() == listenedAt_) return;
    const InputAction action = *listening_;
    InputBindings::Outcome outcome;
    if (listeningPad_) {
        const auto button = ButtonPressed();
        // There is no time limit: without a press the wait carries on into the next frame.
        if (!button) return;
        outcome = InputBindings::BindPad(action, *button, InputBindings::Clash::Swap);
    } else {
        const auto key = KeyPressed();
        if (!key) return;
        outcome = InputBindings::BindKey(action, *key, InputBindings::Clash::Swap);
    }
    listening_.reset();
    InputBindings::capturing = false;
    // Every row is rewritten, because a swap changes two of them and the dots must go as well.
    Refresh();
    Say(outcome.message);
}

void ControlsScreen::OnDisable() {
    listening_.reset();
    InputBindings::capturing = false;
}

void ControlsScreen::ResetControls() {
    // The wait ends first, so a later press cannot bind over the restored defaults.
    listening_.reset();
    InputBindings::capturing = false;
    InputBindings::ResetToDefaults();
    Refresh();
    Say("EVERY CONTROL IS BACK ON ITS DEFAULT");
}

void ControlsScreen::NextTextSize() {
    const int now = AccessibilityStart::StoredTextSize();
    // A stored size off the usual steps keeps its offset until it wraps: 110 goes to 135, then
    // 160, then 100.
    const int next = now >= 150 ? 100 : now + 25;
    // Stored first, since ApplyTextSize is handed no size and Refresh asks for the stored one.
    Constants::SetPrefs(PrefKeys::TextSize, next);
    AccessibilityStart::ApplyTextSize();
    Refresh();
}

void ControlsScreen::Say(const std::string& text) {
    if (message) message->text = text;
}
