/*
 * Checks a component that switches its object off a set time after it is shown. Time moves in
 * steps that stop just short of the delay and then just past it, at 0.95 s and 1.05 s for a delay
 * of 1 s. Showing the object again, directly or through its parent, must start a full new delay.
 */
#include <gtest/gtest.h>

#include "game/gameplay/DisableIt.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(DisableIt, HidesTheObjectAfterItsDelayEachTimeItIsShown) {
    testing_support::TestWorld t;
    auto& popup = t.Object("Popup");
    popup.AddComponent<DisableIt>(1.0f);
    t.Seconds(0.95);
    EXPECT_TRUE(popup.activeSelf());
    t.Seconds(0.1);
    EXPECT_FALSE(popup.activeSelf());

    popup.SetActive(true);  // shown again: a full delay again
    t.Seconds(0.95);
    EXPECT_TRUE(popup.activeSelf());
    t.Seconds(0.1);
    EXPECT_FALSE(popup.activeSelf());
}

TEST(DisableIt, ShowingItAgainBeforeItsTimeRestartsTheFullDelay) {
    testing_support::TestWorld t;
    auto& popup = t.Object("Popup");
    popup.AddComponent<DisableIt>(1.0f);
    t.Seconds(0.5);
    popup.SetActive(false);
    popup.SetActive(true);
    t.Seconds(0.9);  // 1.4 s after the first show, 0.9 s after the second
    EXPECT_TRUE(popup.activeSelf());
    t.Seconds(0.15);
    EXPECT_FALSE(popup.activeSelf());
}

TEST(DisableIt, AHiddenParentDoesNotLetTheOldScheduleFire) {
    testing_support::TestWorld t;
    auto& panel = t.Object("Panel");
    auto& badge = t.Object("Badge", &panel);
    badge.AddComponent<DisableIt>(1.0f);
    t.Seconds(0.6);
    panel.SetActive(false);
    panel.SetActive(true);  // the badge is shown again through its parent
    // This makes 1.2 s since the badge first appeared, so a schedule left from then would have
    // hidden it at 1 s.
    t.Seconds(0.6);
    EXPECT_TRUE(badge.activeSelf());
    t.Seconds(0.5);
    EXPECT_FALSE(badge.activeSelf());
}

}  // namespace
