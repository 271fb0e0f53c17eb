#include <gtest/gtest.h>

#include <string>

#include "game/core/Constants.h"
#include "game/core/MatchMode.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/CricketScore.h"
#include "game/modes/HudManager.h"
#include "game/modes/ModeScoreboard.h"
#include "tests/game/modes/ScoringWorld.h"

namespace {

using testing_support::BallEnd;
using testing_support::ScoringWorld;

TEST(CricketScore, WritesTheChaseAsRunsNeededOffTheBallsLeft) {
    struct Case {
        CricketScore::Chase chase;
        bool withRate;
        const char* text;
    };
    const Case cases[] = {
        {{10, 41, 4, 30, 0}, true, "need 31 off 26 (req. rate 7.15)"},
        {{0, 41, 0, 30, 0}, true, "need 41 off 30 (req. rate 8.20)"},
        {{10, 12, 5, 6, 0}, true, "need 2 off 1 (req. rate 12.00)"},
        {{4, 12, 2, 6, 0}, false, "need 8 off 4"},
        {{12, 12, 3, 6, 0}, false, "target reached"},
        {{15, 12, 6, 6, 0}, true, "target reached"},
        {{10, 12, 6, 6, 0}, false, "2 short"},
        {{10, 41, 5, 30, 1}, true, "out, 31 short"},
    };
    for (const Case& c : cases) EXPECT_EQ(CricketScore::ChaseText(c.chase, c.withRate), c.text);
    EXPECT_EQ(CricketScore::Score(10, 0), "10/0");
    EXPECT_EQ(CricketScore::Score(7, 1), "7/1");
    EXPECT_EQ(CricketScore::Overs(0), "0.0");
    EXPECT_EQ(CricketScore::Overs(10), "1.4");
    EXPECT_EQ(CricketScore::Overs(30), "5.0");
}

// A five-overs chase on the real display: the score as runs for wickets, the overs, and
// what is still needed with its rate; the wicket then shows on the score and the chase.
TEST(CricketScoreboard, AFiveOversChaseShowsWhatIsNeededAndTheWicket) {
    ScoringWorld s;
    s.Innings("FiveOversMatch", 30, 41);
    const ModeScoreboard& board = s.hud->Panel(MatchMode::FiveOversMatch);
    ASSERT_TRUE(board.chase);
    for (BallEnd end : {BallEnd::Six, BallEnd::Four, BallEnd::Missed, BallEnd::Missed}) {
        s.Ball(end);
        s.Seconds(2.5);
    }
    EXPECT_EQ(board.total->text, "10/0");
    EXPECT_EQ(board.oversCounter->text, "OVERS: 0.4");
    EXPECT_EQ(board.chase->text, "need 31 off 26 (req. rate 7.15)");

    s.Bowl();
    s.game->OutWicket();
    EXPECT_EQ(board.total->text, "10/1");
    EXPECT_EQ(board.chase->text, "out, 31 short");

    // The next innings starts with no wicket down.
    Constants::ResetGameplayScene();
    EXPECT_EQ(board.total->text, "0/0");
}

// Off six balls the chase says runs and balls, with no rate.
TEST(CricketScoreboard, AChallengeChaseHasNoRate) {
    ScoringWorld s;
    s.Innings("Chellenges", 6, 12);
    const ModeScoreboard& board = s.hud->Panel(MatchMode::Chellenges);
    s.Ball(BallEnd::Four);
    s.Seconds(2.5);
    s.Ball(BallEnd::Missed);
    EXPECT_EQ(board.total->text, "4/0");
    EXPECT_EQ(board.chase->text, "need 8 off 4");
    EXPECT_EQ(s.hud->Panel(MatchMode::BeatYourBest).chase, nullptr);
}

}  // namespace
