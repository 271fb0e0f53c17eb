/*
 * Builds a hidden panel over the settings and the button that shows it. The panel's ControlsScreen
 * is created first, then handed to the two halves of the card: they send clicks to it and leave it
 * pointers to the texts it works with. The switches bypass it, each bound to its own preference
 * key. Closing only deactivates the panel, so reopening shows the same objects again.
 */
#include "scenes/menu/AccessPanel.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PrefKeys.h"
#include "game/menus/ControlsScreen.h"
#include "game/ui/PrefToggle.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace theme = engine::theme;

constexpr Vec2 kCard{1200, 680};
constexpr float kRowsTop = 196;
// Row i sits at 196 - 37 * i, and its 32-high buttons leave 5 between rows. Twelve rows end at
// -227, above the message line's top at -251; a thirteenth would reach -264 and run into it.
constexpr float kRowGap = 37;
constexpr float kActionX = -520, kKeyX = -250, kPadX = -95;

// Needs a button that already has a Text beneath it, as the result is dereferenced straight away.
engine::Text& ButtonText(engine::Button& button) {
    return *button.gameObject().GetComponentInChildren<engine::Text>(true);
}

// The PrefToggle goes on the toggle's own object, so the binding lives as long as the switch does.
void Switch(GameObject& parent, const char* name, const char* label, std::string_view key, Vec2 at) {
    engine::Toggle& toggle = engine::UiFactory::CreateToggle(parent, name, label, at);
    toggle.gameObject().AddComponent<PrefToggle>().Bind(toggle, std::string(key));
}

void ControlRows(GameObject& card, ControlsScreen& controls) {
    // Listeners copy this Ref and test it on each click, so a click does nothing once the screen
    // is gone.
    engine::Ref<ControlsScreen> self(controls);
    Label(card, "ActionHeading", "ACTION", Vec2(kActionX + 90, kRowsTop + 40), Vec2(200, 30), theme::kSmallFontSize,
          theme::kTextMuted, true);
    Label(card, "KeyHeading", "KEY", Vec2(kKeyX, kRowsTop + 40), Vec2(150, 30), theme::kSmallFontSize,
          theme::kTextMuted, true);
    Label(card, "PadHeading", "CONTROLLER", Vec2(kPadX, kRowsTop + 40), Vec2(140, 30), theme::kSmallFontSize,
          theme::kTextMuted, true);
    // The index is cast straight to an InputAction, so the actions must be numbered from 0 without
    // gaps, and `rows` needs room for kActions entries.
    for (size_t i = 0; i < InputBindings::kActions; ++i) {
        const auto action = static_cast<InputAction>(i);
        const std::string name(InputBindings::Name(action));
        const float y = kRowsTop - kRowGap * static_cast<float>(i);
        Label(card, name + "Label", std::string(InputBindings::Label(action)), Vec2(kActionX + 90, y), Vec2(200, 32),
              theme::kSmallFontSize, theme::kText, true)
            .alignment = engine::TextAnchor::MiddleLeft;
        engine::Button& key =
            TextButton(card, "Key" + name + "Button", "", Vec2(kKeyX, y), Vec2(150, 32), theme::kPanelRaised);
        // `action` is captured by value because it ends with this pass of the loop. The flag tells
        // the columns apart: false for the key, true for the controller.
        key.onClick.AddListener([self, action] {
            if (self) self->Listen(action, false);
        });
        engine::Button& pad =
            TextButton(card, "Pad" + name + "Button", "", Vec2(kPadX, y), Vec2(120, 32), theme::kPanelRaised);
        pad.onClick.AddListener([self, action] {
            if (self) self->Listen(action, true);
        });
        // Stored under the action's own number; these buttons start blank, and the pointers give
        // the screen their captions to fill.
        controls.rows[i] = {&ButtonText(key), &ButtonText(pad)};
    }
    controls.message =
        &Label(card, "ControlsMessage", "", Vec2(-300, -266), Vec2(560, 30), theme::kSmallFontSize, theme::kGold, true);
    TextButton(card, "ResetControlsButton", "RESET CONTROLS", Vec2(-300, -300), Vec2(280, 44), theme::kPanelRaised)
        .onClick.AddListener([self] {
            if (self) self->ResetControls();
        });
}

void AccessibilitySwitches(GameObject& card, ControlsScreen& controls) {
    engine::Ref<ControlsScreen> self(controls);
    Label(card, "AccessTitle", "ACCESSIBILITY", Vec2(300, kRowsTop + 40), Vec2(400, 40), theme::kHeadingFontSize,
          theme::kGold, true);
    const float x = 140;
    Switch(card, "CaptionsToggle", "Captions", PrefKeys::Captions, Vec2(x, kRowsTop - 20));
    Switch(card, "SoundCaptionsToggle", "Sound captions", PrefKeys::SoundCaptions, Vec2(x, kRowsTop - 80));
    Switch(card, "ReducedMotionToggle", "Reduced motion", PrefKeys::ReducedMotion, Vec2(x, kRowsTop - 140));
    Switch(card, "OneButtonBattingToggle", "One-button batting", PrefKeys::OneButtonBatting, Vec2(x, kRowsTop - 200));
    Switch(card, "HoldToSwingToggle", "Hold to swing", PrefKeys::HoldToSwing, Vec2(x, kRowsTop - 260));
    engine::Button& size =
        TextButton(card, "TextSizeButton", "TEXT SIZE 100 %", Vec2(300, kRowsTop - 340), Vec2(320, 52), theme::kInfo);
    // The caption above is only the starting text; the pointer kept below lets the screen reach it
    // after a change.
    size.onClick.AddListener([self] {
        if (self) self->NextTextSize();
    });
    controls.textSize = &ButtonText(size);
}

}  // namespace

void BuildAccessEntry(GameObject& column, Vec2 at, GameObject& screen) {
    GameObject& panel = FullScreen(screen, "ControlsPanel").gameObject();
    Fill(panel, engine::Sprite::Box("scrim"), theme::kScrim);
    GameObject& card = PopupCard(panel, kCard);
    Label(card, "ControlsTitle", "CONTROLS", Vec2(-300, kRowsTop + 90), Vec2(400, 44), theme::kTitleFontSize,
          theme::kGold, true);
    // Must exist before the two calls below, which fill in its pointers and take references to it.
    auto& controls = panel.AddComponent<ControlsScreen>();
    ControlRows(card, controls);
    AccessibilitySwitches(card, controls);
    engine::Ref<GameObject> panelRef(panel);
    TextButton(card, "ControlsBack", "BACK", Vec2(300, -300), Vec2(220, 52), theme::kPanelRaised)
        .onClick.AddListener([panelRef] {
            if (panelRef) panelRef->SetActive(false);
        });
    panel.SetActive(false);
    // Lives in the column, outside the panel, so it can still be clicked while the panel is
    // inactive.
    TextButton(column, "ControlsButton", "CONTROLS & ACCESS", at, Vec2(300, 58), theme::kPanelRaised)
        .onClick.AddListener([panelRef] {
            if (panelRef) panelRef->SetActive(true);
        });
}

}  // namespace scenes::menu
