#pragma once
// The player's controls: which key and which controller button works each action,
// kept in the save as "Key_<Action>" (a key's name, "Space") and "Pad_<Action>" (a
// button's name, "A"). An action never stored works on its default. A key or button
// already working another action of the same group (the match's, the menus') is either
// refused or swapped with that action, so no key ever works two actions at once.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Key.h"

enum class InputAction {
    Swing,
    AimLeft,
    AimRight,
    AimUp,
    AimDown,
    Loft,
    Stance,
    Pause,
    NewBall,
    ReplaySkip,
    MenuConfirm,
    MenuBack,
    Count
};

class InputBindings {
public:
    static constexpr size_t kActions = static_cast<size_t>(InputAction::Count);
    // While the controls panel waits for a key to bind, no other piece acts on the keys.
    static inline bool capturing = false;
    enum class Clash { Refuse, Swap };
    struct Outcome {
        bool bound = false;                // the binding now holds
        std::optional<InputAction> other;  // the action that held it (refused, or given the old one)
        std::string message;               // what to tell the player; empty when nothing clashed
    };

    // "Swing", "AimLeft"... as the save and scripts write them; and the player's words.
    static std::string_view Name(InputAction action);
    static std::string_view Label(InputAction action);
    static std::optional<InputAction> FromName(std::string_view name);
    static std::string_view PadName(engine::GamepadButton button);
    static std::optional<engine::GamepadButton> PadFromName(std::string_view name);

    // Menu actions and match actions never meet, so they may share a key (Escape pauses a
    // match and goes back in a menu).
    static bool InMenus(InputAction action);
    static bool SameGroup(InputAction a, InputAction b) { return InMenus(a) == InMenus(b); }

    static engine::Key DefaultKey(InputAction action);
    static std::optional<engine::GamepadButton> DefaultPad(InputAction action);

    // What works the action now: the stored binding, else the default.
    static engine::Key KeyOf(InputAction action);
    static std::optional<engine::GamepadButton> PadOf(InputAction action);
    // The action of the group that `key` (button) works, if any.
    static std::optional<InputAction> ActionOfKey(engine::Key key, bool menus);
    static std::optional<InputAction> ActionOfPad(engine::GamepadButton button, bool menus);

    static Outcome BindKey(InputAction action, engine::Key key, Clash clash);
    static Outcome BindPad(InputAction action, engine::GamepadButton button, Clash clash);
    // Every action back on its default key and button.
    static void ResetToDefaults();

    // The aims also answer to WASD while the aim keeps its default key and no action has
    // taken that letter.
    static std::optional<engine::Key> SpareKey(InputAction action);

    // Reading the player: held, pressed this frame (and when), by key, spare key or button.
    static bool Held(InputAction action);
    static bool Pressed(InputAction action);
    static bool Released(InputAction action);
    static double PressedAt(InputAction action);
};
