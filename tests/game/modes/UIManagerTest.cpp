/*
 * Plays innings through the in-match screen and checks how a match is decided, when the controls
 * return and what the scoreboard, badges and popups show. A test sets up an innings in its scoring
 * world, bowls balls that end in a chosen way, then reads the totals in Constants, the labels, the
 * stored prefs and the traced events. Constants and the prefs are shared state, so starting values
 * are set before the ball that depends on them. Delays are counted in game time with Until, whose
 * result is negative when the condition never came true within its limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/DirectionManager.h"
#include "game/modes/RunsMeter.h"
#include "game/modes/UIManager.h"
#include "tests/game/modes/ScoringWorld.h"

namespace {

using testing_support::BallEnd;
using testing_support::ScoringWorld;

// One and a half frames at 60 a second, 0.025 s. A delay is only noticed on a frame, so it may be
// seen one frame off but not two.
constexpr double kFrameSlack = 1.5 / 60;

// Labels a ball's end in failure messages. The switch has no default, so a compiler that warns
// about unhandled enumerators points here when an ending is added.
std::string Name(BallEnd end) {
    switch (end) {
        case BallEnd::Gathered:
            return "gathered";
        case BallEnd::Four:
            return "four";
        case BallEnd::Six:
            return "six";
        case BallEnd::Missed:
            return "missed";
    }
    return "";
}

// One way for a match to end: the ball limit, the outcome, and the screen expected that many
// seconds after the last ball.
struct ResultCase {
    const char* mode;
    int balls;
    bool won;
    int screen;
    double delay;
};

// Every ball but the last keeps the match going; the last one decides it. The
// target is reached exactly, on the last ball, or missed by one run.
TEST(MatchStatus, LastBallDecidesEachModeWithItsScreenAfterItsDelay) {
    // A win waits 6 s and a loss 5 s in all three modes. Single wicket shows the same screen for
    // both, so there the outcome is told apart by isWonSingleWicketMatch.
    for (const ResultCase& c : {ResultCase{"Chellenges", 6, true, ScreenId::kChallengeSuccess, 6},
                                ResultCase{"Chellenges", 6, false, ScreenId::kLevelFailed, 5},
                                ResultCase{"FiveOversMatch", 30, true, ScreenId::kFiveOversSuccess, 6},
                                ResultCase{"FiveOversMatch", 30, false, ScreenId::kLevelFailed, 5},
                                ResultCase{"SingleWicket", 6, true, ScreenId::kSingleWicketResult, 6},
                                ResultCase{"SingleWicket", 6, false, ScreenId::kSingleWicketResult, 5}}) {
        SCOPED_TRACE(std::string(c.mode) + (c.won ? " won" : " lost"));
        ScoringWorld s;
        s.Innings(c.mode, c.balls, 20);
        // Starts as the opposite of the expected result, so the check further down passes only if
        // the decision really wrote the flag.
        Constants::isWonSingleWicketMatch = !c.won;
        const std::vector<BallEnd> opening = {BallEnd::Six, BallEnd::Six, BallEnd::Four};
        // Stops one ball short of the limit. The first three balls make 6 + 6 + 4 = 16 and the
        // rest are missed, which leaves 4 to get from the last ball.
        for (int ball = 1; ball < c.balls; ++ball) {
            s.Ball(ball <= 3 ? opening[static_cast<size_t>(ball - 1)] : BallEnd::Missed);
            // The next ball may be bowled only when both controls are back. A match decided too
            // early would keep them off and fail here with the ball's number.
            ASSERT_GT(s.Until([&] { return s.Controls() == std::pair{true, true}; }, 3), 0) << "ball " << ball;
        }
        ASSERT_EQ(Constants::totalRuns, 16);
        EXPECT_TRUE(s.Events("status").empty());

        // A four makes 16 + 4 = 20, exactly the target. A gathered ball with the meter at 3.9
        // counts 3 whole runs, so 19 is one short.
        if (c.won)
            s.Ball(BallEnd::Four);
        else
            s.Ball(BallEnd::Gathered, 3.9f);
        ASSERT_EQ(Constants::ballNumber, c.balls);
        const auto status = s.Events("status");
        ASSERT_EQ(status.size(), 1u);
        EXPECT_EQ(status[0]["status"], c.won ? "won" : "lost");
        EXPECT_TRUE(Constants::matchDecided);
        if (std::string(c.mode) == "SingleWicket") {
            EXPECT_EQ(Constants::isWonSingleWicketMatch, c.won);
        }
        EXPECT_FALSE(s.hud->pauseButton->activeSelf());
        // Wait1 is the delayed call that hands the controls back for another ball, so a decided
        // match must not leave it pending.
        EXPECT_FALSE(s.ui->IsInvoking("Wait1"));
        const auto scenes = s.Events("celebration");
        ASSERT_EQ(scenes.size(), 1u);
        // A win plays celebration scene 1 or 2 and takes the bowler away; a loss plays scene 3 and
        // leaves the bowler standing.
        if (c.won) {
            EXPECT_GE(scenes[0]["scene"], 1);
            EXPECT_LE(scenes[0]["scene"], 2);
            // The winning ball's runs show first; YOU WON waits its turn in the message slot.
            EXPECT_TRUE(s.ui->messages->Holds("YOU WON"));
            EXPECT_FALSE(s.bowler->activeSelf());
        } else {
            EXPECT_EQ(scenes[0]["scene"], 3);
            EXPECT_TRUE(s.bowler->activeSelf());
        }

        // Counted from the deciding ball. The 8 s limit lies beyond the longest delay, so a screen
        // that comes late is reported with its real time.
        const double shownAfter = s.Until([&] { return s.ScreenShown(c.screen); }, 8);
        EXPECT_NEAR(shownAfter, c.delay, kFrameSlack);
        EXPECT_EQ(s.Controls(), (std::pair{false, false}));
        for (int other : {ScreenId::kLevelFailed, ScreenId::kChallengeSuccess, ScreenId::kSingleWicketResult,
                          ScreenId::kFiveOversSuccess}) {
            if (other == c.screen) continue;
            EXPECT_FALSE(s.ScreenShown(other)) << other;
        }
    }
}

// The target reached with a boundary: the controls stay off for good, whatever a
// cut scene ending or a stray ball still calls.
TEST(MatchStatus, TargetReachedMidInningsStaysDecided) {
    // Something that may still be called after the decision, run against a fresh world each time
    // so that one stray cannot hide the effect of another.
    struct Stray {
        const char* name;
        std::function<void(ScoringWorld&)> call;
    };
    const std::vector<Stray> strays = {
        {"gathered", [](ScoringWorld& s) { s.Ball(BallEnd::Gathered, 2.5f); }},
        {"four", [](ScoringWorld& s) { s.Ball(BallEnd::Four); }},
        {"missed on the last ball",
         [](ScoringWorld& s) {
             // Bowling adds one to the number, so this miss arrives as ball 6, the one that would
             // end a six-ball innings.
             Constants::ballNumber = 5;
             s.Ball(BallEnd::Missed);
         }},
        {"status check on the last ball",
         [](ScoringWorld& s) {
             // Here nothing is bowled, so the number is set straight to the limit before the
             // status check is called by hand.
             Constants::ballNumber = 6;
             s.ui->CheckMatchStatus(false);
         }},
        {"boundary cut scene ends", [](ScoringWorld& s) { s.ui->Wait1(); }},
    };
    for (const Stray& stray : strays) {
        SCOPED_TRACE(stray.name);
        ScoringWorld s;
        // The target of 10 is reached by 6 + 4 on the second ball, with four balls still unused.
        s.Innings("SingleWicket", 6, 10);
        s.Ball(BallEnd::Six);
        // A boundary holds the controls for 2.3 s, so after 2.5 s the next ball can be played
        // normally.
        s.Seconds(2.5);
        s.Ball(BallEnd::Four);
        ASSERT_EQ(s.Events("status").size(), 1u);
        EXPECT_FALSE(s.ui->IsInvoking("Wait1")) << "a decisive boundary brings no next ball";
        // Index 2 is the cell for the third ball, the first one a stray ball could write to. Its
        // text is kept to show that it stays as it was.
        const std::string cell3 = s.hud->ballScoreForSingleWicket[2]->text;
        s.Seconds(1);

        stray.call(s);
        s.Seconds(3);
        EXPECT_EQ(Constants::totalRuns, 10);
        EXPECT_TRUE(Constants::isWonSingleWicketMatch);
        EXPECT_EQ(s.hud->singleWicketTotalRuns->text, "10/0");
        EXPECT_EQ(s.hud->ballScoreForSingleWicket[2]->text, cell3);
        EXPECT_EQ(s.Events("status").size(), 1u);
        // A second scheduled screen would mean that the stray call decided the match again.
        EXPECT_EQ(s.Events("screen_scheduled").size(), 1u);
        EXPECT_EQ(s.Controls(), (std::pair{false, false}));
        EXPECT_FALSE(s.ui->IsInvoking("Wait1"));
        // 1 + 3 + 2.1 = 6.1 s have now been run since the winning four, just past the 6 s a win
        // waits. The stray call must not have pushed the screen back.
        s.Seconds(2.1);
        EXPECT_TRUE(s.ScreenShown(ScreenId::kSingleWicketResult));
    }
}

// Balls bowled after the limit are neither scored nor used to decide the match, even though the
// target of 50 is far from reached.
TEST(MatchStatus, BallsBeyondTheLimitChangeNothing) {
    ScoringWorld s;
    s.Innings("Chellenges", 6, 50);
    s.hud->HudUIChellenges();
    // Puts the innings at its limit without a scored sixth ball, so the balls below are numbers 7,
    // 8 and 9 and no result has been given.
    Constants::ballNumber = 6;
    for (BallEnd end : {BallEnd::Gathered, BallEnd::Four, BallEnd::Missed}) {
        SCOPED_TRACE(Name(end));
        s.Ball(end, 2);
        EXPECT_FALSE(s.ui->IsInvoking("Wait1"));
        EXPECT_FALSE(s.ui->IsInvoking("Wait"));
        EXPECT_FALSE(Constants::matchDecided);
    }
    // Longer than both result delays, 5 s and 6 s, so a wrongly scheduled screen would have had
    // time to appear.
    s.Seconds(7);
    EXPECT_TRUE(s.Events("status").empty());
    EXPECT_TRUE(s.Events("screen_scheduled").empty());
    EXPECT_TRUE(s.hud->pauseButton->activeSelf());
    EXPECT_EQ(s.Controls(), (std::pair{false, false}));
    for (const auto& cell : s.hud->ballScore) EXPECT_EQ(cell->text, "");
}

// How long the controls stay away after one kind of ball in one mode, in seconds from the end of
// the ball.
struct NextBallCase {
    const char* mode;
    BallEnd end;
    double delay;  // < 0: the controls do not come back
};

// Boundaries hold the controls for 2.3 s and other balls for 0.8 s, except a miss in BeatYourBest,
// which gives them back after 0.1 s. In Practice they do not return by this route.
TEST(MatchStatus, ControlsComeBackForTheNextBallAfterTheirDelay) {
    const std::vector<NextBallCase> cases = {
        {"Chellenges", BallEnd::Gathered, 0.8},   {"Chellenges", BallEnd::Four, 2.3},
        {"Chellenges", BallEnd::Missed, 0.8},     {"FiveOversMatch", BallEnd::Six, 2.3},
        {"SingleWicket", BallEnd::Gathered, 0.8}, {"BeatYourBest", BallEnd::Gathered, 0.8},
        {"BeatYourBest", BallEnd::Six, 2.3},      {"BeatYourBest", BallEnd::Missed, 0.1},
        {"Practice", BallEnd::Four, -1},
    };
    for (const NextBallCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + Name(c.end));
        ScoringWorld s;
        s.Innings(c.mode, 6, 100);
        // The measured ball is the second of the innings. One second after a miss is longer than
        // either delay for a miss, so the controls are back before it is bowled.
        s.Ball(BallEnd::Missed);
        s.Seconds(1);
        s.Bowl();
        s.End(c.end, 1.5f);
        const bool imageShown = s.ui->scoreIndication->activeSelf();
        EXPECT_EQ(imageShown, c.end != BallEnd::Missed);
        // The 4 s limit outlasts the longest delay of 2.3 s. For Practice it has to run out, which
        // gives the negative result checked next.
        const double back = s.Until([&] { return s.Controls() == std::pair{true, true}; }, 4);
        if (c.delay < 0)
            EXPECT_LT(back, 0);
        else
            EXPECT_NEAR(back, c.delay, kFrameSlack);
        EXPECT_TRUE(s.Events("status").empty());
    }
}

// While a cut scene plays, the usual 2.3 s timer must not return the controls; that is left to the
// Wait1 call made when the scene ends.
TEST(MatchStatus, ABoundaryCutSceneKeepsTheControlsUntilItEnds) {
    ScoringWorld s;
    s.Innings("Chellenges", 6, 100);
    s.Bowl();
    Constants::isCutScenePlaying = true;
    s.End(BallEnd::Six);
    // Well past the 2.3 s a boundary normally takes, so a timer that ignored the cut scene would
    // show up here.
    s.Seconds(4);
    EXPECT_EQ(s.Controls(), (std::pair{false, false}));
    Constants::isCutScenePlaying = false;
    s.ui->Wait1();
    EXPECT_EQ(s.Controls(), (std::pair{true, true}));
}

TEST(MatchStatus, BeatYourBestOnlyEverGoesOnToTheNextBall) {
    ScoringWorld s;
    // Both limits are set to be passed: the first six already beats the target of 4, and the third
    // ball uses up the innings. Neither may end it, and 6 + 1 + 0 gives the 7 runs below.
    s.Innings("BeatYourBest", 3, 4);
    for (BallEnd end : {BallEnd::Six, BallEnd::Gathered, BallEnd::Missed}) {
        s.Ball(end, 1);
        EXPECT_GT(s.Until([&] { return s.Controls() == std::pair{true, true}; }, 3), 0) << Name(end);
    }
    EXPECT_EQ(Constants::totalRuns, 7);
    EXPECT_EQ(s.hud->beatYourBestTotalRuns->text, "7/0");
    EXPECT_TRUE(s.Events("status").empty());
    EXPECT_TRUE(s.Events("screen_scheduled").empty());
    EXPECT_FALSE(Constants::matchDecided);
}

// Both waits after a decision run on game time, so a time scale of 0 holds them and they carry on
// from the same point afterwards.
TEST(MatchStatus, ResultScreenAndTheStopAfterItWaitForAFrozenGame) {
    ScoringWorld s;
    // Stage 3 is the one at which the bowler is stopped after a decision, as the next test shows;
    // without it the animator checks would not hold.
    s.prefs.SetInt(PrefKeys::TutorialManager, 3);
    s.Innings("Chellenges", 6, 4);
    s.Ball(BallEnd::Four);
    s.Seconds(2);
    s.world.clock().SetTimeScale(0);
    // Ten seconds of frames at 60 a second, more than the whole 6 s delay, so a timer on real time
    // would have fired.
    s.Frames(600);
    EXPECT_FALSE(s.ScreenShown(ScreenId::kChallengeSuccess));
    EXPECT_TRUE(s.bowlerAnimator->enabled()) << "the bowler stops 3 s of game time after the decision";
    s.world.clock().SetTimeScale(1);
    s.Seconds(1.1);
    EXPECT_FALSE(s.bowlerAnimator->enabled());
    EXPECT_FALSE(s.ScreenShown(ScreenId::kChallengeSuccess));
    // 2 s before the freeze and 1.1 s after it make 3.1 s of game time, so 2.9 s are left of the
    // winner's 6 s.
    EXPECT_NEAR(s.Until([&] { return s.ScreenShown(ScreenId::kChallengeSuccess); }, 4), 2.9, kFrameSlack);
}

// A one-ball innings is lost on a miss, then looked at on either side of the 3 s mark, at 2.9 s
// and 3.1 s. At stage 3 the animator goes off in between; at stage 5 it stays on.
TEST(MatchStatus, BowlerStopsAfterADecisionOnlyOnceTheTutorialHasHandedOver) {
    for (int stage : {3, 5}) {
        SCOPED_TRACE(stage);
        ScoringWorld s;
        s.prefs.SetInt(PrefKeys::TutorialManager, stage);
        s.Innings("FiveOversMatch", 1, 30);
        s.Ball(BallEnd::Missed);
        s.Seconds(2.9);
        EXPECT_TRUE(s.bowlerAnimator->enabled());
        s.Seconds(0.2);
        EXPECT_EQ(s.bowlerAnimator->enabled(), stage != 3);
    }
}

// A gathered ball with no completed run shows the image of the last gathered ball
// that had runs (the one-run image before any); boundaries show their own without
// changing that.
TEST(RunsImage, NoRunShowsTheLastGatheredBallsImage) {
    struct Step {
        BallEnd end;
        float meter;
        const char* glyph;  // nullptr: the popup does not open
    };
    ScoringWorld s;
    s.Innings("FiveOversMatch", 30, 200);
    // The third ball, at 0.6, completes no run and repeats the 3 from the ball before. The fifth
    // shows 3 again and not 6, because the six in between did not replace the remembered image.
    const std::vector<Step> steps = {
        {BallEnd::Gathered, 0, "1"},   {BallEnd::Gathered, 3.7f, "3"}, {BallEnd::Gathered, 0.6f, "3"},
        {BallEnd::Six, 0, "6"},        {BallEnd::Gathered, 0, "3"},    {BallEnd::Four, 0, "4"},
        {BallEnd::Missed, 0, nullptr}, {BallEnd::Gathered, 1, "1"},    {BallEnd::Gathered, 2.999f, "2"},
    };
    std::string lastGlyph;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // Closed by hand so that finding it open afterwards proves this ball opened it.
        s.ui->scoreIndication->SetActive(false);
        s.Ball(steps[i].end, steps[i].meter);
        EXPECT_EQ(s.ui->scoreIndication->activeSelf(), steps[i].glyph != nullptr);
        // A miss has no glyph of its own, so the sprite is expected to stay as the previous ball
        // left it, although the popup is closed.
        if (steps[i].glyph) lastGlyph = steps[i].glyph;
        EXPECT_EQ(s.ui->scoreIndicationImage->sprite.glyph, lastGlyph);
        s.Seconds(2.5);
    }
    // The runs are the whole parts of the meter plus the boundaries, 16 in all. Nine balls are one
    // over and three balls, shown as 1.3.
    EXPECT_EQ(Constants::totalRuns, 3 + 6 + 4 + 1 + 2);
    EXPECT_EQ(s.hud->fiveOversTotalRuns->text, "16/0");
    EXPECT_EQ(s.hud->ballsCountFiveOvers->text, "OVERS: 1.3");
}

TEST(RunsMeter, FirstRunTakesLongestAndTheMeterStopsAtItsMost) {
    struct Point {
        float seconds;
        int runs;
    };
    // Times just before and after a run completes: the first at about 1.7 s, the second about 1.4
    // s later. The fourth is there by 5.91 s, and a full minute still gives no more than 4.
    for (const Point& p : {Point{0, 0}, Point{1.69f, 0}, Point{1.71f, 1}, Point{3.09f, 1}, Point{3.11f, 2},
                           Point{5.91f, 4}, Point{60, 4}})
        EXPECT_EQ(static_cast<int>(RunsMeter::ValueAfter(p.seconds)), p.runs) << p.seconds;

    // On the in-match screen: the meter shown with a struck ball counts from zero each time.
    ScoringWorld s;
    s.Innings("Chellenges", 6, 100);
    s.Bowl();
    s.ui->RunsSlider(true);
    s.Seconds(3.2);
    s.ui->GetScoreForThisShot();
    EXPECT_EQ(Constants::totalRuns, 2);
    EXPECT_EQ(s.hud->ballScore[0]->text, "2");
    s.ui->RunsSlider(false);
    s.Seconds(1);
    s.Bowl();
    s.ui->RunsSlider(true);
    // One second is short of the first run, so this ball scores 0. Had the meter gone on from 3.2
    // s, it would have added two more runs and the total would be 4.
    s.Seconds(1);
    s.ui->GetScoreForThisShot();
    EXPECT_EQ(Constants::totalRuns, 2);
    EXPECT_EQ(s.hud->ballScore[1]->text, "0");
}

// "HighScoreOnce" 0: the install's first record earns no badge, the next record of
// the innings does, and the innings shows it no more after that.
TEST(HighScoreBadge, FirstRecordEverIsSilentTheNextShowsTheBadgeOnce) {
    ScoringWorld s;
    s.prefs.SetInt(PrefKeys::HighScoreOnce, 0);
    // The best to beat is 5, so the first four stays below it and the second, making 8, passes it.
    s.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 5);
    // The popup is switched on, yet none may open here: the checks at the end show that records at
    // stages 0 and 1 do not lead to one.
    Constants::isChangeModePopup = true;
    s.Innings("BeatYourBest", 1000090, 10000000);
    struct Step {
        BallEnd end;
        float meter;
        int highScoreOnce;
        bool badge;
    };
    const std::vector<Step> steps = {
        {BallEnd::Four, 0, 0, false},     // 4: not a record
        {BallEnd::Four, 0, 1, false},     // 8: first record
        {BallEnd::Gathered, 1, 1, true},  // 9: next record
        {BallEnd::Six, 0, 1, false},      // 15: already shown this innings
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        s.Ball(steps[i].end, steps[i].meter);
        EXPECT_EQ(s.prefs.GetInt(PrefKeys::HighScoreOnce, -1), steps[i].highScoreOnce);
        // The badge takes its turn after the ball's runs popup.
        EXPECT_EQ(s.ui->messages->Holds("NEW HIGH SCORE!"), steps[i].badge);
        EXPECT_EQ(s.Until([&] { return s.ui->newHighScoreIndication->activeSelf(); }, 4) > 0, steps[i].badge);
        // Lets the badge go away again. Otherwise the last step would find the badge of the third
        // one still up and take it for a new one.
        s.Seconds(5);
    }
    // The stored best follows each record, including the silent one at 8 and the one at 15 that
    // showed no badge.
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::HighScoreBeatYourBest, -1), 15);
    EXPECT_FALSE(s.ScreenShown(ScreenId::kChallengesPopup));
    EXPECT_FALSE(s.ScreenShown(ScreenId::kMultiplayerPopup));
    EXPECT_EQ(s.world.clock().timeScale(), 1);
}

// With HighScoreOnce at 2, a record shows the badge and, if the switch is on, opens one of two
// popups 4 s later and freezes the game. With it off the clock keeps running.
TEST(HighScoreBadge, StageTwoRecordOpensAChangeModePopupWhenSwitchedOn) {
    for (bool popup : {true, false}) {
        SCOPED_TRACE(popup);
        ScoringWorld s;
        s.prefs.SetInt(PrefKeys::HighScoreOnce, 2);
        s.prefs.SetInt(PrefKeys::HighScoreBeatYourBest, 3);
        Constants::isChangeModePopup = popup;
        s.Innings("BeatYourBest", 1000090, 10000000);
        s.Ball(BallEnd::Four);
        EXPECT_TRUE(s.ui->messages->Holds("NEW HIGH SCORE!"));
        EXPECT_FALSE(Constants::highScoreIndicationOnce);
        // Either popup counts, since which one opens is left to chance.
        const double opened = s.Until(
            [&] { return s.ScreenShown(ScreenId::kChallengesPopup) || s.ScreenShown(ScreenId::kMultiplayerPopup); }, 6);
        if (popup) {
            EXPECT_NEAR(opened, 4, kFrameSlack);
            EXPECT_EQ(s.world.clock().timeScale(), 0);
        } else {
            EXPECT_LT(opened, 0);
            EXPECT_EQ(s.world.clock().timeScale(), 1);
        }
    }
}

TEST(HighScoreBadge, ChangeModePopupIsEitherOfTheTwo) {
    ScoringWorld s;
    // A fixed seed makes the draws the same on each run, so the lower bounds of 60 out of 200
    // cannot fail now and then.
    engine::Random::Seed(11);
    int challenges = 0, multiplayer = 0;
    for (int i = 0; i < 200; ++i) {
        s.ui->waitForPopup();
        challenges += s.ScreenShown(ScreenId::kChallengesPopup);
        multiplayer += s.ScreenShown(ScreenId::kMultiplayerPopup);
        // Unequal means exactly one is up: neither both nor none is allowed.
        ASSERT_NE(s.ScreenShown(ScreenId::kChallengesPopup), s.ScreenShown(ScreenId::kMultiplayerPopup));
        // Both are hidden so that the next round counts only the popup it opens itself.
        s.screens->HidePanel(ScreenId::kChallengesPopup);
        s.screens->HidePanel(ScreenId::kMultiplayerPopup);
    }
    EXPECT_GT(challenges, 60);
    EXPECT_GT(multiplayer, 60);
}

// The band in these cases follows the sum of the two absolute deflections, raised to the next step
// of 0.2 and held at 1. For 0.3 and -0.3 the sum is 0.6, which gives 0.8; a sum right on a step
// belongs to the band above.
TEST(ShotBand, DeflectionIsQuantisedAndTheLowBandsSetTheForces) {
    struct Case {
        float x, y;
        float band;
        int upForce, forwardForce;  // -1: left as they were
    };
    ScoringWorld s;
    DirectionManager& dm = *s.direction;
    for (const Case& c :
         {Case{0, 0, 0.2f, 20, 300}, Case{0.1f, -0.099f, 0.2f, 20, 300}, Case{0.2f, 0, 0.4f, 60, 350},
          Case{-0.1f, 0.1f, 0.4f, 60, 350}, Case{0, -0.399f, 0.4f, 60, 350}, Case{0.4f, 0, 0.6f, -1, -1},
          Case{0.3f, -0.3f, 0.8f, -1, -1}, Case{0, 0.8f, 1, -1, -1}, Case{1, 1, 1, -1, -1}, Case{-1, -1, 1, -1, -1}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // 7 and 9 are values no band sets, so finding them afterwards shows the forces were left
        // alone, as they are from band 0.6 upwards.
        dm.upForce = 7;
        dm.forwardForce = 9;
        s.ui->SetShotNumber(c.x, c.y);
        EXPECT_FLOAT_EQ(Constants::shortNumber, c.band);
        EXPECT_EQ(dm.upForce, c.upForce < 0 ? 7 : c.upForce);
        EXPECT_EQ(dm.forwardForce, c.forwardForce < 0 ? 9 : c.forwardForce);
    }
}

// A ball that stalls before it is scored is bowled again under its own number, so
// the last ball of the innings still ends it.
TEST(BowlerReset, StalledLastBallIsBowledAgainAndStillEndsTheInnings) {
    ScoringWorld s;
    s.Innings("Chellenges", 6, 30);
    for (int ball = 1; ball <= 5; ++ball) {
        s.Ball(BallEnd::Missed);
        s.Seconds(1);
    }
    // Between balls nothing is taken back: ball 5 was scored.
    s.ui->ClickedBowlerResetButton();
    EXPECT_EQ(Constants::ballNumber, 5);

    s.Bowl();
    ASSERT_EQ(Constants::ballNumber, 6);
    // Read after the ball is bowled and before the reset, so the checks below measure just what
    // the reset changes.
    const int overAdCount = Constants::ballCountForOverAd;
    const int bowlingStarts = s.prefs.GetInt(PrefKeys::EasyBall, 0);
    s.ui->ClickedBowlerResetButton();
    EXPECT_EQ(Constants::ballNumber, 5);
    EXPECT_EQ(Constants::ballCountForOverAd, overAdCount - 1);
    EXPECT_EQ(s.Controls(), (std::pair{true, true}));
    EXPECT_EQ(s.prefs.GetInt(PrefKeys::EasyBall, 0), bowlingStarts + 1) << "the bowler runs in again";
    // The ball is looked for only after a frame has run, not straight after the reset.
    s.Frames(1);
    EXPECT_FALSE(s.game->ballCloneToDestroy) << "the stalled ball is gone";
    // Pressed again before the new ball is out: still the same ball.
    s.ui->ClickedBowlerResetButton();
    EXPECT_EQ(Constants::ballNumber, 5);

    // The number goes from 5 back to 6, so the replacement is again the last ball. Had the second
    // press taken off one more, this would be ball 5 and the miss would not end the innings.
    s.Bowl();
    EXPECT_EQ(Constants::ballNumber, 6);
    s.End(BallEnd::Missed);
    const auto status = s.Events("status");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0]["status"], "lost");
    EXPECT_NEAR(s.Until([&] { return s.ScreenShown(ScreenId::kLevelFailed); }, 6), 5, kFrameSlack);
}

// The innings is over in two ways: the target of 6 reached with a six, or a wicket down while the
// ball is still in play. In both the button must leave the number, the controls and the bowler as
// they are.
TEST(BowlerReset, DoesNothingOnceTheInningsIsOver) {
    for (bool wicket : {false, true}) {
        SCOPED_TRACE(wicket ? "wicket" : "decided");
        ScoringWorld s;
        s.Innings("Chellenges", 6, 6);
        if (wicket) {
            s.Bowl();
            // Set directly, so the ball is bowled but not scored and only this flag can hold the
            // reset back.
            s.game->wicketDown = true;
        } else {
            s.Ball(BallEnd::Six);
        }
        const int ball = Constants::ballNumber;
        const int bowlingStarts = s.prefs.GetInt(PrefKeys::EasyBall, 0);
        s.ui->ClickedBowlerResetButton();
        EXPECT_EQ(Constants::ballNumber, ball);
        EXPECT_EQ(s.Controls(), (std::pair{false, false}));
        EXPECT_EQ(s.prefs.GetInt(PrefKeys::EasyBall, 0), bowlingStarts);
        EXPECT_TRUE(s.Events("bowler_reset").empty());
    }
}

TEST(CoinLabels, EveryLabelShowsTheStoredBalance) {
    ScoringWorld s;
    engine::Text& extra = s.Object("Store Coins").AddComponent<engine::Text>();
    // Adds a second label, so the loops below can tell a refresh of the whole list from a refresh
    // of one label.
    s.ui->allCashText.push_back(extra);
    s.prefs.SetInt(PrefKeys::TotalCash, 4321);
    s.ui->ResetAllCashTexts();
    ASSERT_GE(s.ui->allCashText.size(), 2u);
    for (const auto& label : s.ui->allCashText) EXPECT_EQ(label->text, "4321");
    s.prefs.SetInt(PrefKeys::TotalCash, 80);
    // Switching the component off and on must reread the balance by itself; ResetAllCashTexts is
    // not called again.
    s.ui->SetEnabled(false);
    s.ui->SetEnabled(true);
    for (const auto& label : s.ui->allCashText) EXPECT_EQ(label->text, "80");
}

}  // namespace
