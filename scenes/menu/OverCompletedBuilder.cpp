/*
 * Builds the popup shown between overs, with the runs so far and a button to carry on. The
 * OneOverCompletedListner sits on the screen object and receives the score label to fill. The
 * button calls no method of it: it only deactivates the screen, and the rest follows from that.
 */
#include "engine/core/Ref.h"
#include "engine/ui/Theme.h"
#include "game/modes/OneOverCompletedListner.h"
#include "scenes/menu/HubScreens.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

void BuildOverCompletedPopup(engine::GameObject& screen) {
    using engine::Vec2;
    namespace theme = engine::theme;
    // Comes first, so that the listener is not added to a visible screen.
    screen.SetActive(false);
    engine::GameObject& card = PopupCard(screen, Vec2(560, 340));
    auto& listner = screen.AddComponent<OneOverCompletedListner>();
    Label(card, "Title", "OVER COMPLETED", Vec2(0, 118), Vec2(480, 48), theme::kHeadingFontSize, theme::kGold, true);
    Caption(card, "ScoreCaption", "RUNS SO FAR", Vec2(0, 58), 300);
    listner.scoreText =
        &Label(card, "ScoreText", "0", Vec2(0, 4), Vec2(300, 80), theme::kHugeFontSize, theme::kText, true);
    engine::Ref<engine::GameObject> self(screen);
    engine::Button& go = TextButton(card, "OverCompletedContinue", "CONTINUE", Vec2(0, -110), Vec2(240, 64));
    // Hiding the popup cancels its advert and freeze and lets the match go on.
    go.onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace scenes::menu
