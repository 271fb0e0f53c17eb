// The match view answers from the real batting scene what a player at the crease sees,
// and its verbs work the same controls a player does.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <optional>

#include "app/MatchSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MatchView.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

// A practice innings in the real batting scene, its objective screen still up.
struct Crease : testing_support::TestWorld {
    MatchView view{world};

    Crease() {
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        prefs.SetInt(PrefKeys::SoundManager, 1);
        app::SetUpInnings("", 6, std::nullopt);
        testing_support::BuildMatch(*this);
        Frames(1);
    }
    // Frames until `done` holds, at most `seconds` of them.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // The objective's OK, then frames until the first ball leaves the bowler's hand.
    engine::GameObject* Bowl() {
        if (auto* objective = world.FindObjectOfType<ObjectiveScreenListner>()) objective->OkButtonPressed();
        Until([&] { return view.DeliveredBall() != nullptr; }, 20);
        return view.DeliveredBall();
    }
};

TEST(MatchView, FollowsTheBallFromTheBowlersHandTowardsTheBatsman) {
    Crease c;
    ASSERT_TRUE(c.view.Up());
    EXPECT_EQ(c.view.DeliveredBall(), nullptr);
    EXPECT_EQ(c.view.BallComing(), nullptr);
    EXPECT_FALSE(c.view.BallDistance());
    EXPECT_FALSE(c.view.BallSpeed());
    EXPECT_EQ(c.view.BallsInInnings(), 6);

    engine::GameObject* ball = c.Bowl();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(c.view.BallComing(), ball);
    EXPECT_EQ(c.view.BallNumber(), 1);
    EXPECT_FALSE(c.view.BallPlayed());
    EXPECT_FALSE(c.view.BallDead(ball));
    ASSERT_TRUE(c.view.MeasuringPoint());
    const float first = *c.view.BallDistance();
    EXPECT_FLOAT_EQ(first, glm::distance(ball->transform().position(), *c.view.MeasuringPoint()));
    EXPECT_GT(*c.view.BallSpeed(), 10.0f);
    c.Frames(5);
    EXPECT_LT(*c.view.BallDistance(), first) << "the ball comes nearer the batsman";
}

// Held over and let go so the swing meets the ball near the measuring point: the shot is
// struck, and the ball is in play and no longer to be struck.
TEST(MatchView, ASwingLetGoInTimeStrikesTheBall) {
    Crease c;
    engine::GameObject* ball = c.Bowl();
    ASSERT_NE(ball, nullptr);
    const float lead = c.view.SwingLead() + 1.0f / 60;
    const bool due = c.Until(
        [&] {
            c.view.Aim({0, 1});
            const std::optional<float> d = c.view.BallDistance(), v = c.view.BallSpeed();
            return d && v && *d - *v * lead <= 1.75f;
        },
        5);
    ASSERT_TRUE(due);
    ASSERT_TRUE(c.view.CanBat());
    ASSERT_TRUE(c.view.Swing());
    EXPECT_DOUBLE_EQ(GameManager::instance->swingStartedAt, c.world.clock().time());
    ASSERT_TRUE(c.Until([&] { return c.view.BallPlayed(); }, 1));
    EXPECT_EQ(c.view.BallComing(), nullptr);
    EXPECT_EQ(c.view.DeliveredBall(), ball);
    EXPECT_FALSE(c.view.BallDead(ball));
}

TEST(MatchView, ABallIsDeadOnceTakenAwayOverTheRopeOrPastTheBat) {
    struct Case {
        const char* what;
        std::function<void(engine::World&, engine::GameObject&)> happen;
        bool dead;
    };
    const Case cases[] = {
        {"in flight", [](engine::World&, engine::GameObject&) {}, false},
        {"over the rope", [](engine::World&, engine::GameObject& b) { b.SetTag("Untagged"); }, true},
        {"past the bat",
         [](engine::World&, engine::GameObject& b) { b.GetComponent<BallManager>()->SetEnabled(false); }, true},
        {"taken away", [](engine::World& w, engine::GameObject& b) { w.Destroy(b); }, true},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld t;
        MatchView view(t.world);
        engine::GameObject& ball = t.Object("Ball");
        ball.SetTag("Ball");
        ball.AddComponent<BallManager>();
        c.happen(t.world, ball);
        EXPECT_EQ(view.BallDead(&ball), c.dead) << c.what;
    }
    testing_support::TestWorld t;
    EXPECT_TRUE(MatchView(t.world).BallDead(nullptr));
}

// The card freezes play after its own moment; only then does it hold the match, and
// CONTINUE lets play go on.
TEST(MatchView, TheOverCardHoldsTheMatchOnceItHasFrozenPlay) {
    Crease c;
    ScreenManager* screens = MenuManager::Screens();
    ASSERT_NE(screens, nullptr);
    EXPECT_FALSE(c.view.OverCardHolding());
    screens->ShowPanel(ScreenId::kOverCompletedPopup);
    c.Seconds(0.3);
    EXPECT_FALSE(c.view.OverCardHolding()) << "up, but play goes on";
    c.Seconds(1.5);
    ASSERT_TRUE(c.view.OverCardHolding());
    EXPECT_TRUE(c.view.ContinueAfterOver());
    EXPECT_FALSE(c.view.OverCardHolding());
    EXPECT_EQ(c.world.clock().timeScale(), 1);
}

}  // namespace
