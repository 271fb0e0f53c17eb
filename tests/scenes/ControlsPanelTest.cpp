// The settings' CONTROLS & ACCESS panel on the real hub: a binding's button waits for a
// key and binds it, swapping with the action that held it; reset; the accessibility
// switches are stored at once; the text size cycles and applies at once.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Toggle.h"
#include "game/config/InputBindings.h"
#include "game/menus/ControlsScreen.h"
#include "tests/scenes/HubWorld.h"

namespace {

using engine::Input;
using engine::Key;
using testing_support::HubWorld;

struct Panel : HubWorld {
    Panel() {
        screens->ShowPanel(ScreenId::kSettings);
        EXPECT_TRUE(Click("ControlsButton"));
        controls = &On<ControlsScreen>(ScreenId::kSettings);
        Frames(1);
    }
    ~Panel() { Input::Reset(); }
    void Press(Key key) {
        Input::BeginFrame();
        Input::SetKey(key, true);
        Frames(1);
        Input::BeginFrame();
        Input::SetKey(key, false);
        Frames(1);
    }
    std::string KeyShown(InputAction action) const { return controls->rows[static_cast<size_t>(action)].key->text; }
    ControlsScreen* controls = nullptr;
};

TEST(ControlsPanel, ABindingButtonTakesTheNextKeyAndSwapsAClash) {
    Panel p;
    ASSERT_TRUE(p.controls->gameObject().activeInHierarchy());
    EXPECT_EQ(p.KeyShown(InputAction::Swing), "Space");
    ASSERT_TRUE(p.Click("KeySwingButton"));
    EXPECT_TRUE(p.controls->listening());
    p.Press(Key::K);
    EXPECT_FALSE(p.controls->listening());
    EXPECT_EQ(engine::PlayerPrefs::GetString("Key_Swing"), "K");
    EXPECT_EQ(p.KeyShown(InputAction::Swing), "K");

    // Loft onto K: the swing takes loft's old key, and the panel says so.
    ASSERT_TRUE(p.Click("KeyLoftButton"));
    p.Press(Key::K);
    EXPECT_EQ(InputBindings::KeyOf(InputAction::Loft), Key::K);
    EXPECT_EQ(InputBindings::KeyOf(InputAction::Swing), Key::L);
    EXPECT_EQ(p.controls->message->text, "SWING moved to L");

    ASSERT_TRUE(p.Click("ResetControlsButton"));
    EXPECT_EQ(p.KeyShown(InputAction::Swing), "Space");
    EXPECT_EQ(InputBindings::KeyOf(InputAction::Loft), Key::L);
}

TEST(ControlsPanel, SwitchesAreStoredAndTheTextSizeAppliesAtOnce) {
    Panel p;
    for (const char* name : {"CaptionsToggle", "SoundCaptionsToggle", "ReducedMotionToggle", "OneButtonBattingToggle",
                             "HoldToSwingToggle"}) {
        engine::GameObject* object = p.world.Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Toggle>()->SetIsOn(true);
    }
    for (const char* key : {"Captions", "SoundCaptions", "ReducedMotion", "OneButtonBatting", "HoldToSwing"})
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 1) << key;

    const std::pair<int, float> sizes[] = {{125, 1.25f}, {150, 1.5f}, {100, 1.0f}};
    for (const auto& [stored, factor] : sizes) {
        ASSERT_TRUE(p.Click("TextSizeButton"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TextSize"), stored);
        EXPECT_FLOAT_EQ(engine::text_scale::Get(), factor);
        EXPECT_EQ(p.controls->textSize->text, "TEXT SIZE " + std::to_string(stored) + " %");
    }
}

}  // namespace
