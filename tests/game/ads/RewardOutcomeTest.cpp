// One grant per rewarded advert, whatever order its callbacks come in.
#include <gtest/gtest.h>

#include "tests/support/AdWorld.h"

namespace {

using services::AdFormat;
using services::AdOp;
using testing_support::AdWorld;
using testing_support::kRewardedUnit;

struct OutcomeCase {
    const char* name;
    // They are raised in this order straight after the show, with no frame between them, so the
    // outcome depends on the order alone.
    std::vector<AdOp> callbacks;  // after the advert is shown
    int grants;
    // Skips may exceed one. In LateRewardTwice the first Hidden counts a skip, the late reward
    // pays, its repeat is ignored, and the last Hidden counts a second skip. A failed display
    // counts neither a grant nor a skip.
    int skips;
};

class RewardOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(RewardOutcome, PaysExactlyOnceWhenEarnedAndNeverWhenSkipped) {
    const OutcomeCase& c = GetParam();
    AdWorld w("", true);
    w.Start();
    w.controller->ShowRewardedAd();
    for (AdOp op : c.callbacks) w.scriptedAds.Raise(AdFormat::Rewarded, op, kRewardedUnit);
    EXPECT_EQ(w.Grants(), c.grants);
    EXPECT_EQ(w.skips, c.skips);
    // The flag is static and outlasts a single advert, so it has to be down after every order of
    // callbacks, including those where the reward came last.
    EXPECT_FALSE(AdConstants::sawRewarded) << "nothing leaks into the next advert";
}

// The last argument names each case from its `name` field. GoogleTest needs these names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Orders, RewardOutcome,
    ::testing::Values(
        OutcomeCase{"RewardThenHidden", {AdOp::ReceivedReward, AdOp::Hidden}, 1, 0},
        OutcomeCase{"RewardAfterHidden", {AdOp::Hidden, AdOp::ReceivedReward}, 1, 1},
        OutcomeCase{"RewardTwice", {AdOp::ReceivedReward, AdOp::ReceivedReward, AdOp::Hidden}, 1, 0},
        OutcomeCase{"HiddenTwice", {AdOp::ReceivedReward, AdOp::Hidden, AdOp::Hidden}, 1, 1},
        OutcomeCase{"LateRewardTwice", {AdOp::Hidden, AdOp::ReceivedReward, AdOp::ReceivedReward, AdOp::Hidden}, 1, 2},
        OutcomeCase{"Skipped", {AdOp::Hidden}, 0, 1}, OutcomeCase{"DisplayFailed", {AdOp::DisplayFailed}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardOutcome, AFlagLeftFromAnEarlierAdvertIsClearedWhenTheNextIsShown) {
    AdWorld w("", true);
    w.Start();
    // The flag is raised by hand as a leftover. If showing did not clear it, the lone Hidden below
    // would look like an earned reward and pay.
    AdConstants::sawRewarded = true;
    w.controller->ShowRewardedAd();
    w.scriptedAds.Raise(AdFormat::Rewarded, AdOp::Hidden, kRewardedUnit);
    EXPECT_EQ(w.Grants(), 0);
}

TEST(RewardOutcome, ANewAdvertMayPayAgainAndCallbacksOfOtherUnitsAreNotItsOwn) {
    AdWorld w("", true);
    w.Start();
    // The whole cycle runs twice, so whatever stops a second payment has to be reset by the next
    // show: two adverts give two grants.
    for (int i = 0; i < 2; ++i) {
        w.controller->ShowRewardedAd();
        w.scriptedAds.Raise(AdFormat::Rewarded, AdOp::ReceivedReward, "someone-elses-unit");
        w.scriptedAds.Raise(AdFormat::Rewarded, AdOp::ReceivedReward, kRewardedUnit);
        w.scriptedAds.Raise(AdFormat::Rewarded, AdOp::Hidden, kRewardedUnit);
        w.Seconds(1.1);
    }
    EXPECT_EQ(w.Grants(), 2);
}

TEST(RewardOutcome, TheHouseAdvertPaysAtItsRewardPointAndNotWhenClosedBefore) {
    AdWorld w;
    w.Start();
    w.Request(AdConstants::States::OnRewarded);
    ASSERT_TRUE(w.house->showing());
    EXPECT_TRUE(w.world.clock().held()) << "the match behind stands still";
    // The first advert is closed in two attempts: at 1 s it refuses, and at 1 + 1.5 = 2.5 s it
    // agrees. That is still before the reward point, so the result is a skip and no grant.
    w.Seconds(1);
    EXPECT_FALSE(w.house->Close()) << "not closable for 2 s";
    w.Seconds(1.5);
    EXPECT_TRUE(w.house->Close());
    w.Frames(2);
    EXPECT_FALSE(w.world.clock().held());
    EXPECT_EQ(w.Grants(), 0);
    EXPECT_EQ(w.skips, 1);

    w.Seconds(1.5);
    w.Request(AdConstants::States::OnRewarded);
    // After 5.1 s the reward point has passed, so closing now leaves one grant in total, the first
    // advert having added none.
    w.Seconds(5.1);
    EXPECT_TRUE(w.house->rewardEarned());
    EXPECT_TRUE(w.house->Close());
    w.Frames(2);
    EXPECT_EQ(w.Grants(), 1);
}

TEST(RewardOutcome, ALateHouseRewardIsStillPaidOnce) {
    // The settings make the reward follow the close and let the advert close itself at 6 s, so
    // waiting 7 s covers both.
    AdWorld w(R"({"units":{"rewarded":{"reward_after_hidden":true,"close_at":6}}})");
    w.Start();
    w.Request(AdConstants::States::OnRewarded);
    w.Seconds(7);
    const auto ops = w.AdOps();
    const auto hidden = std::find(ops.begin(), ops.end(), "rewarded hidden");
    ASSERT_NE(hidden, ops.end());
    // The search starts at the close, so a reward traced only before it would not be found.
    EXPECT_NE(std::find(hidden, ops.end(), "rewarded reward"), ops.end()) << "the reward came after the close";
    EXPECT_EQ(w.Grants(), 1);
}

TEST(RewardOutcome, ShowingMutesTheGameAndClosingBringsTheSoundBack) {
    AdWorld w(R"({"units":{"interstitial":{"close_at":2.5}}})");
    std::vector<bool> sound;
    // The listener is added before Start and records every change. Comparing the whole list later
    // also catches a repeated mute or unmute.
    AdController::updateGameSoundMethod.Add([&](bool on) { sound.push_back(on); });
    w.Start();
    w.Request(AdConstants::States::OnGameOver);
    EXPECT_EQ(sound, std::vector<bool>{false});
    // The advert closes itself at 2.5 s, so 3 s is enough for the sound to return.
    w.Seconds(3);
    EXPECT_EQ(sound, (std::vector<bool>{false, true}));
}

}  // namespace
