/*
 * Each time the screen is enabled it reports a payout of 0 to ResultPayout and schedules an
 * advert; its buttons pass straight to ResultNavigation, which the other methods share.
 */
#include "game/modes/LevelFailedListner.h"

#include "engine/core/World.h"
#include "game/core/ScreenIds.h"
#include "game/modes/ResultNavigation.h"
#include "game/modes/ResultPayout.h"
#include "game/modes/SuccessListner.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

LevelFailedListner::LevelFailedListner() {
    Expose("Restart", &LevelFailedListner::Restart);
    Expose("Home", &LevelFailedListner::Home);
    Expose("ShowAd", &LevelFailedListner::ShowAd);
}

void LevelFailedListner::OnEnable() {
    ResultPayout::Pay(ScreenId::kLevelFailed, 0, "LevelFailed");
    // The advert waits for the delay defined by SuccessListner, so changing that constant changes
    // the timing here too.
    Invoke(&LevelFailedListner::ShowAd, SuccessListner::kShowAdDelay);
}

void LevelFailedListner::Restart() { ResultNavigation::Restart(world()); }

void LevelFailedListner::Home() { ResultNavigation::ToMenus(world(), ScreenId::kLevelFailed, {ScreenId::kMainMenu}); }

void LevelFailedListner::ShowAd() { ResultNavigation::ShowAd(); }

void LevelFailedListner::Summary() { ResultNavigation::ShowSummary(); }
