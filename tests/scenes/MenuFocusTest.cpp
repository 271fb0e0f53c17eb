// Every screen by keyboard alone on the real hub: the arrows move a focus frame over the
// top screen's buttons, Enter presses the focused one, Escape goes back; in a match Escape
// pauses and, paused, resumes.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/config/InputBindings.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuFocus.h"
#include "tests/scenes/HubWorld.h"

namespace {

using engine::Input;
using engine::Key;
using testing_support::HubWorld;

struct Keys : HubWorld {
    Keys() {
        focus = world.Find("MenuFocus")->GetComponent<MenuFocus>();
        EXPECT_NE(focus, nullptr);
    }
    ~Keys() { Input::Reset(); }
    void Press(Key key) {
        Input::BeginFrame();
        Input::SetKey(key, true);
        Frames(1);
        Input::BeginFrame();
        Input::SetKey(key, false);
        Frames(1);
    }
    MenuFocus* focus = nullptr;
};

TEST(MenuFocus, ArrowsFocusTheTopScreensButtonsEnterPressesAndEscapeGoesBack) {
    Keys k;
    k.screens->ShowPanel(ScreenId::kSettings);
    k.Frames(1);
    EXPECT_EQ(k.focus->focused(), nullptr) << "nothing is focused before a key is used";
    k.Press(Key::Down);
    ASSERT_NE(k.focus->focused(), nullptr);
    EXPECT_TRUE(k.focus->frame->gameObject().activeSelf()) << "the focus is shown";
    // Every reachable button lies on the settings screen, none on the main menu beneath.
    for (engine::Selectable* b : k.focus->Reachable())
        EXPECT_TRUE(b->transform().IsChildOf(k.screens->GetScreenStatus(ScreenId::kSettings)->transform()))
            << b->name();
    // Walk to the controls button and press it with Enter: the controls panel opens, and
    // the focus now walks its buttons.
    for (int i = 0; i < 40 && (!k.focus->focused() || k.focus->focused()->name() != "ControlsButton"); ++i)
        k.Press(Key::Down);
    ASSERT_EQ(k.focus->focused()->name(), "ControlsButton");
    k.Press(Key::Enter);
    engine::GameObject* panel = k.world.Find("ControlsPanel");
    ASSERT_NE(panel, nullptr) << "the controls panel opened";
    k.Press(Key::Tab);
    ASSERT_NE(k.focus->focused(), nullptr);
    EXPECT_TRUE(k.focus->focused()->transform().IsChildOf(panel->transform()));
    // Escape: back out of the panel, then out of the settings.
    k.Press(Key::Escape);
    EXPECT_FALSE(panel->activeSelf());
    k.Press(Key::Escape);
    EXPECT_FALSE(k.Shown(ScreenId::kSettings));
}

TEST(MenuFocus, EnterFlipsAFocusedSwitch) {
    Keys k;
    k.screens->ShowPanel(ScreenId::kSettings);
    k.Frames(1);
    for (int i = 0; i < 40 && (!k.focus->focused() || k.focus->focused()->name() != "PreciseTimingToggle"); ++i)
        k.Press(Key::Down);
    ASSERT_NE(k.focus->focused(), nullptr);
    ASSERT_EQ(k.focus->focused()->name(), "PreciseTimingToggle");
    k.Press(Key::Enter);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PreciseTiming"), 1);
}

TEST(MenuFocus, InAMatchThePauseKeyPausesAndTheBackKeyResumes) {
    Keys k;
    Constants::sceneName = "Gameplay";
    k.world.scenes().LoadScene("Gameplay");
    k.Frames(1);
    k.screens->HideAllPanels();
    k.screens->ShowPanel(ScreenId::kInMatch);
    MenuManager::Hud()->PauseButtonHandler(true);
    k.Press(Key::Escape);
    EXPECT_TRUE(k.Shown(ScreenId::kPause));
    k.Press(Key::Escape);
    EXPECT_FALSE(k.Shown(ScreenId::kPause));
    EXPECT_EQ(k.world.clock().timeScale(), 1);
    // Rebound, the old key no longer pauses.
    InputBindings::BindKey(InputAction::Pause, Key::P, InputBindings::Clash::Refuse);
    k.Press(Key::Escape);
    EXPECT_FALSE(k.Shown(ScreenId::kPause));
    k.Press(Key::P);
    EXPECT_TRUE(k.Shown(ScreenId::kPause));
}

TEST(MenuFocus, TheStanceKeyStepsTheBatsmanAlongTheCrease) {
    Keys k;
    Constants::sceneName = "Gameplay";
    k.world.scenes().LoadScene("Gameplay");
    k.Frames(1);
    k.screens->HideAllPanels();
    k.screens->ShowPanel(ScreenId::kInMatch);
    engine::Slider* slider = k.world.Find("BattingSlider")->GetComponentInChildren<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    const float start = slider->value(), span = slider->maxValue() - slider->minValue();
    k.Press(Key::C);
    EXPECT_NEAR(slider->value(), std::min(start + span / 4, slider->maxValue()), 1e-3f);
}

}  // namespace
