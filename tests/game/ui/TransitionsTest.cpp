// The interface transitions on a real canvas: the self-driven ones with their own
// easing, the wrappers over the tweening library, on game time and on real time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/ui/transitions/Easing.h"
#include "game/ui/transitions/TransitionJelly.h"
#include "game/ui/transitions/TransitionMoveCUSTOM.h"
#include "game/ui/transitions/TransitionScale.h"
#include "game/ui/transitions/TweenPosition.h"
#include "game/ui/transitions/TweenScaling.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A canvas holding a popup, which holds the card that the transitions move. The popup starts
// inactive, so a test can set up a transition completely and then start it by activating the
// popup.
struct Screen : testing_support::TestWorld {
    Screen() {
        canvas = &engine::UiFactory::CreateCanvas(world, "Canvas").gameObject();
        screen = &engine::UiFactory::CreateRect(*canvas, "Popup", Vec2(0), Vec2(1280, 720)).gameObject();
        card = &engine::UiFactory::CreateRect(*screen, "Card", Vec2(0), Vec2(400, 200)).gameObject();
        screen->SetActive(false);
    }
    // The time scale is global and outlives the world, so a test that froze it would otherwise
    // leave the next one frozen.
    ~Screen() { engine::Time::SetTimeScale(1); }
    Vec3 Scale() const { return card->transform().localScale(); }
    Vec2 Anchored() const { return card->GetComponent<engine::UiRect>()->anchoredPosition(); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* screen = nullptr;
    engine::GameObject* card = nullptr;
};

// The values run from 0 to 10 over 2 s and are read at 0.5, 1 and 2 s. At a quarter of the time,
// ease-in gives 10 x 0.25² = 0.625 and ease-out 10 x (1 - 0.75²) = 4.375. Types meant for the
// tweening library give 0 throughout, even at the end.
TEST(Easing, OnlyLinearAndTheTwoQuadsAreCurves) {
    struct Case {
        EaseType type;
        float quarter, half, end;
    };
    const Case cases[] = {{EaseType::Linear, 2.5f, 5, 10},
                          {EaseType::EaseInQuad, 0.625f, 2.5f, 10},
                          {EaseType::EaseOutQuad, 4.375f, 7.5f, 10},
                          {EaseType::OutBack, 0, 0, 0},
                          {EaseType::InOutFlash, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Easing::changeValue(0.f, 10.f, 0.5f, 2, c.type), c.quarter);
        EXPECT_FLOAT_EQ(Easing::changeValue(0.f, 10.f, 1, 2, c.type), c.half);
        EXPECT_FLOAT_EQ(Easing::changeValue(0.f, 10.f, 2, 2, c.type), c.end);
    }
    // The second argument is the end value and not the change: halfway from 1 to 3 is 2, where a
    // change of 3 would give 2.5.
    EXPECT_EQ(Easing::changeValue(Vec3(1, 2, 3), Vec3(3, 6, 9), 1, 2, EaseType::Linear), Vec3(2, 4, 6));
    // A library type maps to the library's ease, while a quad has none and yields nullopt, so
    // callers must handle the empty result.
    EXPECT_EQ(Easing::LibraryEase(EaseType::InOutFlash), engine::Ease::InOutFlash);
    EXPECT_EQ(Easing::LibraryEase(EaseType::EaseOutQuad), std::nullopt);
}

// Each transition on a popup that opens over a frozen match: on game time it stands at
// its start value; on real time it reaches its end value all the same.
struct FrozenCase {
    const char* name;
    // Puts the transition on the card, opening over 0.5 s from `start` to `end`.
    std::function<void(Screen&, bool unscaled)> attach;
    // Scale and anchored position both come back as a Vec3, so one loop can check every case. Only
    // x and y are compared.
    std::function<Vec3(const Screen&)> read;
    Vec3 start, end;
};

// Each transition runs twice, on game time and on real time, with a fresh Screen each time so that
// no state carries over. The popup opens with the time scale at 0, and the value is read at the
// opening, after a frozen second and after a thawed one.
TEST(Transitions, OnGameTimeTheyWaitOutAFrozenMatchAndOnRealTimeTheyRun) {
    const auto scale = [](const Screen& s) { return s.Scale(); };
    const auto anchored = [](const Screen& s) { return Vec3(s.Anchored(), 0); };
    const FrozenCase cases[] = {
        {"TransitionScale",
         [](Screen& s, bool unscaled) {
             auto& t = s.card->AddComponent<TransitionScale>();
             t.from = Vec3(0.5f);
             t.to = Vec3(1);
             t.duration = 0.5f;
             t.easing = EaseType::EaseOutQuad;
             t.oneTime = false;
             t.unscaledTime = unscaled;
             s.card->transform().SetLocalScale(Vec3(0.5f));  // as its last closing left it
         },
         scale, Vec3(0.5f), Vec3(1)},
        {"TransitionJelly",
         [](Screen& s, bool unscaled) {
             auto& t = s.card->AddComponent<TransitionJelly>();
             t.from = Vec3(0.2f);
             t.to = Vec3(1.5f);
             t.duration = 0.5f;
             t.oneTime = false;
             t.unscaledTime = unscaled;
             s.card->transform().SetLocalScale(Vec3(0.2f));
         },
         scale, Vec3(0.2f), Vec3(1.5f)},
        {"TransitionMoveCUSTOM",
         [](Screen& s, bool unscaled) {
             auto& t = s.card->AddComponent<TransitionMoveCUSTOM>();
             t.from = Vec2(0, -300);
             t.to = Vec2(0, 40);
             t.duration = 0.5f;
             t.easing = EaseType::EaseInQuad;
             t.oneTime = false;
             t.unscaledTime = unscaled;
             s.card->GetComponent<engine::UiRect>()->SetAnchoredPosition(Vec2(0, -300));
         },
         anchored, Vec3(0, -300, 0), Vec3(0, 40, 0)},
        {"TweenScaling",
         [](Screen& s, bool unscaled) {
             auto& t = s.card->AddComponent<TweenScaling>();
             t._fromSize = Vec3(0);
             t._toSize = Vec3(1);
             // The half second of the run goes into speed here, so it acts as a duration: a larger
             // value means a slower transition.
             t.speed = 0.5f;
             t.unscaledTime = unscaled;
             s.card->transform().SetLocalScale(Vec3(0));
         },
         scale, Vec3(0), Vec3(1)},
        {"TweenPosition",
         [](Screen& s, bool unscaled) {
             auto& t = s.card->AddComponent<TweenPosition>();
             t.speed = 0.5f;
             // No start or end is set here, as the component works them out from the slide type.
             // The expected start of -200 matches the card's height of 200, and the end is the
             // card's own place at 0.
             t.transitionInType = TweenPosition::TransitionIn::SlideFromBottom;
             t.unscaledTime = unscaled;
         },
         anchored, Vec3(0, -200, 0), Vec3(0)},
    };
    for (const FrozenCase& c : cases) {
        for (bool unscaled : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (unscaled ? " on real time" : " on game time"));
            Screen s;
            c.attach(s, unscaled);
            s.Frames(1);
            // Frozen before the popup is activated, so a game-time transition gets no moving frame
            // before its first reading.
            engine::Time::SetTimeScale(0);
            s.screen->SetActive(true);
            s.Frames(1, 0);  // the frame it opens: nothing has run yet
            const Vec3 first = c.read(s);
            EXPECT_NEAR(first.x, c.start.x, 1e-3f);
            EXPECT_NEAR(first.y, c.start.y, 1e-3f);
            // A second of real time is twice the run's length, so a real-time transition has
            // finished while a game-time one has not left its start.
            s.Seconds(1);
            const Vec3 last = c.read(s);
            const Vec3 expected = unscaled ? c.end : c.start;
            EXPECT_NEAR(last.x, expected.x, 1e-3f);
            EXPECT_NEAR(last.y, expected.y, 1e-3f);
            // Thawed, the game-time ones catch up.
            engine::Time::SetTimeScale(1);
            // A game-time transition now makes its whole run. A real-time one has already ended
            // and must hold its end value, not start over.
            s.Seconds(1);
            const Vec3 thawed = c.read(s);
            EXPECT_NEAR(thawed.x, c.end.x, 1e-3f);
            EXPECT_NEAR(thawed.y, c.end.y, 1e-3f);
        }
    }
}

// Easing::changeValue gives zero for a library type, so the card has scale 0 for the whole run,
// neither the start of 0.5 nor anything in between. Only the end of the run writes the target of
// 1.2.
TEST(Transitions, AScaleWithAnEaseOfTheLibraryShowsNothingUntilItSnapsToItsEnd) {
    Screen s;
    auto& t = s.card->AddComponent<TransitionScale>();
    t.from = Vec3(0.5f);
    t.to = Vec3(1.2f);
    t.duration = 0.4f;
    t.easing = EaseType::OutBack;
    t.oneTime = false;
    s.screen->SetActive(true);
    for (int i = 0; i < 10; ++i) {
        s.Frames(2);  // about one physics step a frame pair
        // The zero scale holds only during the run; before it begins or after it ends the card has
        // another scale, hence the check of isRunning_.
        if (t.isRunning_) EXPECT_EQ(s.Scale(), Vec3(0)) << "frame " << i;
    }
    s.Seconds(0.5);
    EXPECT_EQ(s.Scale(), Vec3(1.2f));
}

TEST(Transitions, AOnceTransitionKeptAfterItsRunPlaysForwardAndBackAgain) {
    Screen s;
    s.screen->SetActive(true);
    auto& t = s.card->AddComponent<TransitionJelly>();
    t.from = Vec3(1);
    t.to = Vec3(2);
    t.duration = 0.3f;
    // Without this the component could start by itself, and the end counted below might not belong
    // to the playForward call.
    t.runOnStart = false;
    t.oneTime = false;
    int ends = 0;
    t.playForward();
    // The listener is added after the run has been started and must still hear its end.
    t.completeAction.AddListener([&] { ++ends; });
    s.Seconds(0.5);
    EXPECT_EQ(s.Scale(), Vec3(2));
    EXPECT_EQ(ends, 1);
    // A run that ended drops its listeners.
    t.playReverse();
    // A reverse run starts with its clock at the full duration and counts down, so t_ is 0.3 and
    // dir_ is -1 before any frame has passed.
    EXPECT_FLOAT_EQ(t.t_, 0.3f);
    EXPECT_EQ(t.dir_, -1);
    // Six frames are only part of the 0.3 s run, so the scale must lie strictly between the two
    // ends.
    s.Frames(6);
    EXPECT_GT(s.Scale().x, 1.0f);
    EXPECT_LT(s.Scale().x, 2.0f);
    s.Seconds(0.5);
    EXPECT_EQ(s.Scale(), Vec3(1));
    // Still 1 after the second end, because the listener went with the first run. Code that wants
    // to hear every run has to add its listener again each time.
    EXPECT_EQ(ends, 1);
    EXPECT_NE(s.card->GetComponent<TransitionJelly>(), nullptr);
}

// The test leaves oneTime at its default, which is what makes the component remove itself. A
// ping-pong would otherwise turn back at 0.2 s; here the card keeps the end scale of 1 after the
// component has gone.
TEST(Transitions, AOneTimeTransitionRemovesItselfAfterItsFirstEnd) {
    Screen s;
    s.screen->SetActive(true);
    auto& t = s.card->AddComponent<TransitionJelly>();
    t.from = Vec3(0);
    t.to = Vec3(1);
    t.duration = 0.2f;
    t.type = TweenType::PingPong;  // whatever the type
    s.Seconds(0.4);
    EXPECT_EQ(s.card->GetComponent<TransitionJelly>(), nullptr);
    EXPECT_EQ(s.Scale(), Vec3(1));
}

TEST(Transitions, TimingsByIndexFallBackToTheComponentsOwn) {
    Screen s;
    s.screen->SetActive(true);
    auto& t = s.card->AddComponent<TransitionJelly>();
    t.runOnStart = false;
    t.oneTime = false;
    t.duration = 2;
    t.easing = EaseType::EaseOutQuad;
    // The only entry has index 0. Both -1 and the indexes past the end, 1 and 5, must fall back to
    // the component's own 2 s and EaseOutQuad without reading outside the list.
    t.transitionParams = {{0.5f, 0, EaseType::Linear}};
    for (int index : {-1, 0, 1, 5}) {
        t.start(true, index);
        const bool own = index != 0;
        EXPECT_FLOAT_EQ(t.currentParam_.duration, own ? 2.0f : 0.5f) << index;
        EXPECT_EQ(t.currentParam_.easing, own ? EaseType::EaseOutQuad : EaseType::Linear) << index;
    }
}

// With 0.25 s a leg, the ends come at about 0.25 and 0.5 s. The readings at 0.3 and 0.55 s fall
// just after them, so each sees exactly one more end and a flipped direction. The listener
// survives the turns because a turn does not end the run.
TEST(Transitions, APingPongTurnsBackAtEachEndAndSaysSo) {
    Screen s;
    s.screen->SetActive(true);
    auto& t = s.card->AddComponent<TransitionJelly>();
    t.from = Vec3(1);
    t.to = Vec3(2);
    t.duration = 0.25f;
    t.type = TweenType::PingPong;
    t.oneTime = false;
    int ends = 0;
    t.completeAction.AddListener([&] { ++ends; });
    s.Seconds(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(t.dir_, -1);
    s.Seconds(0.25);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(t.dir_, 1);
    EXPECT_TRUE(t.isRunning_);
}

// At 0.4 s the 0.5 s delay is still going; at 0.9 s both the delay and the 0.2 s run, 0.7 s
// together, are over. The time scale stays at 1, so the same timings fit both clocks.
TEST(Transitions, ADelayedTransitionWaitsItsDelayFirst) {
    for (bool unscaled : {false, true}) {
        Screen s;
        auto& t = s.card->AddComponent<TransitionScale>();
        t.from = Vec3(0);
        t.to = Vec3(1);
        t.duration = 0.2f;
        t.delay = 0.5f;
        t.easing = EaseType::EaseOutQuad;
        t.oneTime = false;
        t.unscaledTime = unscaled;
        s.screen->SetActive(true);
        s.Seconds(0.4);
        EXPECT_FALSE(t.isRunning_) << unscaled;
        s.Seconds(0.5);
        EXPECT_EQ(s.Scale(), Vec3(1)) << unscaled;
    }
}

TEST(Transitions, AClosedSlideEndsOffTheCanvasAndHidesItsScreen) {
    struct Case {
        TweenPosition::TransitionOut out;
        // The canvas's anchored position serves as its centre. With a centre at x = 640, the left
        // exit ends at -640 and the right one at 1920, each a full canvas width from the middle;
        // the factor 1 leaves the other axis centred.
        float xTimes, yTimes;  // of the canvas's anchored position
    };
    const Case cases[] = {{TweenPosition::TransitionOut::SlideOutToLeft, -1, 1},
                          {TweenPosition::TransitionOut::SlideOutToRight, 3, 1},
                          {TweenPosition::TransitionOut::SlideOutToTop, 1, 3},
                          {TweenPosition::TransitionOut::SlideOutToBottom, 1, -1}};
    for (const Case& c : cases) {
        Screen s;
        auto& slide = s.card->AddComponent<TweenPosition>();
        slide.transitionOutType = c.out;
        slide.unscaledTime = true;
        s.screen->SetActive(true);
        // Lets the opening slide finish, so that Cancel starts from a card at rest.
        s.Seconds(1);
        // Closing must work over a frozen game too, which it can because the slide runs on real
        // time.
        engine::Time::SetTimeScale(0);
        slide.Cancel();
        s.Seconds(0.1);
        // The popup stays active while the card slides out and is hidden only afterwards; hiding
        // it at once would cut the slide short.
        EXPECT_TRUE(s.screen->activeSelf());
        s.Seconds(1);
        EXPECT_FALSE(s.screen->activeSelf());
        const Vec2 centre = s.canvas->GetComponent<engine::UiRect>()->anchoredPosition();
        // World position, because the card's anchored position is relative to its parent and could
        // not be compared with multiples of the canvas's centre.
        const Vec3 at = s.card->GetComponent<engine::UiRect>()->WorldPosition();
        EXPECT_NEAR(at.x, c.xTimes * centre.x, 0.5f);
        EXPECT_NEAR(at.y, c.yTimes * centre.y, 0.5f);
    }
}

// The default ease sits on the world's shared TweenSystem, so a wrapper's choice outlasts its
// call. Opening sets InOutFlash; the closing quad does not replace it, so InOutFlash stays in
// force.
TEST(Transitions, TheWrappersSetTheLibrarysDefaultEaseButTheQuadsLeaveIt) {
    Screen s;
    auto& scaling = s.card->AddComponent<TweenScaling>();
    auto& tweens = s.world.Service<engine::TweenSystem>();
    scaling.openEasingType = EaseType::InOutFlash;
    scaling.closeEasingType = EaseType::EaseInQuad;
    scaling.SetEaseTypeForOpen();
    EXPECT_EQ(tweens.defaultEase, engine::Ease::InOutFlash);
    scaling.SetEaseTypeForClose();
    EXPECT_EQ(tweens.defaultEase, engine::Ease::InOutFlash);
}

}  // namespace
