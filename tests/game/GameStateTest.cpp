// The whole game state back to a new process's: what lets the unit tests run one after
// another in one process, and a second match start from nothing left by the first.
#include <gtest/gtest.h>

#include "game/GameState.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"
#include "game/core/Singleton.h"
#include "game/gameplay/GameManager.h"
#include "game/records/InningsLog.h"
#include "tests/support/TestWorld.h"

namespace VelqAdmobOpenAds {
// Fills static state with values a played match could leave, calls GameState::ResetAll and checks
// that the starting state is back. The first test covers plain static fields and the innings log;
// the second covers published instances and singletons, whose state outlives the objects
// themselves. StateProbe is an empty singleton that lets the second test follow creation,
// destruction and re-creation without the behaviour of a real manager.
class StateProbe : public Singleton<StateProbe> {};
}  // namespace VelqAdmobOpenAds

namespace {

using testing_support::TestWorld;
using VelqAdmobOpenAds::StateProbe;

// Each field is set to something other than the value expected after the reset, so a field that
// ResetAll leaves out fails its check. A new static field needs both a line above the reset and
// one below it.
TEST(GameState, ResetAllGivesBackTheFieldsANewProcessStartsWith) {
    // What a played innings leaves behind.
    Constants::whichAd = "FreeStoreCoins";
    Constants::selectedMode = "FiveOversMatch";
    Constants::totalBalls = 30;
    Constants::totalBoundaries = 9;
    Constants::shortNumber = 0.8f;
    Constants::opponent1Name = "Rahul";
    Constants::highScoreIndicationOnce = false;
    Constants::isFielderRunning = Constants::isBallPlayed = Constants::waitForNextShot = true;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    AdConstants::packageName = "other";
    AdConstants::maxTryForInternet = 0;
    AdConstants::showBannerAd = false;
    GameManager::six = GameManager::missed = 3;
    InningsLog::Begin("Chellenges");
    InningsLog::Scored(6, true, {}, {});

    GameState::ResetAll();

    EXPECT_EQ(Constants::whichAd, "null");
    EXPECT_EQ(Constants::selectedMode, "Chellenges");
    EXPECT_EQ(Constants::totalBalls, 6);
    EXPECT_EQ(Constants::totalBoundaries, 0);
    EXPECT_EQ(Constants::shortNumber, 0);
    EXPECT_TRUE(Constants::opponent1Name.empty());
    EXPECT_TRUE(Constants::highScoreIndicationOnce);
    EXPECT_FALSE(Constants::isFielderRunning);
    EXPECT_FALSE(Constants::isBallPlayed);
    EXPECT_FALSE(Constants::waitForNextShot);
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnGameOver);
    EXPECT_EQ(AdConstants::packageName, "com.velqgames.cricket.powerhit");
    EXPECT_EQ(AdConstants::maxTryForInternet, 3);
    EXPECT_TRUE(AdConstants::showBannerAd);
    // These two counters start at 1, not 0.
    EXPECT_EQ(GameManager::six, 1);
    EXPECT_EQ(GameManager::missed, 1);
    EXPECT_EQ(InningsLog::Current().runs, 0);
    EXPECT_TRUE(InningsLog::Current().mode.empty());
}

TEST(GameState, ResetAllForgetsThePublishedInstancesAndLetsADestroyedSingletonBeMadeAgain) {
    TestWorld t;
    auto& manager = t.Object("GameManager").AddComponent<GameManager>();
    // Published by hand, so the last checks have a set pointer to see cleared.
    GameManager::instance = &manager;
    StateProbe* probe = StateProbe::Instance();
    ASSERT_NE(probe, nullptr);
    t.world.Destroy(probe->gameObject());
    // The frame lets the destruction take effect before the singleton is asked for again.
    t.Frames(1);
    EXPECT_EQ(StateProbe::Instance(), nullptr);  // a destroyed singleton is not made again

    // The world is still alive here, so the manager's pointer is cleared by the reset and not by
    // the end of its object.
    GameState::ResetAll();

    EXPECT_FALSE(GameManager::instance);
    // The same call gave null just before the reset, so the mark that blocked a new instance has
    // been lifted.
    EXPECT_NE(StateProbe::Instance(), nullptr);
}

}  // namespace
