// The player's start-up chain on the real scenes: the advert start-up scene, the consent
// scene and the menu root's scene, by build index, up to a stand-in menu scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/GraphicsQuality.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/startup/DeviceInfoChecker.h"
#include "game/startup/PrivacyDialogeManager.h"
#include "game/startup/StartupChain.h"
#include "scenes/AdsInitializerScene.h"
#include "scenes/StartupChainScenes.h"
#include "services/ads/HouseAds.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TestWorld.h"

namespace {

// Sets up the whole chain and loads its first scene, so a test only has to let time pass. The
// settings, the scenes and the advert service are in place before that load, because the scenes
// act on them as they start.
struct Chain : testing_support::TestWorld {
    // `stored`: the consent answer already on the save, if any.
    explicit Chain(std::optional<bool> stored = std::nullopt, bool ask = true) {
        // Opened before anything loads, since ConsentSent and ConsentTraced read their events back
        // from this memory.
        engine::Trace::OpenMemory();
        AdConstants::Reset();
        AdController::ResetStatics();
        // A usable stored answer needs both keys: the answer itself and the mark that the dialog
        // was dealt with. A later test sets only the mark and is asked again.
        if (stored) {
            prefs.SetInt(PrefKeys::PrivacyConsentAnswer, *stored ? 1 : 0);
            prefs.SetInt(PrefKeys::ISPrivacyPolicyManged, 1);
        }
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        StartupChain::full = true;
        StartupChain::askConsent = ask;
        auto& scenes = world.scenes();
        // The scenes are registered in the order of the chain, as they are reached by build index;
        // LoadScene(0) below opens the first of them.
        scenes.Register(SceneName::kAdsInitializer, scenes::BuildAdsInitializer);
        scenes.Register(SceneName::kPrivacyPolicy, scenes::BuildPrivacyPolicy);
        scenes.Register(SceneName::kMenuLoading, scenes::BuildMenuLoading);
        scenes.Register(SceneName::kMainMenu, [](engine::World& w) { w.CreateObject("Menu Stand-in"); });
        house = &world.Service<services::HouseAds>();
        house->Configure(services::AdsSettings::Defaults("house-sdk-key", "house-static", "house-interstitial",
                                                         "house-rewarded", "house-rewarded-interstitial"),
                         {});
        house->SetAutoClose(true);
        // Has to come before the load, because a stored answer is sent as soon as the advert
        // controller starts.
        services::Ads::Use(house);
        scenes.LoadScene(0);
    }
    // These settings are static and outlive the world. The advert service is unhooked first, while
    // the world that owns it still exists, so the next test does not start with a dangling
    // pointer.
    ~Chain() {
        services::Ads::Use(nullptr);
        AdController::ResetStatics();
        StartupChain::Reset();
        PrivacyDialogeManager::PrivacyAgreementState = PrivacyDialogeManager::PrivacyState::none;
        Constants::sceneName = "null";
        engine::Trace::Close();
    }
    const std::string& Scene() { return world.scenes().activeSceneName(); }
    PrivacyDialogeManager* Dialog() { return world.FindObjectOfType<PrivacyDialogeManager>(); }
    // The dialog's component exists only in some scenes, so a missing one counts as not up.
    bool DialogUp() {
        PrivacyDialogeManager* d = Dialog();
        return d && d->PrivacyDialoge && d->PrivacyDialoge->activeInHierarchy();
    }
    // The consent the advert service was told, in order.
    std::vector<bool> ConsentSent() const {
        std::vector<bool> out;
        for (const std::string& line : engine::Trace::Lines())
            if (auto j = nlohmann::json::parse(line); j["ev"] == "ad" && j["op"] == "consent")
                out.push_back(j["consent"]);
        return out;
    }
    // Counts the separate consent events, not the advert events that ConsentSent collects, to show
    // that one answer is recorded once.
    int ConsentTraced() const {
        int n = 0;
        for (const std::string& line : engine::Trace::Lines()) n += nlohmann::json::parse(line)["ev"] == "consent";
        return n;
    }

    testing_support::AnalyticsLog analytics;
    services::HouseAds* house = nullptr;
};

// The checks sit on both sides of each one-second wait: 0.9 s and 1.2 s for the hop, then 2.3 s
// for the dialog. The 30 s after that show that no timer answers for the player.
TEST(StartupChain, AFirstLaunchAsksAfterTheBridgesHopAndWaitsForTheAnswer) {
    Chain c;
    c.Seconds(0.9);
    EXPECT_EQ(c.Scene(), SceneName::kAdsInitializer);
    c.Seconds(0.3);
    EXPECT_EQ(c.Scene(), SceneName::kPrivacyPolicy) << "the bridge hops on a second after it starts";
    EXPECT_FALSE(c.DialogUp());
    c.Seconds(1.1);
    EXPECT_TRUE(c.DialogUp()) << "a second after the consent scene starts";
    ASSERT_NE(PluginCallBacksManager::instance, nullptr);
    PluginCallBacksManager::instance->LoadScene();  // a late hop of the bridge
    c.Seconds(30);
    EXPECT_EQ(c.Scene(), SceneName::kPrivacyPolicy) << "nothing moves the chain past an open dialog";
    EXPECT_TRUE(c.ConsentSent().empty()) << "no consent before an answer";
    EXPECT_FALSE(c.analytics.local.collectionEnabled());
    EXPECT_FALSE(c.prefs.HasKey(PrefKeys::PrivacyConsentAnswer));
}

// Refusing is an answer too: it is stored as 0, sent as false, and leads on to the menu just as
// agreeing does. Analytics collection is switched on in both cases.
TEST(StartupChain, EitherAnswerIsStoredSentAndMovesOnToTheMenu) {
    for (bool agree : {true, false}) {
        SCOPED_TRACE(agree);
        Chain c;
        // Past the hop at 1 s and the dialog a second later, so the dialog is up.
        c.Seconds(2.5);
        ASSERT_TRUE(c.DialogUp());
        agree ? c.Dialog()->AgreeButtonClicked() : c.Dialog()->CrossButtonClicked();
        EXPECT_FALSE(c.DialogUp());
        EXPECT_EQ(c.ConsentSent(), std::vector<bool>{agree});
        EXPECT_EQ(c.ConsentTraced(), 1);
        EXPECT_EQ(c.prefs.GetInt(PrefKeys::PrivacyConsentAnswer, -1), agree ? 1 : 0);
        EXPECT_EQ(c.prefs.GetInt(PrefKeys::ISPrivacyPolicyManged, 0), 1);
        EXPECT_TRUE(c.analytics.local.collectionEnabled());
        c.Seconds(1.1);
        EXPECT_EQ(c.Scene(), SceneName::kMenuLoading);
        c.Seconds(0.5);
        EXPECT_EQ(c.Scene(), SceneName::kMainMenu);
    }
}

TEST(StartupChain, ALaunchWithAStoredAnswerSendsItAtOnceAndDoesNotAsk) {
    for (bool agreed : {true, false}) {
        SCOPED_TRACE(agreed);
        Chain c(agreed);
        c.Frames(2);
        EXPECT_EQ(c.ConsentSent(), std::vector<bool>{agreed}) << "sent as the advert controller starts";
        EXPECT_TRUE(c.analytics.local.collectionEnabled());
        bool asked = false;
        // Four seconds, looked at frame by frame, so a dialog that came up only briefly would be
        // noticed too.
        for (int i = 0; i < 60 * 4; ++i) {
            c.Frames(1);
            asked = asked || c.DialogUp();
        }
        EXPECT_FALSE(asked);
        EXPECT_EQ(c.Scene(), SceneName::kMainMenu) << "1 s to the consent scene, 2 s there, then the menu root";
    }
}

TEST(StartupChain, ASaveThatOnlyKnowsTheDialogWasAnsweredIsAskedAgain) {
    Chain c;
    // Written after the first scene is loaded but before a frame has run, so it is there when the
    // consent scene comes to decide.
    c.prefs.SetInt(PrefKeys::ISPrivacyPolicyManged, 1);
    c.Seconds(2.5);
    EXPECT_TRUE(c.DialogUp());
    EXPECT_TRUE(c.ConsentSent().empty());
}

// Without the right to ask, the chain still reaches the menu, but no answer is made up: nothing is
// stored or sent and collection stays off.
TEST(StartupChain, ARunThatMayNotAskGoesOnWithConsentUnanswered) {
    Chain c(std::nullopt, false);
    c.Seconds(4);
    EXPECT_EQ(c.Scene(), SceneName::kMainMenu);
    EXPECT_TRUE(c.ConsentSent().empty());
    EXPECT_FALSE(c.prefs.HasKey(PrefKeys::PrivacyConsentAnswer));
    EXPECT_FALSE(c.analytics.local.collectionEnabled());
}

TEST(DeviceInfoChecker, MemoryBelowTheMinimumLowersTheQualityUnlessAPresetIsStored) {
    using Min = DeviceInfoChecker::selectMinimumRamSize;
    struct Case {
        int megabytes;
        Min minimum;
        int level, textureLimit;
    };
    // Megabytes are divided as whole numbers, so 3071 MB counts as 2 GB and falls below a minimum
    // of three, while 3072 MB meets it. With no minimum, even 1023 MB, which counts as 0, keeps
    // the higher level.
    for (const Case c : {Case{3 * 1024, Min::three, 3, 1}, Case{3 * 1024 - 1, Min::three, 1, 2},
                         Case{1023, Min::one, 1, 2}, Case{1023, Min::none, 3, 1}}) {
        SCOPED_TRACE(c.megabytes);
        EXPECT_EQ(DeviceInfoChecker::QualityLevelFor(c.megabytes / 1024, c.minimum), c.level);
        EXPECT_EQ(DeviceInfoChecker::TextureLimitFor(c.megabytes / 1024, c.minimum), c.textureLimit);
    }
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        testing_support::TestWorld t;
        engine::DeviceFacts facts = engine::DeviceInfo::Measure();
        // One megabyte short of 2 GB, so it counts as 1 and misses the minimum of two.
        facts.systemMemorySize = 2047;
        engine::DeviceInfo::Override(facts);
        // The preset must be stored before the checker's first frame. With one stored the checker
        // leaves it alone; without one it chooses Low and stores that.
        if (stored) engine::GraphicsQuality::Choose(engine::QualityPreset::High);
        auto& checker = t.Object("Checker").AddComponent<DeviceInfoChecker>();
        checker.minimumRamSize = Min::two;
        t.Frames(1);
        EXPECT_EQ(checker.deviceRamSize, 1);
        EXPECT_EQ(engine::GraphicsQuality::Current(),
                  stored ? engine::QualityPreset::High : engine::QualityPreset::Low);
        EXPECT_EQ(engine::GraphicsQuality::Stored(), stored ? engine::QualityPreset::High : engine::QualityPreset::Low);
        // The override is not tied to this world, so it is taken off before the next round
        // measures the device.
        engine::DeviceInfo::Reset();
    }
}

}  // namespace
