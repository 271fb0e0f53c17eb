// Into a match from the hub: beat-your-best from either place, five overs, the single
// wicket's draw and stake, and the over-completed popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/modes/HudManager.h"
#include "game/modes/OneOverCompletedListner.h"
#include "game/modes/SingleWicketMatchListner.h"
#include "tests/scenes/HubWorld.h"

namespace {

using testing_support::HubWorld;

TEST(HubModes, BeatYourBestFromTheMenuOrFromMatchSelectionIsTheSameEndlessInnings) {
    struct Case {
        int from;
        const char* button;
    };
    for (const Case c : {Case{ScreenId::kMainMenu, "BeatYourBestButton"},
                         Case{ScreenId::kMatchSelection, "MatchBeatYourBestButton"}}) {
        SCOPED_TRACE(c.button);
        HubWorld h;
        h.screens->ShowPanel(c.from);
        // What a challenge level leaves behind.
        Constants::selectedMode = "Chellenges";
        // Each leftover differs from the value expected after the click, so a field the button
        // failed to set would show up.
        Constants::totalBalls = 6;
        Constants::totalTarget = 0;
        Constants::highScoreIndicationOnce = false;
        ASSERT_TRUE(h.Click(c.button));
        EXPECT_EQ(Constants::selectedMode, "BeatYourBest");
        EXPECT_EQ(Constants::totalBalls, 1000090);
        EXPECT_EQ(Constants::totalTarget, 10000000);
        EXPECT_TRUE(Constants::highScoreIndicationOnce);
        EXPECT_EQ(Constants::sceneName, "Gameplay");
        EXPECT_TRUE(h.Shown(ScreenId::kLoading));
        EXPECT_FALSE(h.Shown(c.from));
        EXPECT_TRUE(MenuManager::Hud()->hudForBeatYourBest->activeSelf());
        // The loading screen is up straight after the click, while the scene load itself comes
        // within the next second.
        h.Seconds(1);
        EXPECT_EQ(h.loads["Gameplay"], 1);
    }
}

TEST(HubModes, FiveOversFromMatchSelectionPlaysThirtyBallsAgainstADrawnTarget) {
    HubWorld h;
    ASSERT_TRUE(h.Click("ExhibitionButton"));
    ASSERT_TRUE(h.Click("FiveOversButton"));
    EXPECT_EQ(Constants::selectedMode, "FiveOversMatch");
    EXPECT_EQ(Constants::totalBalls, 30);
    EXPECT_GE(Constants::totalTarget, 35);
    EXPECT_LE(Constants::totalTarget, 74);
    EXPECT_EQ(MenuManager::Hud()->fiveOversTarget->text, std::to_string(Constants::totalTarget));
    EXPECT_TRUE(h.Shown(ScreenId::kLoading));
    EXPECT_FALSE(h.Shown(ScreenId::kMatchSelection));
    // Asks only that the main menu object still exists, whether shown or hidden.
    ASSERT_TRUE(h.screens->GetScreenStatus(ScreenId::kMainMenu));
    h.Seconds(1);
    EXPECT_EQ(h.loads["Gameplay"], 1);
}

TEST(HubModes, MatchSelectionBackReturnsToTheMainMenu) {
    HubWorld h;
    ASSERT_TRUE(h.Click("ExhibitionButton"));
    // Hidden by hand first, so the menu can only be showing afterwards because Back put it there.
    h.screens->HidePanel(ScreenId::kMainMenu);
    ASSERT_TRUE(h.Click("MatchSelectionBack"));
    EXPECT_TRUE(h.Shown(ScreenId::kMainMenu));
    EXPECT_FALSE(h.Shown(ScreenId::kMatchSelection));
}

// The single-wicket screen shown from the main menu, with `cash` coins.
struct SingleWicket : HubWorld {
    // The balance goes in before the click, so the screen opens with it. The click is checked with
    // EXPECT because GoogleTest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    explicit SingleWicket(int cash) {
        prefs.SetInt(PrefKeys::TotalCash, cash);
        EXPECT_TRUE(Click("SingleWicketButton"));
        listner = &On<SingleWicketMatchListner>(ScreenId::kSingleWicketMatch);
    }
    // From Play to the stake: the draw's pictures, then the wait before the coins fly.
    double DrawSeconds() const {
        // One more tick than stepsToPlay, since the count ends at stepsToPlay + 1: 17 steps take
        // 18 ticks. The last 0.1 s is slack to land just past the stake. Call it only once
        // stepsToPlay has its final value, as each show draws a new one.
        return (listner->stepsToPlay + 1) * SingleWicketMatchListner::kDrawStep +
               SingleWicketMatchListner::kAddCoinsDelay + 0.1;
    }
    SingleWicketMatchListner* listner = nullptr;
};

// Follows one stake through: 100 coins stay whole during the draw, drop to 0 once it settles, and
// the pot reads 200, twice the fee. Only after two more delays does the loading screen appear.
TEST(SingleWicket, TheStakeIsTakenOnceTheDrawSettlesAndThenTheMatchLoads) {
    // A balance exactly the fee may play, and leaves nothing.
    SingleWicket s(100);
    ASSERT_EQ(s.listner->matchFee, 100);
    EXPECT_EQ(s.listner->playerFee->text, "100");
    EXPECT_EQ(s.listner->opponentName->text, ".......");
    ASSERT_TRUE(s.Click("SingleWicketPlay"));
    EXPECT_FALSE(s.listner->backButton->activeSelf()) << "no way out during the draw";
    EXPECT_FALSE(s.listner->playMatchButton->activeSelf());
    EXPECT_FALSE(s.listner->settingsBtn->interactable());
    s.Seconds(0.5);
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::TotalCash, -1), 100) << "nothing is taken during the draw";
    // Half a second of the draw has already gone by, so only the rest is waited out.
    s.Seconds(s.DrawSeconds() - 0.5);
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::TotalCash, -1), 0);
    EXPECT_EQ(s.listner->totalBetCash->text, "200");
    const int opponent = s.prefs.GetInt(PrefKeys::SelectedOpponent, -1);
    EXPECT_EQ(opponent, s.listner->val);
    EXPECT_EQ(s.listner->opponentName->text, s.listner->names[static_cast<size_t>(opponent)]);
    EXPECT_FALSE(s.Shown(ScreenId::kLoading));

    s.Seconds(SingleWicketMatchListner::kLoadingTextDelay + SingleWicketMatchListner::kStartMatchDelay + 0.1);
    EXPECT_TRUE(s.Shown(ScreenId::kLoading));
    EXPECT_FALSE(s.Shown(ScreenId::kSingleWicketMatch));
    EXPECT_EQ(Constants::selectedMode, "SingleWicket");
    EXPECT_EQ(Constants::totalBalls, 6);
    EXPECT_GE(Constants::totalTarget, 6);
    EXPECT_LE(Constants::totalTarget, 19);
    HudManager& hud = *MenuManager::Hud();
    EXPECT_EQ(hud.singleWicketTarget->text, std::to_string(Constants::totalTarget));
    // The opponent's index is used in two lists, the screen's names above and the HUD's
    // playerNames here.
    EXPECT_EQ(hud.opponentNameSingleWicket->text, hud.playerNames[static_cast<size_t>(opponent)]);
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::TotalCash, -1), 0) << "the stake is taken once";
}

TEST(SingleWicket, TooFewCoinsAtPlayOpenTheInsufficientCoinsScreenAndDrawNothing) {
    // One coin short of the fee of 100, the nearest balance that must be refused.
    SingleWicket s(99);
    ASSERT_TRUE(s.Click("SingleWicketPlay"));
    EXPECT_TRUE(s.Shown(ScreenId::kInsufficientCoins));
    EXPECT_FALSE(s.listner->drawing());
    EXPECT_TRUE(s.listner->backButton->activeSelf());
    s.Seconds(15);
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::TotalCash, -1), 99);
    EXPECT_FALSE(s.Shown(ScreenId::kLoading));
}

TEST(SingleWicket, ABalanceSpentDuringTheDrawIsTestedAgainAtTheStakeAndNoMatchStarts) {
    SingleWicket s(100);
    ASSERT_TRUE(s.Click("SingleWicketPlay"));
    s.Seconds(0.5);
    // Play passed with 100 coins, but the stake tests the balance again: 60 is under the fee, so
    // nothing is deducted and the pot stays at 0.
    s.prefs.SetInt(PrefKeys::TotalCash, 60);  // spent elsewhere while the avatars spin
    s.Seconds(s.DrawSeconds());
    EXPECT_TRUE(s.Shown(ScreenId::kInsufficientCoins));
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::TotalCash, -1), 60);
    EXPECT_EQ(s.listner->totalBetCash->text, "0");
    // The player can top up and press Play again.
    EXPECT_TRUE(s.listner->playMatchButton->activeSelf());
    EXPECT_TRUE(s.listner->backButton->activeSelf());
    EXPECT_TRUE(s.listner->settingsBtn->interactable());
    s.Seconds(15);
    EXPECT_FALSE(s.Shown(ScreenId::kLoading));
    EXPECT_EQ(Constants::selectedMode, "Chellenges");
    EXPECT_EQ(s.loads["Gameplay"], 0);

    // Topped up, the next Play draws an opponent again and the match starts.
    s.prefs.SetInt(PrefKeys::TotalCash, 100);
    s.screens->HidePanel(ScreenId::kInsufficientCoins);
    ASSERT_TRUE(s.Click("SingleWicketPlay"));
    s.Seconds(0.5);
    // The first draw left the count at its end, so a count below stepsToPlay half a second in
    // means Play started it over.
    EXPECT_GT(s.listner->count, 0);
    EXPECT_LT(s.listner->count, s.listner->stepsToPlay) << "the draw runs again from its first picture";
    s.Seconds(s.DrawSeconds() - 0.5);
    EXPECT_EQ(s.listner->count, s.listner->stepsToPlay + 1);
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::TotalCash, -1), 0);
    s.Seconds(SingleWicketMatchListner::kLoadingTextDelay + SingleWicketMatchListner::kStartMatchDelay + 0.1);
    EXPECT_TRUE(s.Shown(ScreenId::kLoading));
    EXPECT_EQ(Constants::selectedMode, "SingleWicket");
}

// In the first case the player's index 2 comes up at steps 2 and 10, which leaves the end at 17
// mod 8 = 1 alone. In the second, step 3 is the player's own 3 and the picture stays on 2. In the
// third, step 5 is passed over and 12 mod 8 = 4 is drawn.
TEST(SingleWicket, TheDrawStepOfThePlayersOwnIndexRepeatsThePreviousPicture) {
    struct Case {
        int selectedPlayer, steps, settlesOn;
    };
    // Eight avatars: 17 steps end on 17 mod 8; a last step on the player's index keeps step 2's picture.
    for (const Case c : {Case{2, 17, 1}, Case{3, 3, 2}, Case{5, 12, 4}}) {
        SCOPED_TRACE(c.steps);
        SingleWicket s(500);
        ASSERT_EQ(s.listner->allAvatars.size(), 8u);
        s.prefs.SetInt(PrefKeys::SelectedPlayer, c.selectedPlayer);
        // Replaces the random length drawn when the screen opened; it must be set before Play and
        // before DrawSeconds, which works from it.
        s.listner->stepsToPlay = c.steps;
        ASSERT_TRUE(s.Click("SingleWicketPlay"));
        s.Seconds(s.DrawSeconds());
        EXPECT_EQ(s.prefs.GetInt(PrefKeys::SelectedOpponent, -1), c.settlesOn);
        EXPECT_EQ(s.listner->count, c.steps + 1);
    }
}

TEST(SingleWicket, EveryShowDrawsAFreshLengthWithinItsRange) {
    // The range 15 to 39 holds 25 lengths, so if all are equally likely 200 shows miss a given end
    // with a chance of (24/25)^200, about 0.0003. The fixed seed makes the outcome the same on
    // each run.
    engine::Random::Seed(11);
    SingleWicket s(0);
    bool low = false, high = false;
    for (int show = 0; show < 200; ++show) {
        s.screens->HidePanel(ScreenId::kSingleWicketMatch);
        s.screens->ShowPanel(ScreenId::kSingleWicketMatch);
        ASSERT_GE(s.listner->stepsToPlay, 15);
        ASSERT_LE(s.listner->stepsToPlay, 39);
        low |= s.listner->stepsToPlay == 15;
        high |= s.listner->stepsToPlay == 39;
    }
    EXPECT_TRUE(low && high);
}

TEST(OverCompletedPopup, FreezesTheMatchAfterItsDelayUntilClosed) {
    HubWorld h;
    Constants::totalRuns = 23;
    h.screens->ShowPanel(ScreenId::kOverCompletedPopup);
    EXPECT_EQ(h.On<OneOverCompletedListner>(ScreenId::kOverCompletedPopup).scoreText->text, "23");
    // Brackets the delay: still running 1.2 s after the popup opens, frozen by 1.7 s.
    h.Seconds(1.2);
    EXPECT_EQ(h.world.clock().timeScale(), 1);
    h.Seconds(0.5);
    EXPECT_EQ(h.world.clock().timeScale(), 0);
    ASSERT_TRUE(h.Click("OverCompletedContinue"));
    EXPECT_FALSE(h.Shown(ScreenId::kOverCompletedPopup));
    EXPECT_EQ(h.world.clock().timeScale(), 1);
}

TEST(OverCompletedPopup, ClosedBeforeItsFreezeItNeitherFreezesNorAsksForAnAdvertLater) {
    HubWorld h;
    h.screens->ShowPanel(ScreenId::kOverCompletedPopup);
    auto& popup = h.On<OneOverCompletedListner>(ScreenId::kOverCompletedPopup);
    h.Seconds(0.3);
    ASSERT_TRUE(h.Click("OverCompletedContinue"));
    EXPECT_FALSE(popup.IsInvoking("Ad"));
    EXPECT_FALSE(popup.IsInvoking("TimeScale"));
    // Well past the 1.7 s by which the other test sees the freeze, so a timer left running would
    // have shown itself.
    h.Seconds(3);
    EXPECT_EQ(h.world.clock().timeScale(), 1);
}

}  // namespace
