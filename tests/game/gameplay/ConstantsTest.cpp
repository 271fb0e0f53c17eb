/*
 * Checks the stored settings and the static match state that Constants offers. Settings go through
 * the preference store, with defaults written when the component starts and fallbacks given when a
 * key is absent. Match state lives in statics, so it outlasts a scene load and is cleared only in
 * part by the gameplay reset.
 */
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// SoundManager is stored as 0 beforehand and must stay 0, while the three absent keys become 1.
// The check before the frame shows that adding the component alone writes nothing.
TEST(Constants, FirstStartWritesDefaultsAndLeavesPresentKeysAlone) {
    TestWorld t;
    t.prefs.SetInt(PrefKeys::SoundManager, 0);
    t.Object("Constants").AddComponent<Constants>();
    EXPECT_FALSE(t.prefs.HasKey(PrefKeys::MusicManager));  // written when the object starts, not before
    t.Frames(1);
    EXPECT_EQ(t.prefs.GetInt(PrefKeys::SoundManager, -1), 0);
    for (auto key : {PrefKeys::MusicManager, PrefKeys::CommentaryManager, PrefKeys::CurrentBatToAvailable})
        EXPECT_EQ(t.prefs.GetInt(key, -1), 1) << key;
}

TEST(Constants, AccessorsReadTheirOwnDefaults) {
    TestWorld t;
    EXPECT_EQ(Constants::GetPrefString(PrefKeys::PlayerName), "YOU");
    // A key that was never stored shows the fallback of the float accessor itself, 0.3.
    EXPECT_FLOAT_EQ(Constants::GetPrefFloat("NeverWritten"), 0.3f);
    EXPECT_EQ(Constants::GetPref(PrefKeys::TotalCash), 0);
    Constants::SetPrefs(PrefKeys::TotalCash, 250);
    Constants::SetPrefsFloat(PrefKeys::BounceManager, 0.45f);
    Constants::SetPrefsString(PrefKeys::PlayerName, "Rahul");
    EXPECT_EQ(t.prefs.GetInt("TotalCash", 0), 250);
    EXPECT_FLOAT_EQ(Constants::GetPrefFloat(PrefKeys::BounceManager), 0.45f);
    EXPECT_EQ(Constants::GetPrefString(PrefKeys::PlayerName), "Rahul");
    // The same store, whichever accessor wrote it: a text key read as a number is absent.
    EXPECT_EQ(Constants::GetPref(PrefKeys::PlayerName), 0);
}

// No world is built here, so the statics are read just as they stand when the test begins.
TEST(Constants, InitialStateIsAFreshProcess) {
    EXPECT_EQ(Constants::whichAd, "null");
    EXPECT_EQ(Constants::sceneName, "null");
    EXPECT_NE(Constants::whichAd, "");
    EXPECT_EQ(Constants::selectedMode, "Chellenges");
    EXPECT_EQ(Constants::totalBalls, 6);
    EXPECT_TRUE(Constants::highScoreIndicationOnce);
    EXPECT_TRUE(Constants::gameOverAd);
    EXPECT_TRUE(Constants::opponent1Name.empty());
}

// Every field is first given a value unlike its cleared one, so a field the reset misses shows up.
// Mode, ball limit and target must come through unchanged.
TEST(Constants, ResetGameplaySceneClearsTheInningsButKeepsItsRules) {
    Constants::selectedMode = "FiveOversMatch";
    Constants::totalBalls = 30;
    Constants::totalTarget = 55;
    Constants::ballNumber = 17;
    Constants::totalRuns = 40;
    Constants::oversCount = 2;
    Constants::totalBoundaries = 9;
    Constants::isWonSingleWicketMatch = true;
    Constants::isFindDistance = true;

    Constants::ResetGameplayScene();

    EXPECT_EQ(Constants::ballNumber, 0);
    EXPECT_EQ(Constants::totalRuns, 0);
    EXPECT_EQ(Constants::oversCount, 0);
    EXPECT_FALSE(Constants::isWonSingleWicketMatch);
    EXPECT_EQ(Constants::selectedMode, "FiveOversMatch");
    EXPECT_EQ(Constants::totalBalls, 30);
    EXPECT_EQ(Constants::totalTarget, 55);
    EXPECT_EQ(Constants::totalBoundaries, 9);  // counts for the whole process
    EXPECT_TRUE(Constants::isFindDistance);    // per-ball flags belong to the delivery code
}

TEST(Constants, MatchStateSurvivesASceneLoad) {
    TestWorld t;
    t.world.scenes().Register("Gameplay", [](engine::World& w) { w.CreateObject("Ground"); });
    Constants::totalBoundaries = 3;
    t.world.scenes().LoadScene("Gameplay");
    // Running frames after the request lets the load take place before the count is read.
    t.Frames(2);
    EXPECT_EQ(Constants::totalBoundaries, 3);
}

}  // namespace
