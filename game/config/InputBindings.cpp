/*
 * Answers which key and controller button work each action and whether the player is using them. A
 * constant table holds the defaults, and stored preferences override them action by action. KeyOf
 * and PadOf look the binding up afresh on each call, and the reading, clash-checking and spare-key
 * methods go through them, so a rebind takes effect at the next query with nothing to refresh.
 * BindKey and BindPad write those preferences, swapping bindings on request when another action of
 * the same group is in the way.
 */
#include "game/config/InputBindings.h"

#include "engine/core/KeyNames.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "game/core/PrefKeys.h"

using engine::GamepadButton;
using engine::Input;
using engine::Key;

namespace {

// One action's defaults and its group. An empty pad or spare means there is none; menus is true
// for a menu action and false for a match action.
struct Row {
    std::string_view name;
    std::string_view label;
    Key key;
    std::optional<GamepadButton> pad;
    std::optional<Key> spare;
    bool menus;
};

// In the order of InputAction.
const std::array<Row, InputBindings::kActions> kRows{{
    {"Swing", "SWING", Key::Space, GamepadButton::A, std::nullopt, false},
    {"AimLeft", "AIM LEFT", Key::Left, std::nullopt, Key::A, false},
    {"AimRight", "AIM RIGHT", Key::Right, std::nullopt, Key::D, false},
    {"AimUp", "AIM UP", Key::Up, std::nullopt, Key::W, false},
    {"AimDown", "AIM DOWN", Key::Down, std::nullopt, Key::S, false},
    {"Loft", "LOFT", Key::L, GamepadButton::Y, std::nullopt, false},
    {"Stance", "STANCE", Key::C, std::nullopt, std::nullopt, false},
    {"Pause", "PAUSE", Key::Escape, GamepadButton::Start, std::nullopt, false},
    {"NewBall", "NEW BALL", Key::N, GamepadButton::Back, std::nullopt, false},
    {"ReplaySkip", "SKIP REPLAY", Key::R, GamepadButton::X, std::nullopt, false},
    {"MenuConfirm", "CONFIRM", Key::Enter, GamepadButton::A, std::nullopt, true},
    {"MenuBack", "BACK", Key::Escape, GamepadButton::B, std::nullopt, true},
}};

// Indexed by the value of GamepadButton, so the order must follow that enum. The names are also
// what the save holds: after renaming one, an older save's binding no longer reads and falls back
// to the default.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kPadNames{"A", "B",     "X",
                                                                                            "Y", "Start", "Back"};
// Stored when an action is left with no button, which an absent preference cannot express because
// that means the default.
constexpr std::string_view kNoPad = "None";

// An unchecked index: InputAction::Count is one past the last row and must not be passed.
const Row& RowOf(InputAction action) { return kRows[static_cast<size_t>(action)]; }

InputAction ActionAt(size_t i) { return static_cast<InputAction>(i); }

std::string KeyText(Key key) { return std::string(engine::kKeyNames[static_cast<size_t>(key)]); }

}  // namespace

std::string_view InputBindings::Name(InputAction action) { return RowOf(action).name; }
std::string_view InputBindings::Label(InputAction action) { return RowOf(action).label; }

std::optional<InputAction> InputBindings::FromName(std::string_view name) {
    for (size_t i = 0; i < kActions; ++i)
        if (kRows[i].name == name) return ActionAt(i);
    return std::nullopt;
}

std::string_view InputBindings::PadName(GamepadButton button) { return kPadNames[static_cast<size_t>(button)]; }

std::optional<GamepadButton> InputBindings::PadFromName(std::string_view name) {
    for (size_t i = 0; i < kPadNames.size(); ++i)
        if (kPadNames[i] == name) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

bool InputBindings::InMenus(InputAction action) { return RowOf(action).menus; }
Key InputBindings::DefaultKey(InputAction action) { return RowOf(action).key; }
std::optional<GamepadButton> InputBindings::DefaultPad(InputAction action) { return RowOf(action).pad; }

Key InputBindings::KeyOf(InputAction action) {
    const std::string key = PrefKeys::KeyBinding(Name(action));
    if (!engine::PlayerPrefs::HasKey(key)) return DefaultKey(action);
    // A stored name that is not a known key counts as not stored, so the action still has a key.
    return engine::KeyFromName(engine::PlayerPrefs::GetString(key)).value_or(DefaultKey(action));
}

std::optional<GamepadButton> InputBindings::PadOf(InputAction action) {
    const std::string key = PrefKeys::PadBinding(Name(action));
    if (!engine::PlayerPrefs::HasKey(key)) return DefaultPad(action);
    const std::string stored = engine::PlayerPrefs::GetString(key);
    // Tested before the name lookup: "None" is not in kPadNames, so it would otherwise be taken
    // for an unreadable name and give the default button back.
    if (stored == kNoPad) return std::nullopt;
    const auto button = PadFromName(stored);
    return button ? button : DefaultPad(action);
}

// Compares current bindings, not the table's defaults, and only within one group: before any
// rebinding, Escape gives Pause for menus false and MenuBack for true.
std::optional<InputAction> InputBindings::ActionOfKey(Key key, bool menus) {
    for (size_t i = 0; i < kActions; ++i)
        if (kRows[i].menus == menus && KeyOf(ActionAt(i)) == key) return ActionAt(i);
    return std::nullopt;
}

std::optional<InputAction> InputBindings::ActionOfPad(GamepadButton button, bool menus) {
    // An action with no button yields an empty optional, which compares unequal to any button and
    // so does not match.
    for (size_t i = 0; i < kActions; ++i)
        if (kRows[i].menus == menus && PadOf(ActionAt(i)) == button) return ActionAt(i);
    return std::nullopt;
}

// With Swap the two actions trade keys: from the defaults, putting Swing on L stores Space for
// Loft, then L for Swing. With Refuse nothing is written, and the outcome names the holder.
InputBindings::Outcome InputBindings::BindKey(InputAction action, Key key, Clash clash) {
    Outcome outcome;
    if (key == Key::Unknown || key == Key::Count) {
        outcome.message = "That key cannot be used";
        return outcome;
    }
    // The old key and the holder are both read before any write, since the swap needs the key the
    // action had until now.
    const Key old = KeyOf(action);
    const std::optional<InputAction> holder = ActionOfKey(key, InMenus(action));
    // Groups the two writes of a swap. After the first alone, Swing and Loft in the example above
    // would both be on Space.
    engine::PrefTransaction both;
    // Choosing the key the action already has is no clash: it is stored again and reported as
    // bound without a message.
    if (holder && *holder != action) {
        outcome.other = holder;
        if (clash == Clash::Refuse) {
            outcome.message = KeyText(key) + " is already used for " + std::string(Label(*holder));
            return outcome;
        }
        engine::PlayerPrefs::SetString(PrefKeys::KeyBinding(Name(*holder)), KeyText(old));
        outcome.message = std::string(Label(*holder)) + " moved to " + KeyText(old);
    }
    engine::PlayerPrefs::SetString(PrefKeys::KeyBinding(Name(action)), KeyText(key));
    outcome.bound = true;
    return outcome;
}

InputBindings::Outcome InputBindings::BindPad(InputAction action, GamepadButton button, Clash clash) {
    Outcome outcome;
    if (button == GamepadButton::Count) {
        outcome.message = "That button cannot be used";
        return outcome;
    }
    const std::optional<GamepadButton> old = PadOf(action);
    const std::optional<InputAction> holder = ActionOfPad(button, InMenus(action));
    engine::PrefTransaction both;
    if (holder && *holder != action) {
        outcome.other = holder;
        if (clash == Clash::Refuse) {
            outcome.message = std::string(PadName(button)) + " is already used for " + std::string(Label(*holder));
            return outcome;
        }
        // An action without a button has none to give in exchange. From the defaults, putting
        // AimLeft on A takes it from Swing, which is stored as "None" and reported as unset.
        const std::string_view oldName = old ? PadName(*old) : kNoPad;
        engine::PlayerPrefs::SetString(PrefKeys::PadBinding(Name(*holder)), oldName);
        outcome.message = std::string(Label(*holder)) + (old ? " moved to " + std::string(oldName) : " is now unset");
    }
    engine::PlayerPrefs::SetString(PrefKeys::PadBinding(Name(action)), PadName(button));
    outcome.bound = true;
    return outcome;
}

void InputBindings::ResetToDefaults() {
    engine::PrefTransaction all;
    // Writes the defaults out instead of deleting the preferences, so every action has a stored
    // binding afterwards, with "None" for those without a button.
    for (size_t i = 0; i < kActions; ++i) {
        const InputAction action = ActionAt(i);
        engine::PlayerPrefs::SetString(PrefKeys::KeyBinding(Name(action)), KeyText(DefaultKey(action)));
        const auto pad = DefaultPad(action);
        engine::PlayerPrefs::SetString(PrefKeys::PadBinding(Name(action)), pad ? PadName(*pad) : kNoPad);
    }
}

std::optional<Key> InputBindings::SpareKey(InputAction action) {
    const Row& row = RowOf(action);
    if (!row.spare || KeyOf(action) != row.key) return std::nullopt;
    // Spare keys are not bindings, so BindKey sees no clash in giving A to Loft; this check then
    // takes A away from AimLeft, and one press does not work both.
    if (ActionOfKey(*row.spare, row.menus)) return std::nullopt;
    return row.spare;
}

bool InputBindings::Held(InputAction action) {
    const auto spare = SpareKey(action);
    const auto pad = PadOf(action);
    return Input::GetKey(KeyOf(action)) || (spare && Input::GetKey(*spare)) || (pad && Input::GetButton(*pad));
}

bool InputBindings::Pressed(InputAction action) {
    const auto spare = SpareKey(action);
    const auto pad = PadOf(action);
    return Input::GetKeyDown(KeyOf(action)) || (spare && Input::GetKeyDown(*spare)) ||
           (pad && Input::GetButtonDown(*pad));
}

// True as soon as one of the inputs comes up, even if another is still down: letting go of A while
// holding Left makes Released and Held true together for AimLeft.
bool InputBindings::Released(InputAction action) {
    const auto spare = SpareKey(action);
    const auto pad = PadOf(action);
    return Input::GetKeyUp(KeyOf(action)) || (spare && Input::GetKeyUp(*spare)) || (pad && Input::GetButtonUp(*pad));
}

// The first match wins in the order key, spare, button, so two presses in one frame report the
// key's time even if the button came first. Without a press this frame the result is the current
// time.
double InputBindings::PressedAt(InputAction action) {
    const Key key = KeyOf(action);
    if (Input::GetKeyDown(key)) return Input::KeyDownTime(key);
    if (const auto spare = SpareKey(action); spare && Input::GetKeyDown(*spare)) return Input::KeyDownTime(*spare);
    if (const auto pad = PadOf(action); pad && Input::GetButtonDown(*pad)) return Input::ButtonDownTime(*pad);
    return engine::Time::time();
}
