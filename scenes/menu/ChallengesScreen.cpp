/*
 * Builds the fixed parts of the challenges screen, which are the titles, the back button and the
 * coin bar, around a ChallengeScreenListner, and returns that listener for further filling.
 */
#include "scenes/menu/ChallengesScreen.h"

#include "engine/core/Ref.h"
#include "engine/ui/Theme.h"
#include "game/modes/ChallengeScreenListner.h"
#include "scenes/menu/CoinBar.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

ChallengeScreenListner& BuildChallengesScreen(engine::GameObject& screen) {
    // The screen is left inactive, so it has to be opened from elsewhere once it is filled.
    screen.SetActive(false);
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    auto& listener = screen.AddComponent<ChallengeScreenListner>();
    Label(screen, "Title", "CHALLENGES", Vec2(0, 305), Vec2(600, 56), theme::kTitleFontSize, theme::kGold, true);
    Label(screen, "Subtitle", "Score the target in six balls. Clear a level to open the next.", Vec2(0, 262),
          Vec2(900, 30), theme::kSmallFontSize, theme::kTextMuted);
    engine::Button& back = icons::Adorn(
        TextButton(Anchored(screen, "BackHolder", Vec2(0, 1), Vec2(0, 1), Vec2(24, -24), Vec2(150, 56)).gameObject(),
                   "BackButton", "BACK", Vec2(0), Vec2(150, 56), theme::kPanelRaised),
        "back");
    // Held as a Ref so that a press after the listener has gone does nothing.
    engine::Ref<ChallengeScreenListner> target(listener);
    back.onClick.AddListener([target] {
        if (target) target->BackButtonPressed();
    });
    BuildCoinBar(screen);
    return listener;
}

}  // namespace scenes::menu
