/*
 * Builds a card with a title, two lines of text and three buttons on a screen it first switches
 * off. The listener component is added to the screen before the buttons are made, because each
 * button is bound to one of its methods.
 */
#include "scenes/menu/LevelFailedScreen.h"

#include "engine/ui/Theme.h"
#include "game/modes/LevelFailedListner.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResultWidgets.h"

namespace scenes::menu {

using engine::Vec2;
namespace theme = engine::theme;

void BuildLevelFailedScreen(engine::GameObject& screen) {
    screen.SetActive(false);
    auto& listener = screen.AddComponent<LevelFailedListner>();
    constexpr Vec2 kSize{700, 380};
    engine::GameObject& card = ResultCard(screen, kSize);
    // Heights are measured from the card's centre: on a card 380 high the title sits at 190 - 60 =
    // 130, and the button row mirrors it at -130.
    Label(card, "Title", "LEVEL FAILED", Vec2(0, kSize.y / 2 - 60), Vec2(600, 56), theme::kTitleFontSize,
          theme::kDanger, true);
    Label(card, "Message", "The target was out of reach this time.", Vec2(0, 40), Vec2(600, 32), theme::kBodyFontSize,
          theme::kText);
    Label(card, "Hint", "Time the swing as the ball reaches you, and go again.", Vec2(0, -4), Vec2(600, 28),
          theme::kSmallFontSize, theme::kTextMuted);
    ButtonRow(card, -kSize.y / 2 + 60,
              {{"HomeButton", "HOME", theme::kPanelRaised, Calls(listener, &LevelFailedListner::Home)},
               {"SummaryButton", "SUMMARY", theme::kPanelRaised, Calls(listener, &LevelFailedListner::Summary)},
               {"RestartButton", "RESTART", theme::kButton, Calls(listener, &LevelFailedListner::Restart)}});
}

}  // namespace scenes::menu
