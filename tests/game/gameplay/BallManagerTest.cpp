/*
 * Drives the trigger and collision handlers of a bowled ball by hand and checks what follows:
 * outcome events, commentary, sounds, per-ball flags and the timed move to the next delivery. A
 * test bowls through the batting controller, may mark the ball as struck, then calls a handler
 * with one of the scene's zones. Results come back through the fixture's event lists, the audio
 * log and the static match state in Constants. Order matters, because a ground touch before the
 * strike and one after it give different results for the same boundary.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/BowlingManager.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace {

// The batting controller plus the surfaces and zones a ball reports, and the sound channels.
struct BallScene : testing_support::GameplayFixture {
    // These members are set up in declaration order before the constructor body runs, so Zone and
    // Object may use only the fixture base here, not the sound or bowling objects made later.
    engine::BoxCollider& pitch = Zone("Pitch");
    engine::BoxCollider& missedZone = Zone("MissedBallCollider");
    engine::BoxCollider& boundary = Zone("Boundary");
    engine::GameObject& ground = Object("Ground");
    engine::GameObject& cheerLeader = Object("Cheer Leader");
    BowlingManager* bowling = nullptr;

    // Wires sound, the cheerleader object and the bowling manager into the batting controller
    // before the first frame runs, so they are in place when that frame starts the components.
    BallScene() {
        prefs.SetInt(PrefKeys::SoundManager, 1);
        auto& sound = Object("Sound Manager").AddComponent<SoundManager>();
        sound.playSound = Object("effects").AddComponent<engine::AudioSource>();
        sound.playSoundForCommentry = Object("reactions").AddComponent<engine::AudioSource>();
        SoundManager::FillDefaultClips(sound);
        ground.SetTag("Ground");
        cheerLeader.SetActive(false);
        game->cheerLeader = cheerLeader;
        bowling = &Object("Bowling Manager").AddComponent<BowlingManager>();
        game->_bowlingManager = *bowling;
        // Large limits keep an innings from ending by accident: 100 balls at six runs each make
        // 600, far below 10000. Tests that need the last ball or a near target lower them
        // afterwards.
        Constants::totalBalls = 100;
        Constants::totalTarget = 10000;
        Frames(1);
        // Set after the frame rather than before it, so a test counts deliveries from 0 whatever
        // the first frame did to the stored value.
        prefs.SetInt(PrefKeys::EasyBall, 0);
    }

    engine::BoxCollider& Zone(const char* tag) {
        engine::GameObject& o = Object(std::string(tag) + " Zone");
        o.SetTag(tag);
        o.transform().SetPosition({0, -50, 0});  // out of the way: the tests report by hand
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetTrigger(true);
        return c;
    }

    // The reference belongs to the controller's current ball and is good only until the next-ball
    // reset destroys it, so tests that let time run on must bowl again.
    BallManager& Bowl() {
        game->BallBowling();
        return *game->ballCloneToDestroy->GetComponent<BallManager>();
    }
    // Stands in for a bat hit by setting only the state a shot leaves: ballClone is let go while
    // ballCloneToDestroy still holds the ball.
    void Strike() {
        game->ballClone.reset();
        Constants::isBallPlayed = true;
    }
    void TouchGround(BallManager& ball) {
        engine::Collision c;
        c.gameObject = ground;
        ball.OnCollisionEnter(c);
    }
    // Counts over the whole audio log of this world, so the result adds up across balls and is not
    // per delivery.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& e : world.Service<engine::AudioSystem>().events())
            if (e.clip == clip && e.kind == engine::AudioEvent::Kind::Play) ++n;
        return n;
    }
    std::vector<std::string> Outcomes() {
        std::vector<std::string> out;
        for (const auto& e : Events("outcome")) out.push_back(e["kind"]);
        return out;
    }
};

// The second entry must be ignored: one sound is played, and oncePitch reads false once the report
// has been used up.
TEST(BallOutcome, PitchIsReportedOncePerBall) {
    BallScene t;
    BallManager& ball = t.Bowl();
    ball.OnTriggerEnter(t.pitch);
    ball.OnTriggerEnter(t.pitch);
    EXPECT_EQ(t.Played("ball_pitch"), 1);
    EXPECT_FALSE(ball.oncePitch);
}

TEST(BallOutcome, MissedBallIsReportedOnceAndBringsTheNextDelivery) {
    BallScene t;
    BallManager& ball = t.Bowl();
    Constants::isFindDistance = true;
    const int easyBefore = Constants::GetPref(PrefKeys::EasyBall);
    ball.OnTriggerEnter(t.missedZone);
    ball.OnTriggerEnter(t.missedZone);
    EXPECT_EQ(t.Outcomes(), (std::vector<std::string>{"missed"}));
    EXPECT_EQ(t.CommentaryIds(), (std::vector<std::string>{"missed_ball1"}));
    EXPECT_EQ(GameManager::missed, 2);
    EXPECT_FALSE(Constants::isFindDistance);
    EXPECT_TRUE(ball.isMissed);
    EXPECT_FALSE(ball.enabled());
    t.Seconds(1.9);
    EXPECT_TRUE(t.game->ballCloneToDestroy);
    t.Seconds(0.2);
    // The two waits bracket the delay: the ball is still there after 1.9 s and gone by 2.1 s.
    EXPECT_FALSE(t.game->ballCloneToDestroy);                           // the next-ball reset took it
    EXPECT_EQ(Constants::GetPref(PrefKeys::EasyBall), easyBefore + 1);  // and the bowler runs in again
}

TEST(BallOutcome, MissedLastBallBowlsNoMore) {
    BallScene t;
    Constants::totalBalls = 1;
    BallManager& ball = t.Bowl();
    const int easyBefore = Constants::GetPref(PrefKeys::EasyBall);
    ball.OnTriggerEnter(t.missedZone);
    // Three seconds is well past the 2.1 s by which a ball that is not the last is cleared, so the
    // ball still being there shows no reset is coming.
    t.Seconds(3);
    EXPECT_TRUE(t.game->ballCloneToDestroy);
    EXPECT_EQ(Constants::GetPref(PrefKeys::EasyBall), easyBefore);
}

TEST(BallOutcome, BoundaryIsFourOnlyWhenTheStruckBallTouchedTheGround) {
    struct Case {
        bool groundBeforeShot, groundAfterShot;
        const char* kind;
    };
    const Case cases[] = {{false, false, "six"}, {false, true, "four"}, {true, false, "six"}, {true, true, "four"}};
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the outcome list to a single entry and the ground flag
        // from carrying over.
        BallScene t;
        BallManager& ball = t.Bowl();
        if (c.groundBeforeShot) t.TouchGround(ball);
        t.Strike();
        if (c.groundAfterShot) t.TouchGround(ball);
        ball.OnTriggerExit(t.boundary);
        EXPECT_EQ(t.Outcomes(), (std::vector<std::string>{c.kind}))
            << "ground before " << c.groundBeforeShot << ", after " << c.groundAfterShot;
        EXPECT_EQ(t.Events("outcome")[0]["runs"], std::string(c.kind) == "four" ? 4 : 6);
        EXPECT_EQ(ball.gameObject().tag(), "Untagged");
        EXPECT_FALSE(Constants::isBallPlayed);  // the per-ball flags are reset at once
    }
}

TEST(BallOutcome, CheerleadersCelebrateEverySecondBoundaryWhileTheTargetIsOutOfReach) {
    BallScene t;
    Constants::isCheerLeader = true;
    std::vector<bool> celebrated;
    for (int i = 0; i < 4; ++i) {
        BallManager& ball = t.Bowl();
        t.Strike();
        ball.OnTriggerExit(t.boundary);
        // Read before time moves on, because the cut scene flag and the cheerleader are both off
        // again 4.2 s later.
        celebrated.push_back(Constants::isCutScenePlaying && t.cheerLeader.activeSelf());
        t.Seconds(4.2);  // the celebration ends, the next ball is set up
        EXPECT_FALSE(Constants::isCutScenePlaying);
        EXPECT_FALSE(t.cheerLeader.activeSelf());
    }
    EXPECT_EQ(celebrated, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(t.Played("cheerleader"), 2);
    EXPECT_EQ(t.Played("crowd_clapping"), 2);

    // Within six runs of the target the second boundary is an ordinary one.
    Constants::totalBoundaries = 1;
    // 26 less 20 leaves six, so one hit could reach the target. The count of one makes this the
    // second boundary, which would otherwise be celebrated.
    Constants::totalRuns = 20;
    Constants::totalTarget = 26;
    BallManager& ball = t.Bowl();
    t.Strike();
    ball.OnTriggerExit(t.boundary);
    EXPECT_FALSE(Constants::isCutScenePlaying);
}

TEST(BallOutcome, RatePromptAfterTheBoundaryBeforeTheRemoteCountOncePerInstall) {
    BallScene t;
    Constants::stepToBoundaryAd = 3;
    for (int i = 0; i < 4; ++i) {
        BallManager& ball = t.Bowl();
        t.Strike();
        ball.OnTriggerExit(t.boundary);
        t.Seconds(0.4);
        // Nothing may show after the first boundary. From the second on, an earlier prompt may
        // already be in the list, so only the first pass is strict.
        EXPECT_TRUE(t.Events("rate_prompt").empty() || i >= 1);
        t.Seconds(2.4);
    }
    ASSERT_EQ(t.Events("rate_prompt").size(), 1u);
    EXPECT_EQ(Constants::GetPref(PrefKeys::RateOnce), 1);
    // Shown 0.5 s after the second boundary.
    const auto outcomes = t.Events("outcome");
    // Index 1 is the second boundary, one before the remote count of 3. The margin of 0.03 s
    // leaves room for the prompt falling on a frame step.
    EXPECT_NEAR(t.Events("rate_prompt")[0]["t"].get<double>() - outcomes[1]["t"].get<double>(), 0.5, 0.03);
}

TEST(BallOutcome, FielderBrushSpeaksOncePerBall) {
    BallScene t;
    BallManager& ball = t.Bowl();
    engine::GameObject& fielder = t.Object("Fielder");
    fielder.SetTag("fielder");
    engine::Collision c;
    c.gameObject = fielder;
    ball.OnCollisionEnter(c);
    ball.OnCollisionEnter(c);
    EXPECT_EQ(t.CommentaryIds(), (std::vector<std::string>{"fake_fielding"}));
}

}  // namespace
