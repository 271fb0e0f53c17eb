/*
 * Fills the single-wicket result screen each time it is enabled, then pays the coins and schedules
 * the advert. The outcome comes from Constants::isWonSingleWicketMatch, which has to be written
 * before the screen opens because OnEnable reads it once. The buttons leave through
 * ResultNavigation, each with its own list of screens to open.
 */
#include "game/modes/LostMatchListner.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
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

LostMatchListner::LostMatchListner() {
    Expose("RematchButtonPressed", &LostMatchListner::RematchButtonPressed);
    Expose("HomeButtonPressed", &LostMatchListner::HomeButtonPressed);
    Expose("ShowAd", &LostMatchListner::ShowAd);
}

void LostMatchListner::OnEnable() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kWorldRank);
    // The stored choice is used as an index, so a value outside allAvatars leaves the image with
    // the sprite it already has.
    const int selected = Constants::GetPref(PrefKeys::SelectedPlayer);
    if (playerAvatar && selected >= 0 && selected < static_cast<int>(allAvatars.size()))
        playerAvatar->sprite = allAvatars[static_cast<size_t>(selected)];
    const bool won = Constants::isWonSingleWicketMatch;
    SetActive(matchWinCrown, won);
    SetActive(matchWinEffect, won);
    SetActive(matchLoseTittle, !won);
    Show(matchSummaryText, won ? "YOU WON !!!" : "YOU LOST !!!");
    // A loss takes the same path with 0 coins, so the count and the payout call still run.
    const int coins = won ? kWinCoins : 0;
    CountTo(cashWinText, 0, coins);
    ResultPayout::Pay(ScreenId::kSingleWicketResult, coins, "SingleWicketWon");
    // Refreshed after the payment, so that the bar is not set from the balance before the win.
    if (_topBarManager) _topBarManager->SetCash();
    Invoke(&LostMatchListner::ShowAd, SuccessListner::kShowAdDelay);
}

void LostMatchListner::RematchButtonPressed() {
    ResultNavigation::ToMenus(world(), ScreenId::kSingleWicketResult,
                              {ScreenId::kSingleWicketMatch, ScreenId::kMainMenu});
}

void LostMatchListner::HomeButtonPressed() {
    ResultNavigation::ToMenus(world(), ScreenId::kSingleWicketResult, {ScreenId::kMainMenu});
}

void LostMatchListner::ShowAd() { ResultNavigation::ShowAd(); }

void LostMatchListner::Summary() { ResultNavigation::ShowSummary(); }
