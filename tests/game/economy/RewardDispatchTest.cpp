// Coins, the reward-kind table and the objective screen's free bat, on the real menu root.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/save/SqlitePrefStore.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/economy/Coins.h"
#include "game/economy/ItemFillingManager.h"
#include "game/economy/RewardDispatch.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/AdvertRoot.h"
#include "scenes/MenuRoot.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/AdWorld.h"

namespace {

using testing_support::AdWorld;

// Runs the menu's reward path against the advert world: a test shows the objective screen, raises
// a reward by advert, bridge or direct call, then reads the stored prefs, trace and log. The menu
// root is built and the bridge added before Start(), and the menu's pending delayed calls are then
// cancelled so that stepped frames do not run them. The screens pointer is taken once, so it is
// good only while that menu root lives; a test that rebuilds the root must ask
// MenuManager::Screens() again.
struct MenuAdWorld : AdWorld {
    explicit MenuAdWorld(const std::string& config = "", bool scripted = false) : AdWorld(config, scripted) {
        scenes::BuildMenuRoot(world);
        scenes::RegisterAdvertTemplates();
        bridge = &root->AddComponent<PluginCallBacksManager>();
        Start();
        MenuManager::instance->CancelInvoke();
        screens = MenuManager::Screens();
    }
    // Looked up afresh on each call, but through the cached screens pointer, so the first menu
    // root must still be live.
    ItemFillingManager& Offer() {
        return *screens->GetScreenStatus(ScreenId::kObjective)->GetComponent<ItemFillingManager>();
    }
    ScreenManager* screens = nullptr;
    PluginCallBacksManager* bridge = nullptr;
};

struct DispatchCase {
    const char* name;
    const char* kind;
    // False covers two situations: a kind the table does not know, and a known kind whose target
    // is absent from this world.
    bool paysBat;
};

class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, OnlyTheExactKindReachesItsHandlerAndAMissingTargetGrantsNothing) {
    const DispatchCase& c = GetParam();
    MenuAdWorld w;
    w.screens->ShowPanel(ScreenId::kObjective);  // offers bat 1
    w.screens->HidePanel(ScreenId::kObjective);  // paid on the hidden screen as well
    // The kind is set by hand and the payment called directly, so no advert or bridge takes part
    // in this test.
    Constants::whichAd = c.kind;
    MenuManager::instance->GaveRewardToUser();
    EXPECT_EQ(Constants::GetPref(PrefKeys::Bat(1)), c.paysBat ? 1 : 0);
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 0);
}

// Power and UpgradeRank do have rows in the table, so their cases show that a row alone pays
// nothing when its target is not there. The lower-case spelling shows that the match is
// case-sensitive.
INSTANTIATE_TEST_SUITE_P(Kinds, Dispatch,
                         ::testing::Values(DispatchCase{"FreeBat", "FreeBatOnObjective", true},
                                           DispatchCase{"Null", "null", false},
                                           DispatchCase{"LowerCase", "freebatonobjective", false},
                                           DispatchCase{"Unknown", "FreeBat", false},
                                           DispatchCase{"MiniGameGone", "Power", false},
                                           DispatchCase{"WorldRankNotThere", "UpgradeRank", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewardDispatch, EveryKindOfTheTableHasOneRowAndItsScreen) {
    for (const char* kind :
         {"Free_200Coins", "UnlockItem", "Deals", "FreeDeals", "FreeStoreCoins", "RemoveAds", "InsufficientCoins",
          "FreeBatOnObjective", "NextLevelUnlocking", "Revive", "DoubleCashBYB", "DoubleReward1", "DoubleReward2",
          "UpgradeRank", "Power", "Bounce", "Avatar", "DoubleCashMiniGame", "DoubleCashMiniGameLevelFailed"})
        EXPECT_NE(RewardDispatch::Find(kind), nullptr) << kind;
    EXPECT_EQ(RewardDispatch::Find("null"), nullptr);
    EXPECT_EQ(RewardDispatch::Find("Deals")->screen, ScreenId::kCustomization);
    // Power's row holds -1 where the Deals row holds a screen id.
    EXPECT_EQ(RewardDispatch::Find("Power")->screen, -1);
}

struct ScanCase {
    const char* name;
    std::vector<int> owned;
    int offered;  // 0: the offer is hidden
};

class FreeBatScan : public ::testing::TestWithParam<ScanCase> {};

// The owned bats are stored before the panel is shown, and the offer is read with no frame stepped
// in between, so the scan has to happen inside ShowPanel.
TEST_P(FreeBatScan, OffersTheFirstBatNotOwned) {
    const ScanCase& c = GetParam();
    MenuAdWorld w;
    for (int n : c.owned) Constants::SetPrefs(PrefKeys::Bat(n), 1);
    w.screens->ShowPanel(ScreenId::kObjective);
    ItemFillingManager& offer = w.Offer();
    EXPECT_EQ(offer.batInfoObject->activeSelf(), c.offered != 0);
    // The index is compared only when a bat is offered; for a hidden offer the test asks nothing
    // of it.
    if (c.offered) {
        EXPECT_EQ(offer.index, c.offered);
    }
}

// Gap tells the lowest bat not owned from the one after the highest owned: with 1 and 3 owned the
// answer is 2, not 4. In All, bat 5 is not owned and the offer still hides, so the scan ends at 4.
INSTANTIATE_TEST_SUITE_P(Owned, FreeBatScan,
                         ::testing::Values(ScanCase{"None", {}, 1}, ScanCase{"OneAndTwo", {1, 2}, 3},
                                           ScanCase{"Gap", {1, 3}, 2}, ScanCase{"All", {1, 2, 3, 4}, 0},
                                           ScanCase{"FiveDoesNotCount", {1, 2, 3, 4, 5}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreeBat, AWatchedAdvertGivesEquipsAndHidesTheOfferedBatOnce) {
    MenuAdWorld w;
    // With 1 and 2 owned the scan lands on bat 3, so the checks below cannot pass by a fixed bat
    // 1.
    Constants::SetPrefs(PrefKeys::Bat(1), 1);
    Constants::SetPrefs(PrefKeys::Bat(2), 1);
    w.screens->ShowPanel(ScreenId::kObjective);
    w.Offer().WatchAd();
    ASSERT_TRUE(w.house->showing());
    EXPECT_EQ(Constants::whichAd, "FreeBatOnObjective");
    w.Seconds(5.2);
    w.house->Close();
    w.Frames(2);
    EXPECT_EQ(Constants::GetPref(PrefKeys::Bat(3)), 1);
    EXPECT_EQ(Constants::GetPref(PrefKeys::SelectedBat), 3);
    EXPECT_FALSE(w.Offer().batInfoObject->activeSelf());
    EXPECT_EQ(w.Grants(), 1);
    // Bat 4 is the next one not owned once 3 is granted, so it would be set if the same reward
    // were paid a second time after a new scan.
    EXPECT_EQ(Constants::GetPref(PrefKeys::Bat(4)), 0);
}

TEST(FreeBat, NoAdvertShowsTheNoVideoPopupAndGrantsNothing) {
    // The config leaves the rewarded unit without fill, so WatchAd has no advert to show.
    MenuAdWorld w(R"({"units":{"rewarded":{"fill":false}}})");
    w.screens->ShowPanel(ScreenId::kObjective);
    w.Offer().WatchAd();
    w.Frames(1);
    EXPECT_NE(w.world.Find("NoVideoDialog"), nullptr);
    EXPECT_EQ(Constants::GetPref(PrefKeys::Bat(1)), 0);
}

TEST(FreeBat, WithNoAdvertControllerTheRequestShowsTheNoVideoPopup) {
    MenuAdWorld w;
    w.world.Destroy(*w.controller);
    // The frame lets the destruction finish; the assertion after it makes sure the request really
    // meets a cleared controller instance.
    w.Frames(1);
    ASSERT_FALSE(AdController::instance);
    w.screens->ShowPanel(ScreenId::kObjective);
    w.Offer().WatchAd();
    w.Frames(1);
    EXPECT_NE(w.world.Find("NoVideoDialog"), nullptr);
}

TEST(Bridge, OnlyOneBridgeListensSoOneAdvertPaysOnce) {
    MenuAdWorld w;
    auto& other = w.Object("SecondBridge");
    PluginCallBacksManager& second = other.AddComponent<PluginCallBacksManager>();
    EXPECT_TRUE(w.bridge->listening());
    EXPECT_FALSE(second.listening());
    Constants::SetPrefs(PrefKeys::Bat(1), 0);
    w.screens->ShowPanel(ScreenId::kObjective);
    Constants::whichAd = "FreeBatOnObjective";
    w.controller->GaveReward();
    EXPECT_EQ(Constants::GetPref(PrefKeys::Bat(1)), 1);
    int items = 0;
    // The pref cannot show a double payment, since setting bat 1 twice still reads 1. Counting the
    // trace lines that name this kind does.
    for (const std::string& line : engine::Trace::Lines())
        items += line.find(R"("from":"FreeBatOnObjective")") != std::string::npos;
    EXPECT_EQ(items, 1) << "one reward, one grant";
    // The listening bridge goes: the other one may take over.
    w.bridge->SetEnabled(false);
    // Listening is claimed when a bridge becomes active, so the second one is switched off and on
    // after the first has let go. Done the other way round, it would find the place still taken.
    other.SetActive(false);
    other.SetActive(true);
    EXPECT_TRUE(second.listening());
}

// The bridge pays through whichever menu root is live when the reward comes: none (the
// last one has gone) is a warning and no grant, a new one pays again.
TEST(Bridge, ARewardWithNoMenuRootLiveIsAWarningAndANewRootPaysAgain) {
    MenuAdWorld w;
    // From here w.screens and w.Offer() refer to a destroyed root, which is why the rest of the
    // test goes through MenuManager.
    w.world.Destroy(MenuManager::instance->gameObject());
    w.Frames(1);
    ASSERT_FALSE(MenuManager::instance);
    Constants::whichAd = "FreeBatOnObjective";
    Constants::SetPrefs(PrefKeys::Bat(1), 0);
    {
        // The capture has its own block so that its count covers this one reward; the later reward
        // gets a fresh capture that must stay at zero.
        engine::log::LogCapture log;
        w.controller->GaveReward();
        EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);
    }
    EXPECT_EQ(Constants::GetPref(PrefKeys::Bat(1)), 0);
    scenes::BuildMenuRoot(w.world);
    MenuManager::instance->CancelInvoke();
    MenuManager::Screens()->ShowPanel(ScreenId::kObjective);
    engine::log::LogCapture log;
    // whichAd is not set again: the reward that found no menu root left the kind in place, and
    // this one pays by it.
    w.controller->GaveReward();
    EXPECT_EQ(Constants::GetPref(PrefKeys::Bat(1)), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0);
}

TEST(Coins, CreditAndDebitFollowTheStoreAndABalanceEqualToThePriceMayBuy) {
    testing_support::TempDir dir;
    const std::string file = dir.File("save.db");
    {
        engine::SqlitePrefStore store(file);
        engine::PlayerPrefs::Use(&store);
        engine::Trace::OpenMemory();
        EXPECT_EQ(Coins::Credit(150, "test"), 150);
        engine::PlayerPrefs::Save();
        // The prefs hold a plain pointer to the store, so it is detached before the block ends and
        // the store is destroyed.
        engine::PlayerPrefs::Use(nullptr);
    }
    // Another run of the game: the balance is what the store holds, never a copy.
    engine::SqlitePrefStore store(file);
    engine::PlayerPrefs::Use(&store);
    EXPECT_FALSE(Coins::Debit(151, "test"));
    EXPECT_EQ(Coins::Balance(), 150);
    // Written past Coins on purpose. A cached balance of 150 would let the next debit of 150
    // through; read from the store it is 149 and the debit is refused. One coin more makes 150,
    // equal to the price, and the purchase leaves 0.
    store.SetInt(PrefKeys::TotalCash, 149);  // written by someone else meanwhile
    EXPECT_FALSE(Coins::Debit(150, "test"));
    Coins::Credit(1, "test");
    EXPECT_TRUE(Coins::Debit(150, "test"));
    EXPECT_EQ(Coins::Balance(), 0);
    // The successful debit is the last thing traced, so its event closes the list, with the
    // negative delta and the balance after it.
    const std::string last = engine::Trace::Lines().back();
    EXPECT_NE(last.find(R"("ev":"coins","delta":-150,"balance":0,"kind":"test")"), std::string::npos) << last;
    engine::PlayerPrefs::Use(nullptr);
    engine::Trace::Close();
}

}  // namespace
