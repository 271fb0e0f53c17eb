/*
 * Assembles the result card for a single-wicket match on a hidden screen and hands its changeable
 * parts to one LostMatchListner. The winning and losing pieces are laid out together, so the
 * listener decides what shows through the references stored on it, and the row of buttons calls
 * back into the same listener. The sprites passed in go to the listener as a list, and the first
 * also serves as the starting portrait. The avatar group stands at x -190, the texts at x 110.
 */
#include "scenes/menu/SingleWicketResultScreen.h"

#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/analytics/ResultScreenReport.h"
#include "game/core/ScreenIds.h"
#include "game/modes/LostMatchListner.h"
#include "scenes/menu/CoinBar.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResultWidgets.h"

namespace scenes::menu {

using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

void BuildSingleWicketResultScreen(GameObject& screen, const std::vector<Sprite>& avatars) {
    screen.SetActive(false);
    screen.AddComponent<ResultScreenReport>().screen = ScreenId::kSingleWicketResult;
    auto& listener = screen.AddComponent<LostMatchListner>();
    listener.allAvatars = avatars;
    GameObject& card = ResultCard(screen);
    const Vec2 size = kResultCardSize;

    // The winner's effect behind the avatar, the crown above it.
    GameObject& effect = engine::UiFactory::CreateRect(card, "MatchWinEffect", Vec2(-190, 40), Vec2(200)).gameObject();
    // The ring sizes, 190 and 160, both exceed the 150 disc placed at the same centre, so they
    // stay visible around the avatar. Keeping them under one object lets the listener switch the
    // whole effect through a single reference.
    Ring(effect, "Glow", Vec2(0), 190, 10, theme::kGold.WithAlpha(0.45f));
    Ring(effect, "Glow2", Vec2(0), 160, 4, theme::kGold.WithAlpha(0.8f));
    listener.matchWinEffect = &effect;
    Disc(card, "AvatarBack", Vec2(-190, 40), 150, theme::kInfo);
    engine::Image& avatar = engine::UiFactory::CreateImage(card, "PlayerAvatar", Vec2(-190, 40), Vec2(96));
    avatar.color = theme::kText;
    avatar.raycastTarget = false;
    // With an empty list the image gets no sprite here, since front() on an empty vector is
    // undefined.
    if (!avatars.empty()) avatar.sprite = avatars.front();
    listener.playerAvatar = &avatar;
    listener.matchWinCrown = &Symbol(card, "MatchWinCrown", "\u265B", Vec2(-190, 142), 64, theme::kGold);

    listener.matchSummaryText = &Label(card, "MatchSummary", "YOU WON !!!", Vec2(110, 150), Vec2(440, 56),
                                       theme::kTitleFontSize, theme::kGold, true);
    listener.matchLoseTittle = &Label(card, "MatchLoseTitle", "Better luck in the rematch", Vec2(110, 100),
                                      Vec2(440, 30), theme::kBodyFontSize, theme::kTextMuted)
                                    .gameObject();
    Caption(card, "CashCaption", "PRIZE", Vec2(110, 48), 300);
    listener.cashWinText = &CoinFigure(card, "CashWin", Vec2(110, 0), theme::kHugeFontSize);

    ButtonRow(card, -size.y / 2 + 56,
              {{"HomeButton", "HOME", theme::kPanelRaised, Calls(listener, &LostMatchListner::HomeButtonPressed)},
               {"SummaryButton", "SUMMARY", theme::kPanelRaised, Calls(listener, &LostMatchListner::Summary)},
               {"RematchButton", "REMATCH", theme::kButton, Calls(listener, &LostMatchListner::RematchButtonPressed)}});
    listener._topBarManager = &BuildCoinBar(screen);
}

}  // namespace scenes::menu
