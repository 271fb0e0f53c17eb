// The rating prompt: the dialog's star rules, the time scale it gives back, and the
// review flow that alone marks the player as having rated.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/save/PlayerPrefs.h"
#include "game/ads/InappReviewManager.h"
#include "game/ads/NativeAndroidRateDialogListener.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/PrefKeys.h"
#include "scenes/AdvertRoot.h"
#include "tests/support/AdWorld.h"

namespace {

// Runs the rating prompt from the controller's request to the stored answer. Open asks for the
// dialog and gives it a frame to start, Tap presses a star, and rateInStoreClicked or
// laterBtnClicked ends it. A test then looks at three things that outlive the dialog: the time
// scale, the stored rating key and the number of review launches. The templates and the callbacks
// manager are in place before Start, since opening the dialog relies on them.
struct RateWorld : testing_support::AdWorld {
    RateWorld() {
        scenes::RegisterAdvertTemplates();
        root->AddComponent<PluginCallBacksManager>();
        Start();
    }
    NativeAndroidRateDialogListener* Dialog() const {
        return world.FindObjectOfType<NativeAndroidRateDialogListener>();
    }
    // Opens the dialog through the controller and lets it start.
    NativeAndroidRateDialogListener& Open() {
        controller->PromptRateMenu(false);
        Frames(1);
        NativeAndroidRateDialogListener* d = Dialog();
        // Only an EXPECT, because gtest's ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Stars are counted from 0, so 2 is the third star.
    void Tap(NativeAndroidRateDialogListener& d, int star) { d.starsClicked(d.stars[star]->gameObject()); }
    std::vector<bool> Lit(const NativeAndroidRateDialogListener& d) const {
        std::vector<bool> out;
        // A star counts as lit when it carries the active star's sprite, compared by name.
        for (const auto& s : d.stars) out.push_back(s->sprite.name == d.activeStar.name);
        return out;
    }
    int Launches() const { return review->launches(); }
};

TEST(RateDialog, AStarLightsItselfAndThoseBeforeItAndEnablesRating) {
    RateWorld w;
    auto& d = w.Open();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(d.rateButton->interactable());
    EXPECT_EQ(d.title->text, "Enjoying Cricket");
    // The third star enables the button but leaves the final panel closed; the fourth, tapped
    // last, opens it. The tap on the first star in between shows that a lower choice puts the
    // later stars out again.
    w.Tap(d, 2);
    EXPECT_EQ(w.Lit(d), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(d.rateButton->interactable());
    EXPECT_FALSE(d.finalPanel->activeSelf());
    w.Tap(d, 0);
    EXPECT_EQ(w.Lit(d), (std::vector<bool>{true, false, false, false, false}));
    w.Tap(d, 3);
    EXPECT_TRUE(d.finalPanel->activeSelf());
}

TEST(RateDialog, ALowRatingClosesWithoutStoringAndGivesBackTheTimeScaleBeneath) {
    RateWorld w;
    engine::Time::SetTimeScale(0);  // a pause screen beneath
    auto& d = w.Open();
    w.Tap(d, 1);
    d.rateInStoreClicked();
    w.Frames(2);
    EXPECT_EQ(w.Dialog(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the pause beneath stays paused";
    // Read with 1 as the fallback, so 1 means not rated, whether or not the key exists.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::RateKey, 1), 1);
    EXPECT_EQ(w.Launches(), 0);
}

TEST(RateDialog, AHighRatingOpensTheReviewAndIsNeverAskedAgain) {
    RateWorld w;
    // Neither stopped nor normal speed, so a dialog that simply set the scale to 1 on closing
    // would be noticed.
    engine::Time::SetTimeScale(0.5f);
    auto& d = w.Open();
    w.Tap(d, 4);
    d.rateInStoreClicked();
    w.Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::RateKey, 1), 0);
    EXPECT_EQ(w.Launches(), 1);
    EXPECT_TRUE(w.review->cardShowing()) << "the thank-you card";
    // Once rated, even the pop-up form of the prompt does nothing: no dialog opens and the time
    // scale is not touched.
    w.controller->PromptRateMenu(true);
    w.Frames(1);
    EXPECT_EQ(w.Dialog(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    w.Seconds(2.5);
    EXPECT_FALSE(w.review->cardShowing());
}

TEST(RateDialog, AReviewFlowThatCannotBeObtainedLeavesThePlayerUnrated) {
    RateWorld w;
    // The rating is high enough to ask for a review, but the flow fails first. The key is written
    // only after a flow was obtained, so the player can be asked again.
    w.review->SetObtainable(false);
    auto& d = w.Open();
    w.Tap(d, 3);
    d.rateInStoreClicked();
    w.Frames(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::RateKey, 1), 1);
    EXPECT_EQ(w.Launches(), 0);
}

TEST(RateDialog, LaterRestoresTheTimeScaleAndWithNoBridgeAPopUpPromptOnlyFreezes) {
    RateWorld w;
    auto& d = w.Open();
    d.laterBtnClicked();
    w.Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // With the bridge switched off no dialog can open. The argument then makes the difference:
    // false leaves the time scale at 1, true still sets it to 0.
    w.root->GetComponent<PluginCallBacksManager>()->SetEnabled(false);
    w.controller->PromptRateMenu(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    w.controller->PromptRateMenu(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
