// The rating prompt from the game's flow: the main menu asks from the second launch on,
// only while it shows; the result screens ask on the 2nd, 4th and 6th of a run and
// otherwise show the end-of-match interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/NativeAndroidRateDialogListener.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/modes/ResultNavigation.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/AdvertRoot.h"
#include "scenes/MenuRoot.h"
#include "tests/support/AdWorld.h"

namespace {

struct Launch : testing_support::AdWorld {
    explicit Launch(bool toMainMenu = true) : AdWorld("", true) {
        scenes::RegisterAdvertTemplates();
        root->AddComponent<PluginCallBacksManager>();
        Start();
        world.scenes().Register("MainMenu", [](engine::World&) {});
        MenuManager& menu = *scenes::BuildMenuRoot(world).GetComponent<MenuManager>();
        if (toMainMenu) return;
        Frames(1);  // the root starts, and schedules its way to the main menu
        menu.CancelInvoke("LoadScene");
    }
    bool DialogOpen() const { return world.FindObjectOfType<NativeAndroidRateDialogListener>() != nullptr; }
    void Answer() {
        if (auto* d = world.FindObjectOfType<NativeAndroidRateDialogListener>()) d->laterBtnClicked();
        Frames(1);
    }
    int InterstitialShows() const {
        int n = 0;
        for (const auto& unit : scriptedAds.shows) n += unit == testing_support::kInterstitialUnit;
        return n;
    }
};

TEST(RatePromptFlow, TheMainMenuAsksFromTheSecondLaunchOnlyWhileItShows) {
    struct Case {
        int mainMenuRate;
        bool toMainMenu;
        int rateKey;  // -1: never stored
        bool asks;
    };
    const Case cases[] = {
        {0, true, -1, false},  // the first launch
        {1, true, -1, true},
        {1, false, -1, false},  // straight into a match: never frozen by it
        {1, true, 0, false},    // rated already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mainMenuRate << " " << c.toMainMenu << " " << c.rateKey);
        Launch l(c.toMainMenu);
        l.prefs.SetInt(PrefKeys::MainMenuRate, c.mainMenuRate);
        if (c.rateKey >= 0) l.prefs.SetInt(PrefKeys::RateKey, c.rateKey);
        l.Seconds(2.8);
        EXPECT_FALSE(l.DialogOpen());
        l.Seconds(0.5);
        EXPECT_EQ(l.DialogOpen(), c.asks);
        EXPECT_EQ(engine::Time::timeScale(), c.asks ? 0 : 1);
        EXPECT_EQ(l.prefs.GetInt(PrefKeys::MainMenuRate, -1), 1);
        l.Answer();
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST(RatePromptFlow, ResultScreensAskForARatingOnTheSecondFourthAndSixthElseShowTheInterstitial) {
    struct Case {
        int rateKey;  // -1: never stored
        bool gameOverAd;
        const char* expected;  // per result screen: R rating asked, I interstitial, - nothing
    };
    const Case cases[] = {
        {-1, true, "IRIRIRII"},
        {0, true, "I-I-I-II"},  // rated: the prompt is asked for and shows nothing
        {1, true, "IIIIIIII"},
        {-1, false, "-R-R-R--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Launch l;
        if (c.rateKey >= 0) l.prefs.SetInt(PrefKeys::RateKey, c.rateKey);
        Constants::rateUsCounter = 0;
        std::string seen;
        for (int screen = 0; screen < 8; ++screen) {
            Constants::gameOverAd = c.gameOverAd;
            const int shows = l.InterstitialShows();
            ResultNavigation::ShowAd();
            l.Frames(1);
            seen += l.DialogOpen() ? 'R' : l.InterstitialShows() > shows ? 'I' : '-';
            l.Answer();
            l.scriptedAds.Raise(services::AdFormat::Interstitial, services::AdOp::Hidden,
                                testing_support::kInterstitialUnit);
            l.Seconds(2);
        }
        EXPECT_EQ(seen, c.expected);
    }
}

}  // namespace
