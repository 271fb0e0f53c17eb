// Beat-your-best's revive: the innings carries on from the same score and ball, the result
// screen and the world rank on it go, and the next wicket pays again for the whole innings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/BeatYourBestSuccessScreen.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "tests/support/MatchWorld.h"

namespace {

// A beat-your-best innings on a full match scene, with helpers to get out on a chosen score and to
// read back what was paid.
struct Innings : testing_support::TestWorld {
    Innings() {
        // Opened before the match is built so that its events are kept in memory, where Paid reads
        // them.
        engine::Trace::OpenMemory();
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        // The best score to beat. It separates the two tests: 149 and 260 stay below it, 620 goes
        // past it.
        prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 500);
        Constants::selectedMode = "BeatYourBest";
        // Balls and target are far out of reach, so in these tests a wicket is what ends the
        // innings.
        Constants::totalBalls = 1000090;
        Constants::totalTarget = 10000000;
        testing_support::BuildMatch(*this);
        Frames(2);
        screens = MenuManager::Screens();
    }
    ~Innings() { engine::Trace::Close(); }
    bool Showing(int id) const { return screens->GetScreenStatus(id)->activeSelf(); }
    // Out with `runs` on the board; the result screen opens 6 s later.
    void OutWith(int runs, int ball) {
        // Score and ball are written straight into the shared state before the wicket falls,
        // because the result is worked out from them.
        Constants::totalRuns = runs;
        Constants::ballNumber = ball;
        GameManager::instance->OutWicket();
        Seconds(6.5);
    }
    // Coins of each "result" event in the trace, oldest first, so the length also tells how many
    // times an innings was paid.
    std::vector<int> Paid() const {
        std::vector<int> out;
        for (const std::string& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "result") out.push_back(j["coins"].get<int>());
        }
        return out;
    }
    ScreenManager* screens = nullptr;
};

TEST(BeatYourBestRevive, CarriesTheInningsOnAndTheNextWicketPaysForTheWholeInningsAgain) {
    Innings m;
    m.OutWith(149, 20);
    ASSERT_TRUE(m.Showing(ScreenId::kBeatYourBestResult));
    EXPECT_TRUE(m.Showing(ScreenId::kWorldRank));
    EXPECT_EQ(m.Paid(), std::vector<int>{100});

    // The reward call takes no argument; whichAd names what the advert was watched for and must be
    // set first.
    Constants::whichAd = BeatYourBestSuccessScreen::kRevive;
    MenuManager::instance->GaveRewardToUser();
    m.Frames(2);
    EXPECT_FALSE(m.Showing(ScreenId::kBeatYourBestResult));
    EXPECT_FALSE(m.Showing(ScreenId::kWorldRank));
    // The wicket is taken back and the batting controls return, while score and ball stay as they
    // were.
    EXPECT_FALSE(GameManager::instance->wicketDown);
    EXPECT_TRUE(MenuManager::instance->fixedJoystickForGameplay->activeSelf());
    EXPECT_TRUE(MenuManager::instance->battingSlider->activeSelf());
    EXPECT_EQ(Constants::totalRuns, 149);
    EXPECT_EQ(Constants::ballNumber, 20);
    EXPECT_EQ(Constants::ballCountForOverAd, 0);

    m.OutWith(260, 31);
    EXPECT_TRUE(m.Showing(ScreenId::kBeatYourBestResult));
    // The second payment is for all 260 runs, not for the 111 added since the revive, and the
    // first is not taken back: 100 + 250 = 350.
    EXPECT_EQ(m.Paid(), (std::vector<int>{100, 250}));
    EXPECT_EQ(m.prefs.GetInt(PrefKeys::TotalCash, 0), 350);
}

TEST(BeatYourBestRevive, DoublingPaysTheScreensOwnCoinsOnce) {
    Innings m;
    m.OutWith(620, 40);
    EXPECT_EQ(m.Paid(), std::vector<int>{620}) << "a new best pays every run";
    Constants::whichAd = BeatYourBestSuccessScreen::kDoubleCash;
    MenuManager::instance->GaveRewardToUser();
    // A second reward for the same screen must add nothing: 620 + 620 = 1240, not 1860.
    MenuManager::instance->GaveRewardToUser();
    EXPECT_EQ(m.prefs.GetInt(PrefKeys::TotalCash, 0), 1240);
    auto& screen =
        *m.screens->GetScreenStatus(ScreenId::kBeatYourBestResult)->GetComponent<BeatYourBestSuccessScreen>();
    EXPECT_EQ(screen.totalCashGot->text, "1240");
    // The offer goes once it has been used.
    EXPECT_FALSE(screen.doubleCoins->activeSelf());
}

}  // namespace
