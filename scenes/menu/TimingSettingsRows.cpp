/*
 * Adds two preference toggles and a reset button to a given parent, plus a hidden confirmation
 * over a given overlay. Each toggle is bound to a stored preference key, so the caller has nothing
 * to wire for them. The reset button only opens the confirmation; clearing the statistics and
 * notifying the caller happen when RESET is pressed there.
 */
#include "scenes/menu/TimingSettingsRows.h"

#include "engine/core/Ref.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PrefKeys.h"
#include "game/records/CareerStats.h"
#include "game/ui/PrefToggle.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

constexpr float kRowGap = 70;
constexpr Vec2 kConfirmSize{560, 260};

void SettingToggle(GameObject& parent, const char* name, const char* label, std::string_view key, Vec2 at) {
    // The box sits at the row's left, its label runs to the right.
    engine::Toggle& toggle = engine::UiFactory::CreateToggle(parent, name, label, at - Vec2(130, 0));
    // Bind is given a std::string built from the view, so the key does not depend on the lifetime
    // of the caller's characters.
    toggle.gameObject().AddComponent<PrefToggle>().Bind(toggle, std::string(key));
}

// "Reset all career statistics?" over a scrim, with RESET and CANCEL.
GameObject& BuildConfirmation(GameObject& overlay, std::function<void()> afterReset) {
    GameObject& confirm = FullScreen(overlay, "ResetStatisticsConfirm").gameObject();
    Fill(confirm, Sprite::Box("scrim"), theme::kScrim);
    GameObject& card = engine::UiFactory::CreatePanel(confirm, "Panel", Vec2(0), kConfirmSize).gameObject();
    Label(card, "Question", "Reset all career statistics?", Vec2(0, 60), Vec2(kConfirmSize.x - 60, 44),
          theme::kHeadingFontSize, theme::kText, true);
    Label(card, "Detail", "Every mode's figures go back to nothing.", Vec2(0, 10), Vec2(kConfirmSize.x - 60, 30),
          theme::kBodyFontSize, theme::kTextMuted);
    engine::Ref<GameObject> self(confirm);
    TextButton(card, "ConfirmResetButton", "RESET", Vec2(-120, -70), Vec2(200, 64))
        .onClick.AddListener([self, afterReset] {
            // The order matters: the figures are cleared before afterReset runs, so a caller that
            // redraws in it reads the emptied statistics. The callback is optional and is tested
            // first, because calling an empty std::function throws.
            CareerStats::Reset();
            if (self) self->SetActive(false);
            if (afterReset) afterReset();
        });
    TextButton(card, "CancelResetButton", "CANCEL", Vec2(120, -70), Vec2(200, 64), theme::kPanelRaised)
        .onClick.AddListener([self] {
            if (self) self->SetActive(false);
        });
    // The card waits inactive, and both of its buttons return it to that state, so one instance
    // serves repeated openings.
    confirm.SetActive(false);
    return confirm;
}

}  // namespace

void BuildTimingSettingsRows(GameObject& parent, Vec2 top, GameObject& overlay, std::function<void()> afterReset) {
    SettingToggle(parent, "PreciseTimingToggle", "Precise timing", PrefKeys::PreciseTiming, top);
    SettingToggle(parent, "HideTimingFeedbackToggle", "Hide timing feedback", PrefKeys::HideTimingFeedback,
                  top - Vec2(0, kRowGap));
    // The confirmation must exist before the button that opens it. The callback is moved into it,
    // so afterReset must not be used below this point.
    engine::Ref<GameObject> confirm(BuildConfirmation(overlay, std::move(afterReset)));
    TextButton(parent, "ResetStatisticsButton", "RESET STATISTICS", top - Vec2(0, 2 * kRowGap), Vec2(300, 58),
               theme::kPanelRaised)
        .onClick.AddListener([confirm] {
            if (confirm) confirm->SetActive(true);
        });
}

}  // namespace scenes::menu
