// The advert controller over the house-advert service: placement states, gates, the
// retry back-off, the cool-down and the unit-id routing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/save/PlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/economy/StoreListner.h"
#include "game/modes/OneOverCompletedListner.h"
#include "tests/support/AdWorld.h"

namespace {

using testing_support::AdWorld;
using States = AdConstants::States;
using AdType = AdController::AdType;

// Drives AdController through an AdWorld and reads the result from the operations the house-advert
// service traces, such as "interstitial show". A test sets up ids, switches and settings, calls
// Start, notes TraceSize, makes a request and compares the operations added since that mark.
// Seconds moves the loop on, which is how loads finish, adverts close and delays run out.
// AdConstants holds the shared state and the delay, so changes meant to affect the start come
// before Start.
struct PlacementCase {
    const char* name;
    States state;
    bool adsRemoved;
    // Written as the trace writes it, without the " show" that follows.
    const char* shown;  // kind asked of the service, or "" for none
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, EachStateAsksForItsKindAndTheRemoveAdsSwitchStopsOnlyFullScreenNonRewarded) {
    const PlacementCase& c = GetParam();
    AdWorld w;
    // Switched off before Start, so the controller comes up with adverts already removed.
    if (c.adsRemoved) AdConstants::disableAds();
    w.Start();
    // Taken after Start, so the operations of starting up are not counted as the request's.
    const size_t from = w.TraceSize();
    w.Request(c.state);
    std::vector<std::string> shows;
    // Loads and closes may be traced as well, so only the shows are kept. The five characters cut
    // off are the space and "show": "static show" becomes "static".
    for (const std::string& op : w.AdOps(from))
        if (op.ends_with(" show")) shows.push_back(op.substr(0, op.size() - 5));
    // Tests the first character, which is the terminating zero when no advert is expected.
    if (*c.shown) {
        // Compares the whole list, so a second show from one request fails too.
        EXPECT_EQ(shows, std::vector<std::string>{c.shown});
    } else {
        EXPECT_TRUE(shows.empty()) << shows.front();
    }
    EXPECT_EQ(AdConstants::currentState, c.state) << "the controller never changes the state";
}

// Both halves of the switch are here: with adverts removed, game over and playing show nothing,
// while the rewarded request still shows. A value that matches no named state must be ignored. The
// last argument turns each case's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, Placement,
                         ::testing::Values(PlacementCase{"GameOver", States::OnGameOver, false, "interstitial"},
                                           PlacementCase{"Playing", States::OnPlaying, false, "static"},
                                           PlacementCase{"BecomeActiveSwitchedOff", States::OnBecomeActive, false, ""},
                                           PlacementCase{"FirstPause", States::OnPause, false, "interstitial"},
                                           PlacementCase{"MainMenu", States::OnMainMenu, false, ""},
                                           PlacementCase{"MoreGames", States::OnMoreGames, false, ""},
                                           PlacementCase{"HalfSummary", States::OnHalfSummaryMenu, false, "static"},
                                           PlacementCase{"Default", States::Default, false, ""},
                                           PlacementCase{"Rewarded", States::OnRewarded, false, "rewarded"},
                                           PlacementCase{"RewardedInterstitial", States::OnRewardedInterstitial, false,
                                                         "rewarded_interstitial"},
                                           PlacementCase{"GameOverAdsRemoved", States::OnGameOver, true, ""},
                                           PlacementCase{"PlayingAdsRemoved", States::OnPlaying, true, ""},
                                           PlacementCase{"RewardedAdsRemoved", States::OnRewarded, true, "rewarded"},
                                           PlacementCase{"OutOfRange", static_cast<States>(12), false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The order depends on staticAdCount. The become-active request comes first because, if it moved
// the count, the first pause would show the static advert and the whole sequence would shift by
// one.
TEST(AdController, PausesAlternateInterstitialAndStaticAndBecomeActiveLeavesTheCountAlone) {
    AdWorld w;
    // Without this an advert would stay up and stand in the way of the next pause.
    w.house->SetAutoClose(true);
    w.Start();
    w.Request(States::OnBecomeActive);
    EXPECT_EQ(w.controller->staticAdCount, 0);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        const size_t from = w.TraceSize();
        w.Request(States::OnPause);
        for (const std::string& op : w.AdOps(from))
            if (op.ends_with(" show")) shown.push_back(op);
        w.Seconds(3.5);  // closed, reloaded, cooled down
        // An advert still up would make the next round's result meaningless, so the test stops
        // here.
        ASSERT_FALSE(w.house->showing());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"interstitial show", "static show", "interstitial show", "static show"}));
}

TEST(AdController, RemovedAdvertsNeitherLoadNorShowInterstitialsButRewardedStillLoad) {
    AdWorld w;
    AdConstants::disableAds();
    w.Start();
    const auto ops = w.AdOps();
    // "load" is the request and "loaded" its success: here not even a request may be made, while
    // the rewarded advert below must get all the way to loaded.
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "interstitial load"), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "static load"), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "rewarded loaded"), 1);
    // The fallback of 1 is what a missing key would read as, so 0 shows that the switch was really
    // stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::AdsKey, 1), 0);
}

TEST(AdController, EmptyUnitIdsFallBackOrLeaveTheKindUnsubscribed) {
    AdWorld w;
    // Emptied before Start, so these two kinds are never set up and a show has to use the other
    // kind's unit.
    w.controller->StaticAdUnitId = "";
    w.controller->RewardedInterstitialAdUnitId = "";
    w.Start();
    size_t from = w.TraceSize();
    w.controller->ShowAd(AdType::STATIC);
    EXPECT_EQ(w.AdOps(from), std::vector<std::string>{"interstitial show"}) << "static falls back to the interstitial";
    w.Seconds(3.5);
    from = w.TraceSize();
    w.controller->ShowAd(AdType::REWARDED_INTERSTITIAL);
    // Only the first operation is compared, since others may follow the show.
    EXPECT_EQ(w.AdOps(from).front(), "rewarded show") << "rewarded interstitial falls back to rewarded";
    // Now the fallback has no unit id either. The static request may end in any way except a
    // static show.
    w.controller->InterstitialAdUnitId = "";
    from = w.TraceSize();
    w.Seconds(7);
    w.controller->ShowAd(AdType::STATIC);
    for (const std::string& op : w.AdOps(from)) EXPECT_FALSE(op.ends_with("show") && op.starts_with("static"));
}

// The wait doubles with each failure and stops growing at 64 seconds: failure 6 waits 64, and
// failure 7 waits 64 again instead of 128. The count itself goes on to 7, and only a successful
// load puts it back to 0.
TEST(AdController, LoadFailuresRetryAfter2To64SecondsForeverAndASuccessResetsTheCount) {
    AdWorld w(R"({"units":{"rewarded":{"fill":false}}})");
    w.Start();
    // The seven waits add up to 190 seconds, with 1.5 more for the loads between them.
    w.Seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1.5);
    EXPECT_EQ(w.RetryDelays("rewarded"), (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(w.controller->rewardedRetryAttempt, 7);

    w.settings.ByKind("rewarded");
    for (auto& unit : w.settings.units) unit.fill = true;
    // The running service takes the changed settings from this call.
    w.house->Configure(w.settings, {});
    // Long enough for the retry already waiting, whose delay is 64 seconds, to run and succeed.
    w.Seconds(64);
    EXPECT_EQ(w.controller->rewardedRetryAttempt, 0);
    EXPECT_TRUE(w.controller->IsAvailable(AdType::REWARDED));
}

TEST(AdController, AnInterstitialFailureCountsOnceAndNeverReachesTheStaticAdvert) {
    AdWorld w(R"({"units":{"interstitial":{"fill":false}}})");
    w.Start();
    // One entry means that one failure scheduled one retry; a failure counted twice would add a
    // second delay.
    EXPECT_EQ(w.RetryDelays("interstitial"), std::vector<int>{2});
    EXPECT_TRUE(w.RetryDelays("static").empty());
    // The counter is shared: the static unit's load has set it back to 0.
    EXPECT_EQ(w.controller->interstitialRetryAttempt, 0);
    EXPECT_TRUE(w.controller->IsAvailable(AdType::STATIC));
    EXPECT_FALSE(w.controller->IsAvailable(AdType::INTERSTITIAL));
}

TEST(AdController, AKindIsNotShownAgainWithinItsDelayOfTheLastCloseOnTheLoopsOwnClock) {
    AdWorld w;
    w.house->SetAutoClose(true);
    // Set before Start, as the delay is also counted from the start and not only from a close.
    AdConstants::adDelay = 10;
    w.Start();
    // Waits out that first delay, or the first request would be refused.
    w.Seconds(10);
    w.Request(States::OnRewarded);
    ASSERT_TRUE(w.house->showing());
    // The close lies less than 6.5 seconds back after this, so the next request still falls inside
    // the 10 seconds.
    w.Seconds(6.5);  // watched and closed, and the next one loaded
    ASSERT_FALSE(w.house->showing());
    EXPECT_EQ(w.Grants(), 1);
    w.Request(States::OnRewarded);
    EXPECT_FALSE(w.house->showing()) << "inside the cool-down";
    // A refused rewarded request is reported to the player's side, so the screen that asked can
    // answer.
    EXPECT_EQ(w.noAds, 1);
    // With these 10 seconds the delay since the close has passed in full, whenever in the earlier
    // wait the close came.
    w.Seconds(10);
    w.Request(States::OnRewarded);
    EXPECT_TRUE(w.house->showing());
}

TEST(AdController, TheCoolDownIgnoresTheDateAndFollowsTheMonotonicClock) {
    AdWorld w;
    AdConstants::adDelay = 10;
    double now = 1000;
    // Replaces the clock with a variable the test moves by hand, read by reference at each call.
    // Set before Start so that the delay begins at 1000.
    w.controller->monotonicNow = [&] { return now; };
    w.Start();
    EXPECT_FALSE(w.controller->IsAvailable(AdType::REWARDED));
    now += 10;
    // At 1010 exactly 10 seconds have passed, and the limit itself already counts as available.
    EXPECT_TRUE(w.controller->IsAvailable(AdType::REWARDED));
    // Asking for availability does not restart the delay: the clock still holds the start time.
    EXPECT_DOUBLE_EQ(w.controller->DelayClock(AdType::REWARDED), 1000);
}

TEST(AdController, BeforeTheServiceStartsRequestsFindNoAdvertAndRewardedOnesSayWhy) {
    AdWorld w;
    // The root is woken without Start, so the controller is live while the service has not begun.
    w.root->SetActive(true);
    w.Request(States::OnRewarded);
    w.Request(States::OnGameOver);
    // Both requests are traced as unavailable, but only the rewarded one raises the notice, as a
    // player is waiting for its reward.
    EXPECT_EQ(w.noAds, 1);
    const auto ops = w.AdOps();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "rewarded unavailable"), 1);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "interstitial unavailable"), 1);
}

TEST(AdController, ASecondAdvertRootDestroysItselfAndTheFirstKeepsItsState) {
    AdWorld w;
    w.Start();
    w.controller->staticAdCount = 3;
    auto& second = w.Object("AdvertRoot2");
    // Kept inactive while the component is added, so isInstanced is set before the object wakes
    // and looks for an earlier controller.
    second.SetActive(false);
    second.AddComponent<AdController>().isInstanced = true;
    second.SetActive(true);
    // Gives the second root a frame in which to go.
    w.Frames(1);
    EXPECT_EQ(AdController::instance.get(), w.controller);
    EXPECT_EQ(w.controller->staticAdCount, 3);
    EXPECT_EQ(w.world.Find("AdvertRoot2"), nullptr);
}

// The first-app-open rule is tried at both ends: a threshold of 0 allows it before any session is
// counted, and a count of 1 then passes that threshold and forbids it. With the threshold at 3,
// two more sessions bring the count to 3 and allow it again.
TEST(AdConstants, SwitchesAndHelpers) {
    testing_support::TestWorld t;
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    AdConstants::userHasRatedApp();  // no controller: stored all the same
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
    EXPECT_EQ(AdConstants::Colorize("x", "Red", true), "<color=Red><b>x</b></color>");
    EXPECT_EQ(AdConstants::Colorize("x", "Green", false), "<color=Green>x</color>");
    AdConstants::firstAppOpenSession = 0;
    EXPECT_TRUE(AdConstants::CanShowFirstAppOpen());
    AdConstants::CountGameSession();
    EXPECT_FALSE(AdConstants::CanShowFirstAppOpen());
    AdConstants::firstAppOpenSession = 3;
    for (int s : {2, 3}) AdConstants::CountGameSession(), (void)s;
    EXPECT_TRUE(AdConstants::CanShowFirstAppOpen());  // 3 sessions
}

}  // namespace

// Screens ask for an advert through AdController::Request: the state is set whether or
// not a controller is live, and only a live one acts on it.
TEST(AdController, RequestSetsTheStateAndRunsItOnTheLiveControllerOnly) {
    {
        // The inner block ends this world, and its controller with it, so that the second half
        // runs with none live.
        AdWorld w;
        w.Start();
        const size_t from = w.TraceSize();
        EXPECT_TRUE(AdController::Request(States::OnGameOver));
        EXPECT_EQ(AdConstants::currentState, States::OnGameOver);
        EXPECT_EQ(w.AdOps(from), std::vector<std::string>{"interstitial show"});
    }
    ASSERT_FALSE(AdController::instance);
    // False tells the caller that nobody acted, yet the state below has changed all the same.
    EXPECT_FALSE(AdController::Request(States::OnRewarded));
    EXPECT_EQ(AdConstants::currentState, States::OnRewarded);
}

TEST(AdController, TheStoresAndTheOverSummarysAdvertButtonsRequestTheirStates) {
    AdWorld w;
    w.Start();
    // The store asks under the main-menu state, for which the controller shows nothing, so only
    // the state is checked.
    w.Object("Store").AddComponent<StoreListner>().ShowAd();
    EXPECT_EQ(AdConstants::currentState, States::OnMainMenu);
    // Marked after the store's request, so the one show below belongs to the over summary's
    // button.
    const size_t from = w.TraceSize();
    w.Object("OverSummary").AddComponent<OneOverCompletedListner>().Ad();
    EXPECT_EQ(AdConstants::currentState, States::OnGameOver);
    EXPECT_EQ(w.AdOps(from), std::vector<std::string>{"interstitial show"});
}
