// After every sixth delivery, with the remote over-advert switch on, the bowler's reset
// opens the over-completed popup a second later.
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/BowlerAnimationManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/support/TestWorld.h"

namespace {

// The popup needs both an exact count of six and the switch; each row that stays shut breaks one
// of the two.
struct Case {
    int deliveries;
    bool switchOn;
    bool opens;
};

class OverCompleted : public ::testing::TestWithParam<Case> {};

TEST_P(OverCompleted, PopupOpensAfterTheSixthDeliveryWhenSwitchedOn) {
    const Case c = GetParam();
    testing_support::TestWorld t;
    // The menu root's pending LoadScene is cancelled so that a scene change can't interrupt the
    // 1.1 simulated seconds this test runs.
    scenes::BuildMenuRoot(t.world).GetComponent<MenuManager>()->CancelInvoke("LoadScene");
    auto& bowler = t.Object("Bowler").AddComponent<BowlerAnimationManager>();
    Constants::ballCountForOverAd = c.deliveries;
    Constants::isOverAdJson = c.switchOn;
    Constants::gameOverAd = true;
    bowler.ball();
    // The checks at 0.9 s and 1.1 s bracket the one-second delay: still shut just before it, open
    // just after.
    t.Seconds(0.9);
    ScreenManager& screens = *MenuManager::instance->_screenManager;
    EXPECT_FALSE(screens.GetScreenStatus(ScreenId::kOverCompletedPopup)->activeSelf());
    t.Seconds(0.2);
    EXPECT_EQ(screens.GetScreenStatus(ScreenId::kOverCompletedPopup)->activeSelf(), c.opens);
    // Opening the popup restarts the count at 0 and clears gameOverAd. When it stays shut both
    // keep their values, so a count of 5 is still 5.
    EXPECT_EQ(Constants::ballCountForOverAd, c.opens ? 0 : c.deliveries);
    EXPECT_EQ(Constants::gameOverAd, !c.opens);
    Constants::isOverAdJson = false;
}

// Seven with the switch on must stay shut, which tells a test for exactly six from one for six or
// more.
INSTANTIATE_TEST_SUITE_P(, OverCompleted,
                         ::testing::Values(Case{6, true, true}, Case{5, true, false}, Case{7, true, false},
                                           Case{6, false, false}));

}  // namespace
