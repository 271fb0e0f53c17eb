/*
 * Shows the result of a beat-your-best innings, pays its coins and handles the two rewards offered
 * on it, doubled coins or a revive. Opening the screen renews the offer, scores and pays the runs,
 * then schedules an advert. A reward is asked for by name in WatchAd and granted later in
 * GaveRewardToUser, which goes by the kind in flight at that moment. The amount of the first
 * payment is kept in between, as the doubling pays it a second time.
 */
#include "game/modes/BeatYourBestSuccessScreen.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/PrefTransaction.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/Innings.h"
#include "game/core/PrefKeys.h"
#include "game/core/RewardKind.h"
#include "game/core/ScreenIds.h"
#include "game/economy/RewardedRequest.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/HudManager.h"
#include "game/modes/ResultNavigation.h"
#include "game/modes/ResultPayout.h"
#include "game/modes/ResultScreenBits.h"
#include "game/modes/SuccessListner.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"

using ResultScreenBits::SetActive;
using ResultScreenBits::CountTo;
using ResultScreenBits::Show;

BeatYourBestSuccessScreen::BeatYourBestSuccessScreen() {
    Expose("GaveRewardToUser", &BeatYourBestSuccessScreen::GaveRewardToUser);
    Expose("Restart", &BeatYourBestSuccessScreen::Restart);
    Expose("Home", &BeatYourBestSuccessScreen::Home);
    Expose("NoThanks", &BeatYourBestSuccessScreen::NoThanks);
    Expose("ShowAd", &BeatYourBestSuccessScreen::ShowAd);
}

// Below the best, runs are cut down to a multiple of the base: 47 runs with a base of 10 pay 40,
// and 7 runs pay nothing. A base of 0 or less pays the runs in full, which also keeps the division
// from a zero divisor.
int BeatYourBestSuccessScreen::CoinsFor(int runs, int best, int baseValue) {
    if (runs >= best) return runs;  // a new best (the display has stored it already)
    return baseValue > 0 ? runs / baseValue * baseValue : runs;
}

void BeatYourBestSuccessScreen::OnEnable() {
    // The same screen object can open again, so each opening starts with the doubling unused.
    doubled_ = false;
    SetActive(doubleCoins, true);
    SetActive(groupA, true);
    SetActive(groupB, false);
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kWorldRank);
    SetActive(WatchAdButton, true);
    SetScore();
    Invoke(&BeatYourBestSuccessScreen::ShowAd, SuccessListner::kShowAdDelay);
    // The match's end is reported by the screen's own report as it opens.
}

void BeatYourBestSuccessScreen::SetScore() {
    const int runs = Constants::totalRuns;
    const int best = Constants::GetPref(PrefKeys::HighScoreBeatYourBest);
    // Equality has to count: once a new best is stored, it is the same number as the runs.
    // Matching an older best therefore shows as a milestone too.
    const bool record = runs >= best;
    Show(infoMainText, record ? "NEW MILESTONE" : "SCOREBOARD");
    SetActive(milestoneImage, record);
    gotCash = CoinsFor(runs, best, baseValue);
    CountTo(totalCashGot, 0, gotCash);
    // DoubleCash takes its amount from here.
    finalCash = gotCash;
    ResultPayout::Pay(ScreenId::kBeatYourBestResult, gotCash, "BeatYourBest");
    if (topBarManager) topBarManager->SetCash();
    Show(currentScore, std::to_string(runs));
    Show(highScore, std::to_string(Constants::GetPref(PrefKeys::HighScoreBeatYourBest)));
}

void BeatYourBestSuccessScreen::WatchAd(const std::string& str) {
    // Stops an advert being asked for once its doubling is paid; requests of other kinds still go
    // through.
    if (RewardKindOf(str) == RewardKind::DoubleCashBYB && doubled_) return;
    AnalyticsManager::Instance()->BYB_Event_FirebaseAnalytics("DoubleCash_Clicked");
    RewardedRequest::Ask(str);
}

void BeatYourBestSuccessScreen::GaveRewardToUser() {
    // With no reward in flight the optional is empty and equals neither kind, so nothing is
    // granted.
    const std::optional<RewardKind> kind = RewardInFlight();
    if (kind == RewardKind::Revive)
        Revive();
    else if (kind == RewardKind::DoubleCashBYB)
        DoubleCash();
}

void BeatYourBestSuccessScreen::Revive() {
    GameManager* game = GameManager::instance.get();
    // A revive carries on the running innings, so without a game manager it ends before anything
    // is changed or written.
    if (!game) {
        engine::log::Warning("A revive with no innings to carry on");
        return;
    }
    // What the innings writes as it carries on is one action with the revive.
    engine::PrefTransaction revive;
    RestartOverCount();
    if (HudManager* hud = MenuManager::Hud()) hud->PauseButtonHandler(true);
    MenuManager::SetBattingControls(true);
    game->CloseAllCutScenes();
    if (game->ballTipPointer)
        if (auto* tip = game->ballTipPointer->GetComponent<engine::MeshRenderer>()) tip->visible = true;
    // Stumps, camera, batsman and bowler back, the next delivery, this screen and the
    // world rank on it hidden; the runs and the balls carry on.
    game->ResetBeatYourBest();
}

void BeatYourBestSuccessScreen::DoubleCash() {
    // The offer stands while the screen shows, once.
    if (doubled_ || !isActiveAndEnabled()) return;
    // Set ahead of the payment, so a repeated grant finds the offer already used.
    doubled_ = true;
    CountTo(totalCashGot, finalCash, 2 * finalCash);
    // SetScore has paid the first half, so only finalCash is added: with 40 coins the display
    // counts from 40 to 80 while 40 more are paid.
    ResultPayout::Pay(ScreenId::kBeatYourBestResult, finalCash, kDoubleCash, "double");
    SetActive(doubleCoins, false);
    if (topBarManager) topBarManager->SetCash();
    AnalyticsManager::Instance()->BYB_Event_FirebaseAnalytics("DoubleCash_Rewarded");
}

void BeatYourBestSuccessScreen::Restart() { ResultNavigation::Restart(world()); }

void BeatYourBestSuccessScreen::Home() {
    // The main menu is the only screen asked for on the way out.
    ResultNavigation::ToMenus(world(), ScreenId::kBeatYourBestResult, {ScreenId::kMainMenu});
}

void BeatYourBestSuccessScreen::ShowAd() { ResultNavigation::ShowAd(); }

void BeatYourBestSuccessScreen::Summary() { ResultNavigation::ShowSummary(); }
