/*
 * Exercises control rebinding through the static InputBindings calls: defaults, clashes, storage
 * by name, reset and the spare aiming letters. The bindings have no object of their own here: a
 * bind goes into PlayerPrefs under names such as Key_Swing and Pad_Swing, and the lookups read it
 * back. Each test therefore builds a TestWorld before its first bind, and the table test builds
 * one per case. A shared helper then walks the actions to check that a bind or swap left no key or
 * button doing two jobs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/save/PlayerPrefs.h"
#include "game/config/InputBindings.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GamepadButton;
using engine::Key;
using testing_support::TestWorld;
using Clash = InputBindings::Clash;

// No two actions of one group on the same key or button, whatever has been bound.
void ExpectNoKeyWorksTwoActions(const std::string& what) {
    // The sets are made afresh for each group, so Enter may serve both a menu action and a match
    // action without counting as a double.
    for (bool menus : {false, true}) {
        std::set<Key> keys;
        std::set<GamepadButton> pads;
        for (size_t i = 0; i < InputBindings::kActions; ++i) {
            const auto action = static_cast<InputAction>(i);
            if (InputBindings::InMenus(action) != menus) continue;
            // insert reports false in second when the key is already in the set. Spare keys are
            // not part of this check, only the main ones.
            EXPECT_TRUE(keys.insert(InputBindings::KeyOf(action)).second)
                << what << ": two actions on " << static_cast<int>(InputBindings::KeyOf(action));
            // An action may have no button, and such actions are passed over, so several can be
            // unset at once without clashing.
            if (const auto pad = InputBindings::PadOf(action))
                EXPECT_TRUE(pads.insert(*pad).second) << what << ": two actions on a button";
        }
    }
}

TEST(InputBindings, DefaultsAreTheGamesOwnControlsAndStoreNothing) {
    TestWorld t;
    EXPECT_EQ(InputBindings::KeyOf(InputAction::Swing), Key::Space);
    EXPECT_EQ(InputBindings::PadOf(InputAction::Swing), GamepadButton::A);
    EXPECT_EQ(InputBindings::KeyOf(InputAction::AimLeft), Key::Left);
    // The spare is a second key beside the main one: AimLeft has Left as its main key and A as its
    // spare.
    EXPECT_EQ(InputBindings::SpareKey(InputAction::AimUp), Key::W);
    EXPECT_EQ(InputBindings::KeyOf(InputAction::MenuBack), Key::Escape);
    // Reading a default must not write it, so the lookups above leave no entry behind.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Key_Swing"));
    ExpectNoKeyWorksTwoActions("defaults");
}

struct BindCase {
    const char* name;
    InputAction action;
    Key key;
    Clash clash;
    bool bound;
    // The action that held the wanted key before the bind, or nothing when no other action of the
    // group had it.
    std::optional<InputAction> other;
    Key actionAfter, otherAfter;  // otherAfter only read with an other
    const char* message;
};

TEST(InputBindings, AKeyInUseIsRefusedOrSwappedNeverDoubled) {
    const std::vector<BindCase> cases = {
        {"a free key", InputAction::Swing, Key::K, Clash::Refuse, true, std::nullopt, Key::K, Key::Unknown, ""},
        {"refused", InputAction::Swing, Key::Left, Clash::Refuse, false, InputAction::AimLeft, Key::Space, Key::Left,
         "Left is already used for AIM LEFT"},
        {"swapped", InputAction::Swing, Key::Left, Clash::Swap, true, InputAction::AimLeft, Key::Left, Key::Space,
         "AIM LEFT moved to Space"},
        {"its own key again", InputAction::Loft, Key::L, Clash::Refuse, true, std::nullopt, Key::L, Key::Unknown, ""},
        // The menus are another group: Enter may confirm in a menu and swing in a match.
        {"another group's key", InputAction::Swing, Key::Enter, Clash::Refuse, true, std::nullopt, Key::Enter,
         Key::Unknown, ""},
        {"menu back onto confirm, swapped", InputAction::MenuBack, Key::Enter, Clash::Swap, true,
         InputAction::MenuConfirm, Key::Enter, Key::Escape, "CONFIRM moved to Escape"},
    };
    for (const BindCase& c : cases) {
        // A fresh world per case puts Swing back on Space. Without it the K bound by the first
        // case would still stand, and the swap case could not hand Space to AimLeft.
        TestWorld t;
        const auto outcome = InputBindings::BindKey(c.action, c.key, c.clash);
        EXPECT_EQ(outcome.bound, c.bound) << c.name;
        EXPECT_EQ(outcome.other, c.other) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        // A refused bind must leave the old key: Swing asks for Left, AimLeft holds it, and Swing
        // stays on Space.
        EXPECT_EQ(InputBindings::KeyOf(c.action), c.actionAfter) << c.name;
        // The guard is needed because other is empty when nothing clashed, and an empty optional
        // must not be dereferenced.
        if (c.other) EXPECT_EQ(InputBindings::KeyOf(*c.other), c.otherAfter) << c.name;
        ExpectNoKeyWorksTwoActions(c.name);
    }
}

TEST(InputBindings, ButtonsClashTheSameWayAndAButtonCanBeLeftUnset) {
    TestWorld t;
    auto refused = InputBindings::BindPad(InputAction::Loft, GamepadButton::A, Clash::Refuse);
    EXPECT_FALSE(refused.bound);
    EXPECT_EQ(refused.message, "A is already used for SWING");
    // Y is the button Loft starts with, so the refusal changed nothing.
    EXPECT_EQ(InputBindings::PadOf(InputAction::Loft), GamepadButton::Y);
    // The aims have no button: swapping one onto the swing's leaves the swing with none.
    auto swapped = InputBindings::BindPad(InputAction::AimUp, GamepadButton::A, Clash::Swap);
    EXPECT_TRUE(swapped.bound);
    EXPECT_EQ(InputBindings::PadOf(InputAction::AimUp), GamepadButton::A);
    EXPECT_EQ(InputBindings::PadOf(InputAction::Swing), std::nullopt);
    // Having no button is itself stored, as the word None.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Pad_Swing"), "None");
    ExpectNoKeyWorksTwoActions("pads");
}

TEST(InputBindings, StoredAsKeyAndPadNamesAndResetToDefaults) {
    TestWorld t;
    InputBindings::BindKey(InputAction::Swing, Key::K, Clash::Refuse);
    // Pause starts on Start and Loft on Y. The swap exchanges them, and both sides must reach the
    // store, as the Pad_Pause and Pad_Loft checks show.
    InputBindings::BindPad(InputAction::Pause, GamepadButton::Y, Clash::Swap);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Key_Swing"), "K");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Pad_Pause"), "Y");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Pad_Loft"), "Start");
    // A save edited by hand with a name that is no key reads as the default.
    engine::PlayerPrefs::SetString("Key_NewBall", "Banana");
    EXPECT_EQ(InputBindings::KeyOf(InputAction::NewBall), Key::N);

    // At this point a changed key, two swapped buttons and an unreadable name are all stored, so
    // the reset has each kind to undo.
    InputBindings::ResetToDefaults();
    for (size_t i = 0; i < InputBindings::kActions; ++i) {
        // The cast relies on the actions being numbered from 0 to kActions - 1 without gaps.
        const auto action = static_cast<InputAction>(i);
        EXPECT_EQ(InputBindings::KeyOf(action), InputBindings::DefaultKey(action)) << InputBindings::Name(action);
        EXPECT_EQ(InputBindings::PadOf(action), InputBindings::DefaultPad(action)) << InputBindings::Name(action);
        // Name and FromName must be inverses for each action, or a name could not lead back to the
        // action it came from.
        EXPECT_EQ(InputBindings::FromName(InputBindings::Name(action)), action);
    }
    // The entry that held K now holds the default's own name.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Key_Swing"), "Space");
}

TEST(InputBindings, ASpareLetterStopsAimingOnceAnotherActionTakesIt) {
    TestWorld t;
    EXPECT_EQ(InputBindings::SpareKey(InputAction::AimLeft), Key::A);
    // A is only a spare of AimLeft, so even with Clash::Refuse the bind goes through and the spare
    // gives way.
    InputBindings::BindKey(InputAction::Swing, Key::A, Clash::Refuse);
    EXPECT_EQ(InputBindings::SpareKey(InputAction::AimLeft), std::nullopt);
    // The input state is static and shared, so it is cleared first to make A the only key down.
    engine::Input::Reset();
    engine::Input::SetKey(Key::A, true);
    EXPECT_TRUE(InputBindings::Pressed(InputAction::Swing));
    // A is down, but it belongs to the swing now, and the aim's main key Left is not down.
    EXPECT_FALSE(InputBindings::Held(InputAction::AimLeft));
    // Rebinding the aim itself drops its spare too.
    InputBindings::BindKey(InputAction::AimUp, Key::I, Clash::Refuse);
    // No action has taken W here. Moving the main key away from Up is enough to lose the spare.
    EXPECT_EQ(InputBindings::SpareKey(InputAction::AimUp), std::nullopt);
    // Lets go of A so that the held key does not reach a later test.
    engine::Input::Reset();
}

}  // namespace
