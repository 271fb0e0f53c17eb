/*
 * Lays out a result card with two groups of buttons that take turns, and hands the texts and
 * groups to a BeatYourBestSuccessScreen listener. The first group offers a revive for an advert;
 * declining it hides that group and opens the second, which offers double coins and the ways out.
 * The buttons call the listener, and the swap between the groups is done here.
 */
#include "scenes/menu/BeatYourBestResultScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/analytics/ResultScreenReport.h"
#include "game/core/ScreenIds.h"
#include "game/modes/BeatYourBestSuccessScreen.h"
#include "scenes/menu/CoinBar.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResultWidgets.h"

namespace scenes::menu {

using engine::GameObject;
using engine::Vec2;
namespace theme = engine::theme;

namespace {
// The button rows' height: 56 up from the card's bottom edge.
constexpr float kFootY = -kResultCardSize.y / 2 + 56;

// Builds a gold button that asks the listener for an advert of the given kind. The lambda keeps
// the bare pointer, so kind must outlive the button, as the listener's own constants do.
engine::Button& AdvertButton(GameObject& parent, const char* name, const char* label, Vec2 at,
                             BeatYourBestSuccessScreen& listener, const char* kind) {
    engine::Button& b = TextButton(parent, name, label, at, Vec2(300, 62), theme::kGold);
    // Used without a null check: it relies on TextButton having put a Text under the button.
    b.gameObject().GetComponentInChildren<engine::Text>(true)->color = theme::kTextOnGold;
    AdvertMark(b.gameObject(), 300, theme::kTextOnGold);
    engine::Ref<BeatYourBestSuccessScreen> ref(listener);
    b.onClick.AddListener([ref, kind] {
        if (ref) ref->WatchAd(kind);
    });
    return b;
}
}  // namespace

void BuildBeatYourBestResultScreen(GameObject& screen) {
    // Switched off before anything is added and not switched on again here, so whoever opens the
    // screen finds the listener's fields already filled.
    screen.SetActive(false);
    screen.AddComponent<ResultScreenReport>().screen = ScreenId::kBeatYourBestResult;
    auto& listener = screen.AddComponent<BeatYourBestSuccessScreen>();
    GameObject& card = ResultCard(screen);
    const Vec2 size = kResultCardSize;

    listener.infoMainText = &Label(card, "InfoMain", "SCOREBOARD", Vec2(0, size.y / 2 - 56), Vec2(600, 56),
                                   theme::kTitleFontSize, theme::kGold, true);
    listener.milestoneImage = &Symbol(card, "Milestone", "\u2605", Vec2(-236, size.y / 2 - 56), 50, theme::kGold);
    Caption(card, "ScoreCaption", "YOUR SCORE", Vec2(-150, 120), 220);
    listener.currentScore =
        &Label(card, "CurrentScore", "0", Vec2(-150, 74), Vec2(220, 70), theme::kHugeFontSize, theme::kText, true);
    Caption(card, "BestCaption", "BEST", Vec2(150, 120), 220);
    listener.highScore =
        &Label(card, "HighScore", "0", Vec2(150, 74), Vec2(220, 70), theme::kHugeFontSize, theme::kTextMuted, true);
    Caption(card, "CashCaption", "COINS", Vec2(0, 22), 200);
    listener.totalCashGot = &CoinFigure(card, "TotalCashGot", Vec2(0, -18), theme::kHeadingFontSize + 8);

    // First the offer to carry on; then, declined, the way out and the double-coins offer.
    GameObject& groupA = engine::UiFactory::CreateRect(card, "GroupA", Vec2(0), size).gameObject();
    Label(groupA, "Offer", "Out! Carry on batting from this score?", Vec2(0, -84), Vec2(600, 30), theme::kBodyFontSize,
          theme::kText);
    listener.WatchAdButton = &AdvertButton(groupA, "ReviveButton", "REVIVE", Vec2(-160, kFootY), listener,
                                           BeatYourBestSuccessScreen::kRevive)
                                  .gameObject();
    // Its listener is attached further down, because it needs the second group to exist.
    engine::Button& noThanks =
        TextButton(groupA, "NoThanksButton", "NO THANKS", Vec2(160, kFootY), Vec2(260, 62), theme::kPanelRaised);
    listener.groupA = &groupA;

    // Same size and centre as the first group, so positions in both are counted from the middle of
    // the card.
    GameObject& groupB = engine::UiFactory::CreateRect(card, "GroupB", Vec2(0), size).gameObject();
    listener.doubleCoins = &AdvertButton(groupB, "DoubleCoinsButton", "DOUBLE COINS", Vec2(0, -88), listener,
                                         BeatYourBestSuccessScreen::kDoubleCash)
                                .gameObject();
    ButtonRow(groupB, kFootY,
              {{"HomeButton", "HOME", theme::kPanelRaised, Calls(listener, &BeatYourBestSuccessScreen::Home)},
               {"SummaryButton", "SUMMARY", theme::kPanelRaised, Calls(listener, &BeatYourBestSuccessScreen::Summary)},
               {"RestartButton", "RESTART", theme::kButton, Calls(listener, &BeatYourBestSuccessScreen::Restart)}});
    groupB.SetActive(false);
    listener.groupB = &groupB;

    engine::Ref<GameObject> a(groupA), b(groupB);
    engine::Ref<BeatYourBestSuccessScreen> ref(listener);
    // The listener hears of the refusal before the groups change places. The three refs are
    // checked separately, so losing one doesn't stop the other steps.
    noThanks.onClick.AddListener([a, b, ref] {
        if (ref) ref->NoThanks();
        if (a) a->SetActive(false);
        if (b) b->SetActive(true);
    });
    listener.topBarManager = &BuildCoinBar(screen);
}

}  // namespace scenes::menu
