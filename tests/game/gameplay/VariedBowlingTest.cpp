// The varied bowling of an innings: one bowler an over, the pitch marker by difficulty,
// and classic bowling left alone.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/VariedBowling.h"
#include "tests/support/TestWorld.h"

namespace {

// PlanNext is given only the stumps' position, so the over has to come from Constants::ballNumber.
// Numbers 6 to 11, for instance, are all the second over and must give one bowler.
TEST(VariedBowling, OneBowlerBowlsTheWholeOverAndABallBowledAgainIsHis) {
    testing_support::TestWorld t;
    engine::Random::Seed(5);
    VariedBowling bowling;
    std::set<int> kinds;
    for (int over = 0; over < 30; ++over) {
        Constants::ballNumber = over * 6;
        bowling.PlanNext({0, 0, -10});
        const BowlerType first = *bowling.bowler();
        kinds.insert(static_cast<int>(first));
        for (int ball = 1; ball < 6; ++ball) {
            Constants::ballNumber = over * 6 + ball;
            bowling.PlanNext({0, 0, -10});
            EXPECT_EQ(*bowling.bowler(), first) << "over " << over << " ball " << ball;
        }
        // The last ball bowled again: the same over, the same bowler.
        Constants::ballNumber = over * 6 + 5;
        bowling.PlanNext({0, 0, -10});
        EXPECT_EQ(*bowling.bowler(), first);
    }
    // Thirty overs from a fixed seed have to produce at least three different kinds.
    EXPECT_GT(kinds.size(), 2u) << "overs change bowlers";
}

TEST(VariedBowling, PitchesWhereItsPlanSaysFromTheStumps) {
    testing_support::TestWorld t;
    engine::Random::Seed(9);
    VariedBowling bowling;
    for (int i = 0; i < 50; ++i) {
        const engine::Vec3 pitch = bowling.PlanNext({0.1f, 0, -10});
        // With the stumps at z = -10, the ball may pitch from z = -9.2 to z = 1, and up to 0.46
        // either side of the stumps' x, here -0.36 to 0.56.
        EXPECT_GE(pitch.z, -10 + 0.8f);
        EXPECT_LE(pitch.z, -10 + 11.0f);
        EXPECT_NEAR(pitch.x, 0.1f, 0.46f);
    }
}

TEST(VariedBowling, ThePitchMarkerShowsOnEasyNeverOnHardAndAsSetOnNormal) {
    struct Case {
        int difficulty;  // -1: not stored
        int marker;      // -1: not stored
        bool shown;
    };
    // Difficulty 1 is the one that obeys the stored marker, and counts a missing one as on.
    // Difficulty 0 shows it despite a stored 0, and 2 hides it despite a stored 1.
    for (const Case& c : {Case{-1, -1, true}, Case{1, -1, true}, Case{1, 0, false}, Case{1, 1, true}, Case{0, 0, true},
                          Case{2, 1, false}, Case{2, -1, false}}) {
        // The -1 cases need the key to be absent, so each case gets a world of its own.
        testing_support::TestWorld t;
        if (c.difficulty >= 0) t.prefs.SetInt(PrefKeys::Difficulty, c.difficulty);
        if (c.marker >= 0) t.prefs.SetInt(PrefKeys::PitchMarker, c.marker);
        EXPECT_EQ(VariedBowling::ShowsPitchMarker(), c.shown) << c.difficulty << " " << c.marker;
    }
}

}  // namespace
