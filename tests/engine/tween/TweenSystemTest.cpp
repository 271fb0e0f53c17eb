/*
 * Drives the tween system through movement, loops, pausing, killing, callbacks, rotation and UI
 * properties. Tweens are started through chained calls on a shared service and change nothing
 * until time is stepped. Most tests step the service directly with chosen times, so values halfway
 * can be worked out exactly, while those about pausing and destroyed objects run whole frames
 * through the world. Checks on activeCount and on the handles show that finished tweens are really
 * dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Tweening : public testing::Test, public testing_support::TestWorld {
protected:
    TweenSystem& tweens() { return world.Service<TweenSystem>(); }
    // Steps the tweens alone, in exact tenths of a second.
    void Tenths(int n, bool unscaledToo = true) {
        // The first argument is scaled time and the second unscaled. Passing false holds the
        // unscaled tweens still.
        for (int i = 0; i < n; ++i) tweens().Step(0.1f, unscaledToo ? 0.1f : 0);
    }
};

TEST_F(Tweening, MoveReachesTheTargetAndCompletesExactlyOnce) {
    GameObject& ball = Object("Ball");
    int completes = 0, updates = 0;
    TweenHandle h = tweens()
                        .Move(ball, Vec3(10, 0, 0), 1.0f)
                        .SetEase(Ease::Linear)
                        .SetDelay(0.5f)
                        .OnUpdate([&] { ++updates; })
                        .OnComplete([&] { ++completes; });
    ball.transform().SetPosition(Vec3(2, 0, 0));  // the start is read when the tween begins
    // These five tenths only use up the delay, so the ball stays where it was put.
    Tenths(5);
    EXPECT_EQ(ball.transform().position(), Vec3(2, 0, 0));
    Tenths(5);
    // Half of the one-second run from 2 to 10 gives 6. A start read when the tween was created
    // would not give this.
    EXPECT_NEAR(ball.transform().position().x, 6, 1e-4f);
    EXPECT_TRUE(h.IsActive());
    Tenths(10);
    EXPECT_EQ(ball.transform().position(), Vec3(10, 0, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
    // Ten steps of running time. The five in the delay and the five after the end bring no update.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(Tweening, LoopsRestartYoyoIncrementalAndForever) {
    float restart = 0, yoyo = 0, incremental = 0;
    int steps = 0, completes = 0;
    tweens().Value(0, 1, 1, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completes; });
    tweens().Value(0, 1, 1, [&](float v) { yoyo = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    tweens().Value(0, 1, 1, [&](float v) { incremental = v; }).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    TweenHandle forever = tweens().Value(0, 1, 0.5f, [](float) {}).SetLoops(-1).OnStepComplete([&] { ++steps; });

    Tenths(15);
    // At 1.5 s the restarting value is halfway through its second loop, the yoyo is halfway back,
    // and the incremental one has 1 from the first loop plus 0.5.
    EXPECT_NEAR(restart, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
    EXPECT_NEAR(incremental, 1.5f, 1e-4f);
    Tenths(2);
    // At 1.7 s the yoyo is 0.7 into its return, so 1 - 0.7 = 0.3.
    EXPECT_NEAR(yoyo, 0.3f, 1e-4f);  // on its way back
    Tenths(13);
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(yoyo, 0);              // two yoyo loops end where they began
    EXPECT_EQ(incremental, 3);
    EXPECT_EQ(completes, 1);
    // 3.0 s in loops of 0.5 s makes six finished steps. The count of -1 means the tween never
    // completes by itself.
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(forever.IsActive());
    forever.Kill();
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(Tweening, UnscaledTweensRunWhilePausedScaledOnesWait) {
    GameObject& panel = Object("Panel");
    GameObject& ball = Object("Ball");
    tweens().Scale(panel, Vec3(2), 0.5f).SetUnscaled();
    tweens().Scale(ball, Vec3(2), 0.5f);
    world.clock().SetTimeScale(0);
    // Whole frames are run here because the world's clock is what applies the time scale. Tenths
    // would bypass it.
    Frames(60);
    EXPECT_EQ(panel.transform().localScale(), Vec3(2));
    EXPECT_EQ(ball.transform().localScale(), Vec3(1));
    world.clock().SetTimeScale(1);
    Frames(40);
    EXPECT_EQ(ball.transform().localScale(), Vec3(2));
}

TEST_F(Tweening, KillStopsWithOrWithoutCompleting) {
    GameObject& a = Object("A");
    GameObject& b = Object("B");
    int completes = 0;
    TweenHandle ha = tweens().MoveLocal(a, Vec3(0, 10, 0), 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    TweenHandle hb = tweens().MoveLocal(b, Vec3(0, 10, 0), 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Tenths(4);
    ha.Kill();
    // Passing true jumps to the end value and calls OnComplete, while the plain Kill above leaves
    // the object where it is and stays silent.
    hb.Kill(true);
    hb.Kill(true);  // a dead handle does nothing
    Tenths(10);
    // Stopped after 0.4 of the way to 10, and the ten later steps don't move it.
    EXPECT_NEAR(a.transform().localPosition().y, 4, 1e-4f);
    EXPECT_EQ(b.transform().localPosition().y, 10);
    EXPECT_EQ(completes, 1);

    // Everything on one object, and only that object.
    tweens().Scale(a, Vec3(3), 1);
    tweens().RotateLocal(a, Vec3(0, 0, 90), 1);
    tweens().Scale(b, Vec3(3), 1);
    EXPECT_TRUE(tweens().IsTweening(a));
    EXPECT_EQ(tweens().Kill(a), 2);
    EXPECT_FALSE(tweens().IsTweening(a));
    EXPECT_TRUE(tweens().IsTweening(b));
    // Only the tween on b is left, so the count is 1, and true takes it straight to its end value.
    EXPECT_EQ(tweens().KillAll(true), 1);
    EXPECT_EQ(b.transform().localScale(), Vec3(3));
}

TEST_F(Tweening, TargetDestroyedMidTweenIsSafeAndSilent) {
    GameObject& coin = Object("Coin");
    Image& image = coin.AddComponent<Image>();
    int completes = 0;
    tweens().Move(coin, Vec3(100, 0, 0), 1).OnComplete([&] { ++completes; });
    tweens().Fade(image, 0, 1).OnComplete([&] { ++completes; });
    // Passing the coin ties the delayed call to it. Without an owner the call would have no reason
    // to stop when the coin is destroyed.
    tweens().DelayedCall(0.5f, [&] { ++completes; }, &coin);
    Frames(10);
    world.Destroy(coin);
    Frames(120);
    EXPECT_EQ(completes, 0);
    // The tweens on the object, on its component and the delayed call must all be removed, not
    // just left idle.
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(Tweening, CallbacksMayStartAndKillTweens) {
    GameObject& a = Object("A");
    int chained = 0;
    TweenHandle second;
    tweens().Scale(a, Vec3(2), 0.2f).OnComplete([&] {
        // Starts a tween while the system is in the middle of a step, so the system must cope with
        // its list growing and shrinking inside a callback.
        second = tweens().Scale(a, Vec3(1), 0.2f).OnComplete([&] { ++chained; });
        tweens().Kill(a);  // kills the new one too
    });
    Tenths(10);
    EXPECT_EQ(chained, 0);
    EXPECT_FALSE(second.IsActive());
    // The second tween was killed before its first step, so the scale stays at the end value of
    // the first.
    EXPECT_EQ(a.transform().localScale(), Vec3(2));
}

TEST_F(Tweening, WheelSpinTurnsBeyond360AndFastTakesTheShortWay) {
    GameObject& wheel = Object("Wheel");
    // The target is 1125 degrees, three turns and 45. Read back as an angle it is 45, so the end
    // alone cannot show that the wheel turned.
    tweens().Rotate(wheel, Vec3(0, 0, 3 * 360 + 45), 5, RotateMode::FastBeyond360).SetEase(Ease::OutCirc);
    float maxStep = 0, last = 0;
    for (int i = 0; i < 50; ++i) {
        tweens().Step(0.1f, 0.1f);
        const float z = wheel.transform().eulerAngles().z;
        // Adding 360 before the remainder keeps a step across zero positive: from 350 to 10 is
        // -340 + 360 = 20.
        float d = std::fmod(z - last + 360.0f, 360.0f);
        maxStep = std::max(maxStep, d);
        last = z;
    }
    EXPECT_NEAR(wheel.transform().eulerAngles().z, 45, 1e-2f);
    // OutCirc at 0.02 is about 0.199, so the first tenth covers some 224 degrees. A short turn to
    // 45 could never step this far.
    EXPECT_GT(maxStep, 90);  // it really spun, fastest at the start

    GameObject& dial = Object("Dial");
    dial.transform().SetEulerAngles(Vec3(0, 0, 350));
    tweens().Rotate(dial, Vec3(0, 0, 10), 1).SetEase(Ease::Linear);
    Tenths(5);
    const float mid = dial.transform().eulerAngles().z;
    // The short way from 350 to 10 is 20 degrees through zero, so halfway is zero itself, and
    // rounding may land on either side. The long way would pass 180 here.
    EXPECT_TRUE(mid < 0.01f || mid > 359.99f) << mid;

    // Endless incremental turning keeps adding the same turn.
    GameObject& spinner = Object("Spinner");
    tweens().RotateLocal(spinner, Vec3(0, 0, 90), 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Tenths(25);
    // Two and a half turns of 90 degrees make 225.
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 225, 1e-2f);
}

TEST_F(Tweening, PunchRotationSwingsBothWaysAndSettlesOnTheStart) {
    GameObject& icon = Object("Icon");
    icon.transform().SetLocalEulerAngles(Vec3(0, 0, 20));
    GameObject& stiff = Object("Stiff");
    tweens().PunchRotation(icon, Vec3(0, 0, 30), 1, 10, 1);
    // Differs from the icon only in the last argument, the elasticity, and in starting from 0
    // instead of 20.
    tweens().PunchRotation(stiff, Vec3(0, 0, 30), 1, 10, 0);
    float lo = 1e9f, hi = -1e9f, stiffLo = 1e9f;
    auto signedZ = [](const GameObject& o) {
        float z = o.transform().localEulerAngles().z;
        // Angles above 180 are read as negative, so a swing to 350 counts as -10 and the minimum
        // can show it.
        return z > 180 ? z - 360 : z;
    };
    for (int i = 0; i < 100; ++i) {
        // Small steps, so that the peaks on both sides are sampled. A hundred of them cover the
        // one-second punch.
        tweens().Step(0.01f, 0.01f);
        lo = std::min(lo, signedZ(icon));
        hi = std::max(hi, signedZ(icon));
        stiffLo = std::min(stiffLo, signedZ(stiff));
    }
    EXPECT_GT(hi, 40);     // towards the punch
    EXPECT_LT(lo, 0);      // and past the start the other way
    EXPECT_GE(stiffLo, -1e-3f);  // no elasticity: never past the start
    EXPECT_NEAR(signedZ(icon), 20, 1e-3f);
    EXPECT_NEAR(signedZ(stiff), 0, 1e-3f);
}

TEST_F(Tweening, DefaultEaseAppliesToTweensThatSetNone) {
    float v = 0;
    // Set before the tween is created. Halfway along InQuad is 0.5² = 0.25, where a linear curve
    // would give 0.5.
    tweens().defaultEase = Ease::InQuad;
    tweens().Value(0, 1, 1, [&](float x) { v = x; });
    Tenths(5);
    EXPECT_NEAR(v, 0.25f, 1e-4f);
}

TEST(TweeningUi, InterfaceObjectsMoveAsScreenPointsAndFade) {
    testing_support::UiFixture ui;
    TweenSystem& tweens = ui.world.Service<TweenSystem>();
    UiRect& panel = ui.Rect("Panel", nullptr, Vec2(0), Vec2(100, 100));
    tweens.Move(panel.gameObject(), Vec3(1280 + 640, 360, 0), 1).SetEase(Ease::Linear);
    tweens.Step(1, 1);
    // The target is a screen point, and the panel's anchor is at x 640, so 1920 - 640 = 1280 as an
    // anchored position.
    EXPECT_NEAR(panel.anchoredPosition().x, 1280, 1e-3f);

    tweens.MoveAnchored(panel, Vec2(0, -100), 1).SetEase(Ease::Linear);
    tweens.Step(0.5f, 0.5f);
    // Halfway from 1280 to 0 and from 0 to -100. This tween takes anchored coordinates, so there
    // is no offset to subtract.
    EXPECT_NEAR(panel.anchoredPosition().x, 640, 1e-3f);
    EXPECT_NEAR(panel.anchoredPosition().y, -50, 1e-3f);

    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    Image& image = panel.gameObject().AddComponent<Image>();
    tweens.Fade(group, 0, 1).SetEase(Ease::Linear);
    tweens.ColorTo(image, Color(1, 0, 0, 1), 1).SetEase(Ease::Linear);
    tweens.Step(0.5f, 0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    // The image starts white and goes to red, so green is halfway from 1 to 0.
    EXPECT_NEAR(image.color.g, 0.5f, 1e-4f);
}

}  // namespace
