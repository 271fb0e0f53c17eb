// The tournament's course: the groups' fixtures, the semi-finals drawn from the tables, the
// final, the computer sides' innings and a knockout tie settled by a super over.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/tournament/Tournament.h"

namespace {

using namespace tournament;

// A tournament with no results yet. The tier and the kit keep their defaults, and the team's name
// follows from the player's.
Progress NewProgress(uint32_t seed, int overs = 5) {
    Progress p;
    p.seed = seed;
    p.overs = overs;
    p.playerName = "ASHA";
    p.playerTeam = PlayerTeamName(p.playerName);
    return p;
}

// A group match `home` won by `margin` runs (all of both innings faced).
MatchResult Won(int fixture, int home, int away, int winner, int margin) {
    // The loser always makes 40, so only the margin moves the run rate. With a margin of 10 it is
    // 50 against 40 over five overs, or 2 an over for the winner and minus 2 for the loser.
    const int loserRuns = 40;
    const SideScore h{home, winner == home ? loserRuns + margin : loserRuns, 30, false};
    const SideScore a{away, winner == away ? loserRuns + margin : loserRuns, 30, false};
    return MatchResult{.fixture = fixture, .quota = 30, .first = h, .second = a, .winner = winner};
}

TEST(TournamentFixtures, EachSidePlaysTheOthersOfItsGroupOnce) {
    // For each side, the opponents met so far. Every fixture is entered under both its sides, so a
    // return match with home and away swapped also counts as a repeat.
    std::vector<std::set<int>> met(kTeams);
    for (int f = 0; f < kGroupFixtures; ++f) {
        const std::optional<Fixture> fixture = FixtureAt(f, {});
        ASSERT_TRUE(fixture) << f;
        EXPECT_EQ(GroupOf(fixture->home), fixture->group);
        EXPECT_EQ(GroupOf(fixture->away), fixture->group);
        EXPECT_TRUE(met[fixture->home].insert(fixture->away).second) << "played twice, fixture " << f;
        met[fixture->away].insert(fixture->home);
    }
    // With repeats ruled out above and both sides always of one group, three opponents in a group
    // of four means all the others.
    for (int team = 0; team < kTeams; ++team) EXPECT_EQ(met[team].size(), 3u) << team;
    EXPECT_FALSE(FixtureAt(kGroupFixtures, {})) << "the semi-finals wait for the groups";
}

// In each group match the side listed higher wins by the same margin, so the places come from
// points alone: 6, 4, 2 and 0 at two a win. The tables then stand in the order the case lists.
TEST(TournamentFixtures, TheSemiFinalsPairEachGroupsFirstWithTheOthersSecond) {
    struct Case {
        const char* name;
        // Each group's sides by place, best first, which the results below bring about.
        std::array<int, 4> a, b;
    };
    const std::vector<Case> cases = {
        {"as numbered", {0, 1, 2, 3}, {4, 5, 6, 7}},
        {"turned round", {3, 2, 1, 0}, {6, 4, 7, 5}},
    };
    for (const Case& c : cases) {
        std::vector<MatchResult> results;
        for (int f = 0; f < kGroupFixtures; ++f) {
            const Fixture fixture = *FixtureAt(f, results);
            const auto& order = fixture.group == 0 ? c.a : c.b;
            // A side's index in the wanted order, 0 for the top. In the order 3, 2, 1, 0 side 3
            // has place 0 and beats everyone.
            const auto place = [&](int team) { return std::find(order.begin(), order.end(), team) - order.begin(); };
            const int winner = place(fixture.home) < place(fixture.away) ? fixture.home : fixture.away;
            results.push_back(Won(f, fixture.home, fixture.away, winner, 10));
        }
        // For the second case the tables read 3, 2, 1, 0 and 6, 4, 7, 5, so the semi-finals are 3
        // against 4 and 6 against 2.
        const Fixture one = *FixtureAt(kGroupFixtures, results);
        const Fixture two = *FixtureAt(kGroupFixtures + 1, results);
        EXPECT_EQ(one.stage, Stage::Semi);
        EXPECT_EQ(std::pair(one.home, one.away), std::pair(c.a[0], c.b[1])) << c.name;
        EXPECT_EQ(std::pair(two.home, two.away), std::pair(c.b[0], c.a[1])) << c.name;
        EXPECT_FALSE(FixtureAt(kGroupFixtures + 2, results)) << "the final waits for the semi-finals";
        // One semi-final goes to its away side and the other to its home side, so a final that
        // simply took the home sides would fail.
        results.push_back(Won(kGroupFixtures, one.home, one.away, one.away, 3));
        results.push_back(Won(kGroupFixtures + 1, two.home, two.away, two.home, 3));
        const Fixture final = *FixtureAt(kGroupFixtures + 2, results);
        EXPECT_EQ(final.stage, Stage::Final);
        EXPECT_EQ(std::pair(final.home, final.away), std::pair(one.away, two.home)) << c.name;
        // A final between two sides of one group changes nothing in its table.
        const auto before = GroupTable(0, results);
        // Both sides are of group 0. Were this counted in the table, each would have played 4, and
        // the second, level on 6 points with a better rate, would move to the top.
        results.push_back(Won(kGroupFixtures + 2, c.a[0], c.a[1], c.a[1], 30));
        const auto after = GroupTable(0, results);
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].team, before[i].team) << c.name;
            EXPECT_EQ(after[i].played, before[i].played) << c.name;
        }
    }
}

// Plays 200 seeded innings and checks each card against itself: the batters' lines add up to the
// totals, and the innings stopped for one of its three permitted reasons.
TEST(TournamentInnings, AnInningsEndsAtItsQuotaItsWicketsOrItsTargetAndAddsUp) {
    const Progress progress = NewProgress(7);
    const std::vector<Team> teams = progress.Teams();
    for (uint64_t seed = 0; seed < 200; ++seed) {
        // Odd seeds chase 40 and even ones have no target, while every third seed allows only 2
        // wickets. Any six seeds in a row therefore cover all four combinations.
        const std::optional<int> target = seed % 2 ? std::optional<int>(40) : std::nullopt;
        const int wickets = seed % 3 ? InningsCard::kAllOutWickets : 2;
        const InningsCard card = Simulate({.batting = &teams[1],
                                           .bowlingStrength = 0.9f,
                                           .quota = 60,
                                           .target = target,
                                           .wicketsAllowed = wickets,
                                           .seed = seed});
        // The batters' lines account for every run and ball of the innings, and each true `out`
        // adds one to the wickets.
        int runs = 0, balls = 0, outs = 0;
        for (const BatterLine& b : card.batters) {
            runs += b.runs;
            balls += b.balls;
            outs += b.out;
        }
        EXPECT_EQ(runs, card.runs) << seed;
        EXPECT_EQ(balls, card.balls) << seed;
        EXPECT_EQ(outs, card.wickets) << seed;
        EXPECT_LE(card.balls, 60);
        // All out means that the wickets allowed are gone, so with 2 allowed an innings is all out
        // at 2 down.
        EXPECT_EQ(card.allOut, card.wickets == wickets) << seed;
        const bool chased = target && card.runs >= *target;
        EXPECT_TRUE(card.balls == 60 || card.allOut || chased) << "ended early, seed " << seed;
        // Balls are rounded up to overs, as a part over has its own entry: 60 balls give 10 and 13
        // balls give 3.
        EXPECT_EQ(card.overs.size(), static_cast<size_t>((card.balls + 5) / 6)) << seed;
    }
    // The same fixture always brings the same innings.
    EXPECT_EQ(OpponentInnings(progress, *FixtureAt(0, {})).runs, OpponentInnings(progress, *FixtureAt(0, {})).runs);
}

TEST(TournamentKnockout, ATieInAKnockoutGoesToASuperOverAndAGroupTieStands) {
    const Progress progress = NewProgress(3);
    const InningsCard innings{.runs = 50, .wickets = 3, .balls = 30, .quota = 30};
    const PlayerChase level{50, 30, false};
    const Fixture group = *FixtureAt(0, {});
    // Built by hand to avoid playing the groups first. It sets the player's side against side 5,
    // and its group is -1 because a knockout belongs to none.
    const Fixture semi{12, Stage::Semi, -1, 0, 5};

    const MatchResult groupTie = PlayerResult(progress, group, innings, level);
    EXPECT_EQ(groupTie.winner, -1);
    EXPECT_FALSE(NeedsSuperOver(groupTie, group));

    MatchResult semiTie = PlayerResult(progress, semi, innings, level);
    ASSERT_TRUE(NeedsSuperOver(semiTie, semi));
    const InningsCard over = OpponentSuperOver(progress, semi, 1);
    EXPECT_LE(over.balls, kSuperOverBalls);
    EXPECT_LE(over.wickets, kSuperOverWickets);
    // The last argument is the number of super overs played, which the result keeps. Settling the
    // same result again below replaces the winner, so one tie serves for both outcomes.
    SettleSuperOver(semiTie, over, {over.runs + 1, 4, false}, 1);
    EXPECT_EQ(semiTie.winner, kPlayerTeam);
    EXPECT_EQ(semiTie.superOvers, 1);
    SettleSuperOver(semiTie, over, {over.runs - 1, 6, false}, 1);
    EXPECT_EQ(semiTie.winner, 5);

    // The computer sides' knockouts always end with a winner, through super overs when tied.
    int ties = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const MatchResult r = SimulateFixture(NewProgress(seed, 2), semi);
        EXPECT_GE(r.winner, 0) << seed;
        // A super over leaves the runs of the match itself level, so equal runs and a count above
        // zero must go together, in both directions.
        EXPECT_EQ(r.first.runs == r.second.runs, r.superOvers > 0) << seed;
        ties += r.superOvers > 0;
    }
    EXPECT_GT(ties, 0) << "no tie came up to check";
}

TEST(TournamentProgress, ASavedTournamentReadsBackAsItWasAndADamagedOneNotAtAll) {
    // Ten overs, the National tier and a result with two super overs stand apart from the plain
    // values, so a field lost on the way would show.
    Progress p = NewProgress(11, 10);
    p.tier = Tier::National;
    p.results.push_back(Won(0, 0, 1, 1, 5));
    p.results.back().superOvers = 2;
    p.results.push_back(Won(1, 2, 3, 2, 1));
    const std::optional<Progress> back = FromJson(ToJson(p));
    ASSERT_TRUE(back);
    // Comparing the two texts compares every saved field, including those not named below.
    EXPECT_EQ(ToJson(*back), ToJson(p));
    EXPECT_EQ(back->tier, Tier::National);
    EXPECT_EQ(back->overs, 10);
    // The bad texts are a cut-off object, an array, a length of 7 overs, and a first result that
    // names fixture 3. Each must give an empty optional and not an exception.
    for (const std::string& bad :
         {std::string("{"), std::string("[]"), ToJson(NewProgress(1, 7)),
          std::string(R"({"tier":"club","overs":5,"seed":1,"team":"A","name":"A","kit":0,"results":[{"fixture":3}]})")})
        EXPECT_FALSE(FromJson(bad)) << bad;
}

}  // namespace
