// Banners and the medium rectangle on the house network: the holders that switch them, the
// remove-adverts switch, the strip's width and the controller's bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/ads/BannerManagerCustom.h"
#include "game/ads/NativeBannerManagerCustom.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "tests/support/AdWorld.h"
#include "tests/support/AnalyticsLog.h"

namespace {

using testing_support::AdWorld;
// Shows, hides and loads banners through screen holders and through the controller, and checks
// three views of the result: whether the house network has the banner up, what AdController's
// flags say, and which operations were traced. BannerWorld sets up the units and ids before Start;
// a test then activates a screen or calls the controller and lets time pass, because a creative
// arrives some time after it is asked for. The banner and the medium rectangle share one place, so
// showing one affects the other.
constexpr const char* kBanner = "unit-banner";
constexpr const char* kMRec = "unit-mrec";
constexpr const char* kAdaptive = "unit-adaptive";

// An advert root whose banner units the house network fills (`fill` false: it never does).
struct BannerWorld : AdWorld {
    // Runs before Start, so that the controller finds its unit ids and the network its units when
    // it begins. With `fill` false only the banner unit stays empty; the medium rectangle can
    // still load.
    explicit BannerWorld(bool fill = true) {
        settings.AddUnit("banner", kBanner, services::AdFormat::Banner);
        settings.AddUnit("mrec", kMRec, services::AdFormat::MRec);
        if (!fill)
            for (auto& unit : settings.units)
                if (unit.kind == "banner") unit.fill = false;
        // Hands over the finished settings, so changes to `settings` have to come before this
        // call. A test that adds a unit later must configure again.
        house->Configure(settings, {{"BEAT YOUR BEST", "How far can you go?"}});
        // The controller and the network know a unit by the same id; with different ones a show
        // would find nothing.
        controller->BannerAdUnitId = kBanner;
        controller->MRECBannerAdUnitId = kMRec;
    }
    // Asks the network and not the controller's flags, so the tests can tell when the two
    // disagree.
    bool BannerUp() const { return house->bannerVisible(kBanner); }
    bool MRecUp() const { return house->bannerVisible(kMRec); }
    // A screen with a holder, shown.
    engine::GameObject& Screen(bool mrec) {
        // Returned inactive with its holder in place: the holder does its work when the test
        // activates the screen, and not while the screen is being built.
        engine::GameObject& screen = Object(mrec ? "MrecSlot" : "Screen");
        screen.SetActive(false);
        if (mrec)
            screen.AddComponent<NativeBannerManagerCustom>();
        else
            screen.AddComponent<BannerManagerCustom>();
        return screen;
    }
};

TEST(Banners, AScreenWithAHolderShowsTheBannerOnceItsCreativeHasCome) {
    BannerWorld w;
    w.Start();
    engine::GameObject& screen = w.Screen(false);
    screen.SetActive(true);
    // The loading flag goes up at once, while the showing flag and the banner itself wait for the
    // creative. Once it has come the two flags change over.
    EXPECT_TRUE(w.controller->isBannerAdisbeingLoaded);
    EXPECT_FALSE(w.BannerUp()) << "not before the creative";
    // Time enough for the creative to come.
    w.Seconds(0.7);
    EXPECT_TRUE(w.BannerUp());
    EXPECT_TRUE(w.controller->isBannerAdShowing);
    EXPECT_FALSE(w.controller->isBannerAdisbeingLoaded);
    // Unlike the medium rectangle's holder, this one does not hide what it showed, so the strip
    // stays up between two screens.
    screen.SetActive(false);
    w.Seconds(0.5);
    EXPECT_TRUE(w.BannerUp()) << "closing the screen leaves the banner to the next one";
}

TEST(Banners, TheMediumRectangleTakesTheBannersPlaceAndGivesItBack) {
    BannerWorld w;
    w.Start();
    w.Screen(false).SetActive(true);
    w.Seconds(0.7);
    // The banner's screen stays active beneath, so there is a banner to give way and later to come
    // back.
    engine::GameObject& slot = w.Screen(true);
    slot.SetActive(true);
    w.Seconds(0.7);
    EXPECT_TRUE(w.MRecUp());
    EXPECT_FALSE(w.BannerUp());
    // The controller's flags must change over along with what is on the screen, since later calls
    // go by them.
    EXPECT_TRUE(w.controller->isMRECBannerAdShowing);
    EXPECT_FALSE(w.controller->isBannerAdShowing);
    // Closing the slot is enough: no screen asks for the banner again, it is brought back as part
    // of hiding the rectangle.
    slot.SetActive(false);
    w.Seconds(0.7);
    EXPECT_FALSE(w.MRecUp());
    EXPECT_TRUE(w.BannerUp());
}

TEST(Banners, RemovedAdvertsShowNoBannerButHidingStillWorks) {
    BannerWorld w;
    w.Start();
    w.Screen(false).SetActive(true);
    w.Seconds(0.7);
    ASSERT_TRUE(w.BannerUp());
    // The banner goes down inside this call, with no frame in between.
    AdConstants::disableAds();  // what the remove-adverts counter grants
    EXPECT_FALSE(w.BannerUp()) << "removing adverts takes the banner down at once";
    // Marked after that first take-down, so the hide counted at the end comes from the calls
    // below.
    const size_t from = w.TraceSize();
    w.Screen(false).SetActive(true);
    w.Screen(true).SetActive(true);
    // A direct call is refused like the holders' are, so the switch is kept by the controller and
    // not by the screens alone.
    w.controller->ShowBannerAd(AdController::BannerAdTypes::NATIVE, true);
    w.Seconds(1);
    EXPECT_FALSE(w.BannerUp());
    EXPECT_FALSE(w.MRecUp());
    const auto ops = w.AdOps(from);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "banner show"), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "mrec show"), 0);
    EXPECT_GE(std::count(ops.begin(), ops.end(), "banner hide"), 1) << "hiding goes through";
}

TEST(Banners, AStartWithAdvertsRemovedCreatesNoBanner) {
    BannerWorld w;
    // Stored before Start, as in a session after the purchase. The banners are then not created at
    // all, which is stricter than being created and kept hidden.
    engine::PlayerPrefs::SetInt(PrefKeys::AdsKey, 0);
    w.Start();
    const auto ops = w.AdOps();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "banner create"), 0);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "mrec create"), 0);
}

TEST(Banners, ALoadThatFailsClearsTheBookkeepingAndShowsNothing) {
    // The network has the unit but never a creative for it.
    BannerWorld w(false);
    w.Start();
    w.Screen(false).SetActive(true);
    w.Seconds(0.7);
    EXPECT_FALSE(w.BannerUp());
    // A flag left up after a failed load would make the controller look as if it were still
    // waiting.
    EXPECT_FALSE(w.controller->isBannerAdisbeingLoaded);
    EXPECT_FALSE(w.controller->isBannerAdShowing);
    const auto ops = w.AdOps();
    // Exactly one failure shows that the load was tried, so the empty screen is not due to a
    // request that was never made.
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "banner load_failed"), 1);
}

// The controller's width is in window pixels and the strip's in canvas units, where the window is
// always 1280 wide. A plain 320-pixel banner in a 640-pixel window is 320 * 1280 / 640 = 640
// units, half the width in both measures; a smart one in a 1920-pixel window is 1920 * 1280 / 1920
// = 1280 units, the full width.
TEST(Banners, TheStripIs320PixelsWideOrAsWideAsTheWindowWhenSmart) {
    struct Case {
        bool smart;
        int windowWidth;
        float pixels;
    };
    for (const Case c :
         {Case{false, 1280, 320}, Case{true, 1280, 1280}, Case{true, 1920, 1920}, Case{false, 640, 320}}) {
        SCOPED_TRACE(c.windowWidth);
        // Set before the world is built, as the strip is laid out for the window of that moment.
        // The height keeps 16:9, so 1280 gives 720.
        engine::Screen::SetSize(c.windowWidth, c.windowWidth * 9 / 16);
        BannerWorld w;
        w.controller->isSmartBanner = c.smart;
        w.Start();
        EXPECT_FLOAT_EQ(w.controller->BannerWidth(), c.pixels);
        engine::GameObject* strip = w.house->bannerStrip(kBanner);
        ASSERT_NE(strip, nullptr);
        // In canvas units of the 1280-wide reference.
        const auto* rect = strip->transform().Find("Strip")->gameObject().GetComponent<engine::UiRect>();
        EXPECT_NEAR(rect->sizeDelta().x, c.pixels * 1280.0f / c.windowWidth, 0.01f);
        // The size is shared by the whole process and would otherwise carry over into later tests.
        engine::Screen::Reset();
    }
}

TEST(Banners, EachLoadedBannerIsReportedByItsKindAndItsPaidImpressionNamesUnitAndFormat) {
    // Made before the world, so it is already listening when the first event is sent.
    testing_support::AnalyticsLog log;
    BannerWorld w;
    // The consent answer is stored before Start, so the analytics begin with it in place.
    Constants::SetPrefs(PrefKeys::PrivacyConsentAnswer, 1);
    auto& velq = w.root->AddComponent<VelqAnalysisManager>();
    // Set while the root has not yet been started, as the controller's own flag is for a second
    // root.
    velq.isInstanced = true;
    w.Start();
    w.Screen(false).SetActive(true);
    w.Seconds(0.7);
    engine::GameObject& slot = w.Screen(true);
    slot.SetActive(true);
    w.Seconds(0.7);
    slot.SetActive(false);  // the banner comes back: a new creative, a new event
    w.Seconds(0.7);
    // The three values compared for an event. A parameter the event does not carry reads as empty
    // text, which is how the kind events are told from the paid ones.
    struct Sent {
        std::string name, unit, format;
    };
    std::vector<Sent> sent;
    for (const auto& e : log.Events())
        sent.push_back({e.name, e.params.value("ad_unit_name", ""), e.params.value("ad_format", "")});
    // Three creatives come in turn, the banner, the rectangle and the banner again, and each sends
    // its kind's event followed by its paid impression: six events in this order.
    const std::vector<Sent> expected = {
        {"ad_banner", "", ""}, {"paid_ad_impressions_new", "banner", "BANNER"},
        {"ad_native", "", ""}, {"paid_ad_impressions_new", "mrec", "MREC"},
        {"ad_banner", "", ""}, {"paid_ad_impressions_new", "banner", "BANNER"},
    };
    // Stops on a different count, so the loop below never reads past the end of `expected`.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].name, expected[i].name) << i;
        EXPECT_EQ(sent[i].unit, expected[i].unit) << i;
        EXPECT_EQ(sent[i].format, expected[i].format) << i;
    }
}

// Every name the game's callers and the scenes use for a banner operation does its kind's
// operation: the guarded shows do nothing once adverts are off, the plain shows and every
// hide go through regardless, and a visibility switch touches only a banner that is up.
TEST(Banners, EachOutsideNameDoesItsKindsOperation) {
    using B = AdController::BannerAdTypes;
    using Call = std::function<void(AdController&)>;
    // One call and what it must do with the plain banner already up. `adsOff` is set just before
    // the call, and `ops` is the full list expected, so an empty list means the call must do
    // nothing.
    struct Case {
        const char* name;
        Call call;
        bool adsOff;
        std::vector<std::string> ops;
        // A pointer to one of the controller's flags, so a single check serves the three kinds.
        bool AdController::*loading;  // the kind's flag a show raises; none for the rest
    };
    // The toggles depend on what is up: hiding the visible banner is traced, while showing a
    // rectangle or an adaptive banner that is not up does nothing. Destroying a banner is traced
    // as a hide, the same as hiding it.
    const std::vector<Case> cases = {
        {"ShowBannerAd",
         [](AdController& c) { c.ShowBannerAd(); },
         false,
         {"banner show"},
         &AdController::isBannerAdisbeingLoaded},
        {"ShowBannerAdOff", [](AdController& c) { c.ShowBannerAd(); }, true, {}, nullptr},
        {"ShowBannerAdOfBanner",
         [](AdController& c) { c.ShowBannerAd(B::BANNER, true); },
         false,
         {"banner show"},
         &AdController::isBannerAdisbeingLoaded},
        {"ShowBannerAdOfNativeOff", [](AdController& c) { c.ShowBannerAd(B::NATIVE, false); }, true, {}, nullptr},
        {"ShowAdaptiveBannerAd",
         [](AdController& c) { c.ShowAdaptiveBannerAd(); },
         false,
         {"adaptive show"},
         &AdController::isAdaptiveBannerAdisbeingLoaded},
        {"ShowAdaptiveBannerAdOff", [](AdController& c) { c.ShowAdaptiveBannerAd(); }, true, {}, nullptr},
        {"showNativeBannerAd",
         [](AdController& c) { c.showNativeBannerAd(); },
         false,
         {"mrec show"},
         &AdController::isMRECBannerAdisbeingLoaded},
        {"showNativeBannerAdOff", [](AdController& c) { c.showNativeBannerAd(); }, true, {}, nullptr},
        {"ShowBannerOff",
         [](AdController& c) { c.ShowBanner(); },
         true,
         {"banner show"},
         &AdController::isBannerAdisbeingLoaded},
        {"ShowAdaptiveBannerOff",
         [](AdController& c) { c.ShowAdaptiveBanner(); },
         true,
         {"adaptive show"},
         &AdController::isAdaptiveBannerAdisbeingLoaded},
        {"ShowMRecOff",
         [](AdController& c) { c.ShowMRec(); },
         true,
         {"mrec show"},
         &AdController::isMRECBannerAdisbeingLoaded},
        {"HideBannerAd", [](AdController& c) { c.HideBannerAd(); }, true, {"banner hide"}, nullptr},
        {"HideBanner", [](AdController& c) { c.HideBanner(); }, false, {"banner hide"}, nullptr},
        {"HideBannerAdOfBanner", [](AdController& c) { c.HideBannerAd(B::BANNER); }, false, {"banner hide"}, nullptr},
        {"DestroyBannerAdOfBanner",
         [](AdController& c) { c.DestroyBannerAd(B::BANNER); },
         false,
         {"banner hide"},
         nullptr},
        {"HideAdaptiveBannerAd", [](AdController& c) { c.HideAdaptiveBannerAd(); }, false, {"adaptive hide"}, nullptr},
        {"HideAdaptiveBanner", [](AdController& c) { c.HideAdaptiveBanner(); }, false, {"adaptive hide"}, nullptr},
        {"HideBannerAdOfAdaptive",
         [](AdController& c) { c.HideBannerAd(B::ADAPTIVE); },
         false,
         {"adaptive hide"},
         nullptr},
        {"hideNativeBannerAd", [](AdController& c) { c.hideNativeBannerAd(); }, false, {"mrec hide"}, nullptr},
        {"HideMRec", [](AdController& c) { c.HideMRec(); }, true, {"mrec hide"}, nullptr},
        {"DestroyBannerAdOfNative",
         [](AdController& c) { c.DestroyBannerAd(B::NATIVE); },
         false,
         {"mrec hide"},
         nullptr},
        {"ToggleBannerVisibility",
         [](AdController& c) { c.ToggleBannerVisibility(false); },
         false,
         {"banner hide"},
         nullptr},
        {"ToggleMRecVisibility", [](AdController& c) { c.ToggleMRecVisibility(true); }, false, {}, nullptr},
        {"ToggleAdaptiveBannerVisibility",
         [](AdController& c) { c.ToggleAdaptiveBannerVisibility(true); },
         false,
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so flags and banners changed by one call do not reach the
        // next.
        BannerWorld w;
        // The adaptive banner is a third unit of the plain banner format, which BannerWorld does
        // not set up. The network is configured again with it and the controller given its id
        // before Start.
        w.settings.AddUnit("adaptive", kAdaptive, services::AdFormat::Banner);
        w.house->Configure(w.settings, {{"BEAT YOUR BEST", "How far can you go?"}});
        w.controller->AdaptiveBannerAdUnitId = kAdaptive;
        w.Start();
        w.controller->ShowBanner();  // the banner is up; the other two are not
        w.Seconds(0.7);
        ASSERT_TRUE(w.controller->isBannerAdShowing);
        // Written straight to the preferences, because AdConstants::disableAds would also take
        // down the banner just shown.
        if (c.adsOff) engine::PlayerPrefs::SetInt(PrefKeys::AdsKey, 0);
        const size_t from = w.TraceSize();
        c.call(*w.controller);
        // Read right after the call with no time passing, so the trace holds only what the call
        // did itself and no creative has come to lower the loading flag.
        EXPECT_EQ(w.AdOps(from), c.ops);
        if (c.loading) EXPECT_TRUE(w.controller->*c.loading);
    }
}

}  // namespace
