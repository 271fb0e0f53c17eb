// The result screens: what each pays as it opens, the double-by-advert paid once, the
// level a win clears, where the buttons lead, and no pending result showing up over the
// menus after leaving the match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/modes/BeatYourBestSuccessScreen.h"
#include "game/modes/LostMatchListner.h"
#include "game/modes/SuccessListner.h"
#include "tests/support/MenuWorld.h"

namespace {

using testing_support::MenuWorld;

// Adds to the menu world the two acts these tests repeat: opening a result screen and collecting
// an advert's reward. Tests build a fresh one for each case, so cash, events and load counts start
// over and can be checked as exact totals.
struct Results : MenuWorld {
    // Opens result screen `id` as the match does; the coins it paid.
    int Open(int id) {
        // The balance is read before and after, so the answer is the payment alone whatever cash
        // the player already had.
        const int before = Cash();
        screens->ShowPanel(id);
        return Cash() - before;
    }
    void Reward(const char* kind) {
        // GaveRewardToUser takes no argument, so the kind of reward must be stored here before the
        // call.
        Constants::whichAd = kind;
        MenuManager::instance->GaveRewardToUser();
    }
};

TEST(ResultScreens, EachPaysItsOwnAndTracesThePayment) {
    struct Case {
        const char* mode;
        int screen;
        bool singleWicketWon;
        int runs, best;
        int coins;
    };
    // In BeatYourBest the pay depends on the runs: 40 earns nothing, 149 earns 100, and the rows
    // from 150 up earn one coin a run, as 150 and 230 show. The other screens pay a fixed sum for
    // a win and nothing for a loss.
    const Case cases[] = {
        {"Chellenges", ScreenId::kChallengeSuccess, false, 20, 0, 150},
        {"FiveOversMatch", ScreenId::kFiveOversSuccess, false, 60, 0, 300},
        {"Chellenges", ScreenId::kLevelFailed, false, 5, 0, 0},
        {"SingleWicket", ScreenId::kSingleWicketResult, true, 12, 0, 400},
        {"SingleWicket", ScreenId::kSingleWicketResult, false, 3, 0, 0},
        {"BeatYourBest", ScreenId::kBeatYourBestResult, false, 149, 200, 100},
        {"BeatYourBest", ScreenId::kBeatYourBestResult, false, 150, 200, 150},
        {"BeatYourBest", ScreenId::kBeatYourBestResult, false, 230, 200, 230},
        {"BeatYourBest", ScreenId::kBeatYourBestResult, false, 40, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " screen " + std::to_string(c.screen) + " runs " + std::to_string(c.runs));
        Results r;
        // Starting from 1000 tells the balance apart from the payment on the top bar: a challenge
        // win must read 1150 there, not 150.
        r.prefs.SetInt(PrefKeys::TotalCash, 1000);
        r.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, c.best);
        Constants::selectedMode = c.mode;
        Constants::isWonSingleWicketMatch = c.singleWicketWon;
        Constants::totalRuns = c.runs;
        EXPECT_EQ(r.Open(c.screen), c.coins);
        const auto paid = r.Events("result");
        // One event is expected even when the screen pays nothing, and it then carries 0 coins.
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0]["screen"], c.screen);
        EXPECT_EQ(paid[0]["coins"], c.coins);
        // The top bar on the screen shows the new balance.
        for (auto* bar : r.Screen(c.screen)->GetComponentsInChildren<TopBarManager>(true))
            EXPECT_EQ(bar->totalCashText->text, std::to_string(1000 + c.coins));
    }
}

TEST(ResultScreens, TheSingleWicketWinPays400WhateverTheFeeAndShowsWhoWon) {
    // One screen serves both outcomes, so each element is checked both ways: a win shows 400 and
    // the crown, a loss shows 0 and the losing title. The world rank screen opens on top in either
    // case.
    for (bool won : {true, false}) {
        Results r;
        Constants::isWonSingleWicketMatch = won;
        r.Open(ScreenId::kSingleWicketResult);
        auto& screen = r.On<LostMatchListner>(ScreenId::kSingleWicketResult);
        EXPECT_EQ(screen.matchSummaryText->text, won ? "YOU WON !!!" : "YOU LOST !!!");
        EXPECT_EQ(screen.cashWinText->text, won ? "400" : "0");
        EXPECT_EQ(screen.matchWinCrown->activeSelf(), won);
        EXPECT_EQ(screen.matchLoseTittle->activeSelf(), !won);
        EXPECT_TRUE(r.Showing(ScreenId::kWorldRank)) << "the climb opens on top";
    }
}

TEST(ResultScreens, DoublingByAdvertPaysTheWinAgainExactlyOnce) {
    struct Case {
        int screen;
        const char* kind;
        int win;
    };
    for (const Case c : {Case{ScreenId::kChallengeSuccess, "DoubleReward2", 150},
                         Case{ScreenId::kFiveOversSuccess, "DoubleReward1", 300},
                         Case{ScreenId::kBeatYourBestResult, "DoubleCashBYB", 100}}) {
        SCOPED_TRACE(c.kind);
        Results r;
        // With a best of 500, the 120 runs set below are no record and fall short of 150, so the
        // BeatYourBest case pays 100.
        r.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 500);
        Constants::totalRuns = 120;
        EXPECT_EQ(r.Open(c.screen), c.win);
        r.Reward(c.kind);
        // The same reward arrives twice on purpose; the second must add nothing. For the challenge
        // win the balance goes 150, 300, and stays at 300.
        r.Reward(c.kind);
        EXPECT_EQ(r.Cash(), 2 * c.win);
        const auto paid = r.Events("result");
        // One event comes from opening the screen and one from the double; a third would mean that
        // the repeated reward was paid and traced.
        ASSERT_EQ(paid.size(), 2u);
        EXPECT_EQ(paid[1]["for"], "double");
        EXPECT_EQ(paid[1]["coins"], c.win);
        // Another kind's reward pays nothing here.
        r.Reward(c.screen == ScreenId::kChallengeSuccess ? "DoubleReward1" : "DoubleReward2");
        EXPECT_EQ(r.Cash(), 2 * c.win);
    }
    // The success screen shows the doubled figure in place of the offer.
    Results r;
    // A new world is needed because the loop's worlds are gone, and the offer must be seen before
    // its reward is collected.
    r.Open(ScreenId::kChallengeSuccess);
    auto& success = r.On<SuccessListner>(ScreenId::kChallengeSuccess);
    EXPECT_TRUE(success.watchAdButtonReward->activeSelf());
    r.Reward("DoubleReward2");
    // The figure is the whole doubled win, 150 + 150, not the extra 150 alone.
    EXPECT_EQ(success.doubleRewardText->text, "300");
    EXPECT_FALSE(success.watchAdButtonReward->activeSelf());
    EXPECT_TRUE(success.doubleRewarded->activeSelf());
    EXPECT_TRUE(success.button->activeSelf());
}

TEST(ResultScreens, SuccessClearsTheNextLevelOnlyEvenAfterAFiveOversWin) {
    struct Case {
        int screen;
        int cleared, level;
        int after;
    };
    // The stored number of cleared levels rises by one when a success screen opens with the
    // current level exactly one above it: 3 cleared and level 4 gives 4, while level 2 or 3 leaves
    // it at 3. It does not pass 49, and the failed screen leaves it alone.
    const Case cases[] = {
        {ScreenId::kChallengeSuccess, 3, 4, 4},  // the next level
        {ScreenId::kChallengeSuccess, 3, 2, 3},  // an older level, replayed
        {ScreenId::kChallengeSuccess, 49, 50, 49},
        {ScreenId::kFiveOversSuccess, 3, 4, 4},  // five overs right after losing level 4
        {ScreenId::kFiveOversSuccess, 3, 3, 3},
        {ScreenId::kLevelFailed, 3, 4, 3},
    };
    for (const Case& c : cases) {
        Results r;
        r.prefs.SetInt(PrefKeys::LevelManager, c.cleared);
        Constants::currentLevelNumber = c.level;
        r.Open(c.screen);
        // The default of -1 matches no expected value, so a missing preference cannot pass for a
        // cleared count.
        EXPECT_EQ(r.prefs.GetInt(PrefKeys::LevelManager, -1), c.after)
            << "screen " << c.screen << ", " << c.cleared << " cleared, level " << c.level;
    }
}

TEST(ResultScreens, ButtonsLeadWhereTheySayAndLeaveNoMatchBehind) {
    struct Case {
        int screen;
        const char* button;
        int shown;   // -1: the batting scene loads again
        int shown2;  // also shown, or -1
    };
    const Case cases[] = {
        {ScreenId::kChallengeSuccess, "HomeButton", ScreenId::kMainMenu, -1},
        {ScreenId::kChallengeSuccess, "NextButton", ScreenId::kChallenges, -1},
        {ScreenId::kChallengeSuccess, "RestartButton", -1, -1},
        {ScreenId::kFiveOversSuccess, "NextButton", ScreenId::kChallenges, -1},
        {ScreenId::kLevelFailed, "HomeButton", ScreenId::kMainMenu, -1},
        {ScreenId::kLevelFailed, "RestartButton", -1, -1},
        {ScreenId::kSingleWicketResult, "RematchButton", ScreenId::kSingleWicketMatch, ScreenId::kMainMenu},
        {ScreenId::kSingleWicketResult, "HomeButton", ScreenId::kMainMenu, -1},
        {ScreenId::kBeatYourBestResult, "HomeButton", ScreenId::kMainMenu, -1},
        {ScreenId::kBeatYourBestResult, "RestartButton", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + c.button);
        Results r;
        Constants::sceneName = "Gameplay";
        Constants::selectedMode = "Chellenges";
        r.screens->ShowPanel(ScreenId::kInMatch);  // the match's display, under the result
        r.Open(c.screen);
        // On this screen the "NoThanksButton" is pressed before the others, as the summary test
        // below does too.
        if (c.screen == ScreenId::kBeatYourBestResult) r.ButtonOn(c.screen, "NoThanksButton")->Click();
        // The match had another result screen on its way, and the match is frozen.
        r.screens->ShowPanel(ScreenId::kLevelFailed, 5);
        // With time frozen the pending screen cannot come up early, and the button has to set the
        // clock going again itself, which the timeScale check after two frames confirms.
        r.world.clock().SetTimeScale(0);
        // A nonzero score is planted so that the check for 0 below proves the button reset the
        // match state.
        Constants::totalRuns = 33;
        engine::Button* button = r.ButtonOn(c.screen, c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Click());
        r.Frames(2);
        EXPECT_EQ(r.world.clock().timeScale(), 1);
        EXPECT_EQ(Constants::totalRuns, 0) << "a fresh match state";
        if (c.shown < 0) {
            // The world counts scene loads, so a restart is recognised by its one batting load and
            // the other buttons by one menu load.
            EXPECT_EQ(r.battingLoads, 1);
        } else {
            EXPECT_EQ(r.menuLoads, 1);
            EXPECT_TRUE(r.Showing(c.shown));
            if (c.shown2 >= 0) EXPECT_TRUE(r.Showing(c.shown2));
            EXPECT_FALSE(r.Showing(c.screen));
            EXPECT_FALSE(r.Showing(ScreenId::kWorldRank));
            EXPECT_FALSE(r.Showing(ScreenId::kInMatch)) << "the menus never draw over the match's display";
        }
        // Eight seconds outlast the five-second delay of the pending screen, now that the clock
        // runs again.
        r.Seconds(8);
        // The failed screen may be up in one row, its own "RestartButton": there it is the screen
        // the test opened, and this check accepts it staying up after the restart. In the other
        // rows it could come only from the pending call.
        EXPECT_EQ(r.Showing(ScreenId::kLevelFailed), c.screen == ScreenId::kLevelFailed && c.shown < 0)
            << "the pending result never pops up";
    }
}

TEST(ResultScreens, TheSecondFourthAndSixthAskForARatingAndSayWhereFrom) {
    Results r;
    // Eight showings go past the last expected prompt, so the list also proves that the eighth
    // does not ask although it is an even one.
    std::vector<size_t> prompted;  // after which result screens of the run
    for (size_t n = 1; n <= 8; ++n) {
        // The count is taken before each showing, so a prompt is credited to the showing that
        // raised it.
        const size_t before = r.Events("rate_prompt").size();
        r.screens->ShowPanel(ScreenId::kLevelFailed);
        // Half a second is left before the screen is hidden, which gives the prompt time to be
        // raised and traced.
        r.Seconds(0.5);
        r.screens->HidePanel(ScreenId::kLevelFailed);
        if (r.Events("rate_prompt").size() > before) prompted.push_back(n);
    }
    EXPECT_EQ(prompted, (std::vector<size_t>{2, 4, 6}));
    for (const auto& prompt : r.Events("rate_prompt")) EXPECT_EQ(prompt["from"], "result");
}

TEST(ResultScreens, EverySummaryButtonOpensTheInningsSummary) {
    for (int id : {ScreenId::kChallengeSuccess, ScreenId::kFiveOversSuccess, ScreenId::kLevelFailed,
                   ScreenId::kSingleWicketResult, ScreenId::kBeatYourBestResult}) {
        Results r;
        r.Open(id);
        // The "SummaryButton" on this screen is pressed after the "NoThanksButton"; the other four
        // screens offer theirs at once.
        if (id == ScreenId::kBeatYourBestResult) r.ButtonOn(id, "NoThanksButton")->Click();
        ASSERT_TRUE(r.ButtonOn(id, "SummaryButton")->Click()) << id;
        EXPECT_TRUE(r.Showing(ScreenId::kInningsSummary)) << id;
    }
}

}  // namespace
