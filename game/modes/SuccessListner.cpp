/*
 * Pays out a won match when its screen opens and pays the same sum again, at most once a showing,
 * when a rewarded advert reports back. The five-overs variant runs the same code and differs only
 * in the screen id and payout names it supplies and in what it prepares before a restart. The flag
 * doubled_ ties the steps together: opening clears it, the advert's reward sets it, and while it
 * is set no further advert is asked for. Leaving the screen is handed to ResultNavigation.
 */
#include "game/modes/SuccessListner.h"

#include <string>

#include "engine/core/World.h"
#include "engine/save/PrefTransaction.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/economy/RewardedRequest.h"
#include "game/modes/HudManager.h"
#include "game/modes/LevelProgress.h"
#include "game/modes/MatchModes.h"
#include "game/modes/ResultNavigation.h"
#include "game/modes/ResultPayout.h"
#include "game/modes/ResultScreenBits.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"

using ResultScreenBits::SetActive;
using ResultScreenBits::CountTo;
using ResultScreenBits::Show;

SuccessListner::SuccessListner() {
    Expose("WatchAd", &SuccessListner::WatchAd);
    Expose("GaveRewardtoUser", &SuccessListner::GaveRewardtoUser);
    Expose("Restart", &SuccessListner::Restart);
    Expose("Next", &SuccessListner::Next);
    Expose("Home", &SuccessListner::Home);
    Expose("ShowAd", &SuccessListner::ShowAd);
}

int SuccessListner::Screen() const { return ScreenId::kChallengeSuccess; }
const char* SuccessListner::RewardKind() const { return "DoubleReward2"; }
const char* SuccessListner::CoinKind() const { return "ChallengeWon"; }

int SuccessFiveOversListner::Screen() const { return ScreenId::kFiveOversSuccess; }
const char* SuccessFiveOversListner::RewardKind() const { return "DoubleReward1"; }
const char* SuccessFiveOversListner::CoinKind() const { return "FiveOversWon"; }

void SuccessListner::OnEnable() {
    // Cleared at each opening, so a screen object shown again after an earlier doubling can make
    // the offer again.
    doubled_ = false;
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kWorldRank);
    {
        // The level cleared and its coins: both kept, or neither.
        engine::PrefTransaction win;
        // A five-overs win counts for the challenge level chosen last, as a challenge win does.
        LevelProgress::ClearAfterWin(Constants::currentLevelNumber);
        ResultPayout::Pay(Screen(), rewardeAmount, CoinKind());
    }
    // Refreshed once the transaction's block has closed, when the win has already been paid.
    if (_topBarManager) _topBarManager->SetCash();
    SetActive(watchAdButtonReward, true);
    SetActive(doubleRewarded, false);
    SetActive(button, false);
    CountTo(rewardedText, 0, rewardeAmount);
    // This label starts with the single win as well; the doubling later counts it on from there.
    CountTo(doubleRewardText, 0, rewardeAmount);
    Invoke(&SuccessListner::ShowAd, kShowAdDelay);
}

void SuccessListner::WatchAd() {
    // Asking pays nothing: the coins come only through GaveRewardtoUser.
    if (doubled_) return;
    RewardedRequest::Ask(RewardKind());
}

void SuccessListner::GaveRewardtoUser() {
    // The offer stands while the screen shows, once.
    if (doubled_ || !isActiveAndEnabled()) return;
    // Set before the payment, so a repeated reward call stops at the check above.
    doubled_ = true;
    CountTo(doubleRewardText, rewardeAmount, 2 * rewardeAmount);
    SetActive(watchAdButtonReward, false);
    SetActive(doubleRewarded, true);
    SetActive(button, true);
    // Only the second half is paid here, as OnEnable paid the first: with 100 coins the label runs
    // from 100 to 200 and this call adds 100.
    ResultPayout::Pay(Screen(), rewardeAmount, RewardKind(), "double");
    if (_topBarManager) _topBarManager->SetCash();
}

void SuccessFiveOversListner::PrepareRestart() {
    if (HudManager* hud = MenuManager::Hud()) {
        // The target is drawn only when the avatar call reports success, while the total below
        // goes back to 0 either way.
        if (hud->SetPlayerAvatarFiveOvers(Constants::GetPref(PrefKeys::SelectedPlayer)))
            DrawTarget(*hud, Rules(MatchMode::FiveOversMatch));
        hud->SetTotalRunsFiveOversMatch(0);
    }
}

void SuccessListner::Restart() {
    // Has to come before the navigation, which starts the match again; for a challenge the base
    // version does nothing.
    PrepareRestart();
    ResultNavigation::Restart(world());
}

void SuccessListner::Next() { ResultNavigation::ToMenus(world(), Screen(), {ScreenId::kChallenges}); }

void SuccessListner::Home() { ResultNavigation::ToMenus(world(), Screen(), {ScreenId::kMainMenu}); }

void SuccessListner::ShowAd() { ResultNavigation::ShowAd(); }

void SuccessListner::Summary() { ResultNavigation::ShowSummary(); }
