// The player's fixture as it is played: nothing is stored until the innings is decided, a
// fixture left half-way comes back with the same opponent's innings, and a knockout tie
// is stored (and paid) only once its super over has settled it.
#include <gtest/gtest.h>

#include "game/economy/Coins.h"
#include "game/gameplay/VariedBowling.h"
#include "game/tournament/TournamentMatch.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace tournament;

// A world for the match's clock, with no menu root: entering the batting scene does nothing.
using MatchWorld = testing_support::TestWorld;

MatchHandOff::InningsEnd Chase(int runs, int balls, bool out) {
    return {runs >= TournamentMatch::Target(), out, runs, balls, 0};
}

// Plays the stored tournament's fixtures, the player winning each, until `stage` is next.
void WinUntil(Stage stage) {
    while (TournamentMatch::Prepare() && TournamentMatch::Current().fixture.stage != stage) {
        TournamentMatch::Play(0);
        TournamentMatch::InningsEnded(Chase(TournamentMatch::Target(), 6, false));
    }
}

TEST(TournamentMatch, AFixtureLeftHalfWayIsPlayedAgainAsItWasAndNothingIsStored) {
    MatchWorld w;
    TournamentStore::Start(Tier::Club, 5, 9);
    ASSERT_TRUE(TournamentMatch::Prepare());
    const Fixture fixture = TournamentMatch::Current().fixture;
    const int runs = TournamentMatch::Current().innings.runs;
    TournamentMatch::Play(0);
    EXPECT_TRUE(MatchHandOff::active);
    EXPECT_TRUE(VariedBowling::On()) << "a tournament match is always bowled varied";
    TournamentMatch::Leave();
    EXPECT_FALSE(MatchHandOff::active);
    EXPECT_FALSE(VariedBowling::On());
    EXPECT_TRUE(TournamentStore::Load()->results.empty());

    ASSERT_TRUE(TournamentMatch::Prepare());
    EXPECT_EQ(TournamentMatch::Current().fixture.index, fixture.index);
    EXPECT_EQ(TournamentMatch::Current().innings.runs, runs);
}

TEST(TournamentMatch, AKnockoutTieIsStoredAndPaidOnlyOnceItsSuperOverSettlesIt) {
    MatchWorld w;
    TournamentStore::Start(Tier::Club, 2, 4);
    WinUntil(Stage::Semi);
    const std::optional<Progress> before = TournamentStore::Load();
    ASSERT_TRUE(before);
    ASSERT_EQ(TournamentMatch::Current().phase, TournamentMatch::Phase::PreMatch)
        << "the player did not reach a semi-final";
    const size_t stored = before->results.size();
    const int coins = Coins::Balance();

    TournamentMatch::Play(0);
    const int level = TournamentMatch::Current().innings.runs;
    TournamentMatch::InningsEnded(Chase(level, before->Quota(), false));
    EXPECT_EQ(TournamentMatch::Current().phase, TournamentMatch::Phase::SuperOver);
    EXPECT_EQ(TournamentStore::Load()->results.size(), stored) << "a tie is not stored before its super over";
    EXPECT_EQ(TournamentMatch::Balls(), kSuperOverBalls);
    EXPECT_EQ(TournamentMatch::Target(), TournamentMatch::Current().superOver.runs + 1);

    // The super over tied too: another one.
    TournamentMatch::Play(0);
    TournamentMatch::InningsEnded(Chase(TournamentMatch::Target() - 1, 6, false));
    EXPECT_EQ(TournamentMatch::Current().phase, TournamentMatch::Phase::SuperOver);
    EXPECT_EQ(TournamentMatch::Current().superOvers, 2);

    TournamentMatch::Play(0);
    TournamentMatch::InningsEnded(Chase(TournamentMatch::Target(), 3, false));
    EXPECT_EQ(TournamentMatch::Current().phase, TournamentMatch::Phase::PostMatch);
    const std::optional<Progress> after = TournamentStore::Load();
    ASSERT_EQ(after->results.size(), stored + 1);
    EXPECT_EQ(after->results.back().winner, kPlayerTeam);
    EXPECT_EQ(after->results.back().superOvers, 2);
    EXPECT_EQ(Coins::Balance(), coins + Rules(Tier::Club).winCoins);
    EXPECT_FALSE(MatchHandOff::active);
}

}  // namespace
