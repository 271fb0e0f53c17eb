/*
 * Builds both success screens from one routine that differs only in listener type, report id,
 * wording and coins. Each public function hides its screen and attaches its listener before the
 * shared routine fills that listener with references. The coin offer has two states laid out in
 * advance, the advert button and the doubled figure with its claimed mark, and the second starts
 * hidden. The buttons call the listener, which has what it needs to swap one state for the other.
 */
#include "scenes/menu/SuccessScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/analytics/ResultScreenReport.h"
#include "game/core/ScreenIds.h"
#include "game/modes/SuccessListner.h"
#include "scenes/menu/CoinBar.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResultWidgets.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace theme = engine::theme;

// The listener is taken by its base type, so the five-overs variant can be passed too, and the
// callbacks are bound through the base class's member functions.
void Build(GameObject& screen, SuccessListner& listener, int id, const char* title, const char* subtitle, int coins) {
    screen.AddComponent<ResultScreenReport>().screen = id;
    listener.rewardeAmount = coins;
    GameObject& card = ResultCard(screen);
    const Vec2 size = kResultCardSize;
    Label(card, "Title", title, Vec2(0, size.y / 2 - 56), Vec2(600, 56), theme::kTitleFontSize, theme::kGold, true);
    Label(card, "Subtitle", subtitle, Vec2(0, size.y / 2 - 102), Vec2(600, 30), theme::kBodyFontSize,
          theme::kTextMuted);

    Caption(card, "RewardCaption", "YOU EARNED", Vec2(0, 92), 300);
    listener.rewardedText = &CoinFigure(card, "Reward", Vec2(0, 42), theme::kHugeFontSize);

    // Before the doubling: the offer. After it: the doubled figure and a claimed mark.
    engine::Button& watch =
        TextButton(card, "DoubleRewardButton", "DOUBLE COINS", Vec2(0, -46), Vec2(320, 64), theme::kGold);
    // The screen is already inactive here, so the lookup passes true to take in inactive objects;
    // its result is used without a null test and relies on TextButton having made a caption.
    watch.gameObject().GetComponentInChildren<engine::Text>(true)->color = theme::kTextOnGold;
    AdvertMark(watch.gameObject(), 320, theme::kTextOnGold);
    watch.onClick.AddListener(Calls(listener, &SuccessListner::WatchAd));
    listener.watchAdButtonReward = &watch.gameObject();

    // This group occupies the same centre, (0, -46), as the advert button, so the two are
    // alternatives and must not be shown together.
    GameObject& doubled =
        engine::UiFactory::CreateRect(card, "DoubleRewarded", Vec2(0, -46), Vec2(420, 64)).gameObject();
    Label(doubled, "Caption", "DOUBLED:", Vec2(-120, 0), Vec2(170, 40), theme::kBodyFontSize, theme::kAccentLight,
          true);
    listener.doubleRewardText =
        &Label(doubled, "DoubleReward", "0", Vec2(70, 0), Vec2(200, 56), theme::kHeadingFontSize, theme::kGold, true);
    doubled.SetActive(false);
    listener.doubleRewarded = &doubled;
    GameObject& claimed =
        Label(card, "Claimed", "CLAIMED", Vec2(0, -96), Vec2(240, 30), theme::kSmallFontSize, theme::kAccentLight, true)
            .gameObject();
    // The tick is a child of the label, so hiding the label hides both.
    Symbol(claimed, "Tick", "\u2714", Vec2(-64, 0), 22, theme::kAccentLight);
    claimed.SetActive(false);
    // Despite its name, this field receives the CLAIMED mark and not a clickable button.
    listener.button = &claimed;

    ButtonRow(card, -size.y / 2 + 56,
              {{"HomeButton", "HOME", theme::kPanelRaised, Calls(listener, &SuccessListner::Home)},
               {"RestartButton", "RESTART", theme::kInfo, Calls(listener, &SuccessListner::Restart)},
               {"SummaryButton", "SUMMARY", theme::kPanelRaised, Calls(listener, &SuccessListner::Summary)},
               {"NextButton", "NEXT", theme::kButton, Calls(listener, &SuccessListner::Next)}});
    listener._topBarManager = &BuildCoinBar(screen);
}

}  // namespace

void BuildChallengeSuccessScreen(GameObject& screen) {
    screen.SetActive(false);
    Build(screen, screen.AddComponent<SuccessListner>(), ScreenId::kChallengeSuccess, "LEVEL COMPLETE",
          "Target chased down. The next level is open.", kChallengeWinCoins);
}

// Hiding comes first, so the listener and the whole card are added to a screen that is already
// inactive.
void BuildFiveOversSuccessScreen(GameObject& screen) {
    screen.SetActive(false);
    Build(screen, screen.AddComponent<SuccessFiveOversListner>(), ScreenId::kFiveOversSuccess, "MATCH WON",
          "Five overs, one chase, and you got there.", kFiveOversWinCoins);
}

}  // namespace scenes::menu
