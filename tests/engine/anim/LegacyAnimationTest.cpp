/*
 * Plays named clips on a small rig and checks the pose, the playing state and the events that come
 * out. The fixture gives two clips to the component; the tests start one, advance the world, then
 * read the body's lean and the event counts. Those counts add up over a test, so later
 * expectations include earlier hits.
 */
#include <gtest/gtest.h>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestRig.h"

namespace {

using engine::AnimationClip;
using engine::LegacyAnimation;

// A fielder's run (looping, a footstep every pass) and a pick-up that ends.
struct FielderRig : anim_testing::Rig {
    std::shared_ptr<AnimationClip> run = std::make_shared<AnimationClip>("Run", 0.5f, true);
    std::shared_ptr<AnimationClip> pick = std::make_shared<AnimationClip>("Pick", 1.0f);
    LegacyAnimation& animation = root.AddComponent<LegacyAnimation>();

    FielderRig() {
        run->Position("Body", 0, {0, 0, 0}).Position("Body", 0.25f, {0, 0.2f, 0}).Position("Body", 0.5f, {0, 0, 0});
        run->Event(0.25f, "Footstep");
        pick->Euler("Body", 0, {0, 0, 0}).Euler("Body", 1.0f, {60, 0, 0}).Event(0.6f, "Strike");
        // Off, so that nothing plays until a test asks for it; the first test runs one frame to
        // prove this.
        animation.SetPlayAutomatically(false);
        animation.AddClip(run);
        animation.AddClip(pick, "PickUp");
    }
    float lean() const { return body.transform().localEulerAngles().x; }
};

TEST(LegacyAnimation, PlaysClipsByNameOneAtATime) {
    FielderRig rig;
    rig.Frames(1);
    EXPECT_FALSE(rig.animation.isPlaying());
    ASSERT_TRUE(rig.animation.Play("PickUp"));
    EXPECT_TRUE(rig.animation.IsPlaying("PickUp"));
    EXPECT_FALSE(rig.animation.IsPlaying("Pick"));  // stored under the name given
    rig.Seconds(0.5);
    EXPECT_NEAR(rig.lean(), 30.0f, 1.5f);
    rig.Seconds(0.6);
    EXPECT_FALSE(rig.animation.IsPlaying("PickUp"));  // a clip that does not loop ends
    EXPECT_NEAR(rig.lean(), 60.0f, 1e-3f);           // in its last pose
    EXPECT_EQ(rig.events.count["Strike"], 1);

    rig.animation.Play("Run");
    EXPECT_TRUE(rig.animation.IsPlaying("Run"));
    // Footsteps fall at 0.25, 0.75, 1.25 and 1.75 s; the fifth would come at 2.25 s, so 2.1 s
    // gives four.
    rig.Seconds(2.1);
    EXPECT_TRUE(rig.animation.IsPlaying("Run"));
    EXPECT_EQ(rig.events.count["Footstep"], 4);
    rig.animation.Stop();
    EXPECT_FALSE(rig.animation.isPlaying());
    rig.Seconds(1);
    EXPECT_EQ(rig.events.count["Footstep"], 4);
}

TEST(LegacyAnimation, PlayingTheClipThatPlaysGoesOnAndRewindStartsItAgain) {
    FielderRig rig;
    rig.animation.Play("PickUp");
    rig.Seconds(0.5);
    // The clip goes on to 0.7 s, past Strike at 0.6 s. Had this call restarted it, it would stand
    // at 0.2 s and the count would be 0.
    rig.animation.Play("PickUp");
    rig.Seconds(0.2);
    EXPECT_EQ(rig.events.count["Strike"], 1);
    rig.animation.Rewind("PickUp");
    rig.Seconds(0.7);
    EXPECT_EQ(rig.events.count["Strike"], 2);
    // Played again once it has ended, it starts over.
    rig.Seconds(1);
    rig.animation.Play("PickUp");
    // No frame runs after Play, so the call itself has to put the body in the first pose.
    EXPECT_NEAR(rig.lean(), 0.0f, 1e-3f);
}

TEST(LegacyAnimation, UnknownNamesAreRefusedAndTheDefaultClipPlaysAutomatically) {
    FielderRig rig;
    engine::log::LogCapture capture;
    EXPECT_FALSE(rig.animation.Play("Dive"));
    EXPECT_TRUE(capture.Contains("Animation on 'Bowler' has no clip 'Dive'"));

    anim_testing::Rig other;
    auto& automatic = other.root.AddComponent<LegacyAnimation>();
    automatic.AddClip(rig.pick);
    automatic.AddClip(rig.run);
    // "Pick" was added first, so simply taking the first clip would fail this test.
    automatic.SetDefaultClip("Run");
    other.Frames(1);
    EXPECT_TRUE(automatic.IsPlaying("Run"));
}

TEST(LegacyAnimation, ClipSpeedAndFrozenTime) {
    FielderRig rig;
    rig.animation.SetSpeed("PickUp", 2);
    rig.animation.Play("PickUp");
    // 0.25 s at speed 2 is 0.5 s of the clip, half of the 60 degree lean.
    rig.Seconds(0.25);
    EXPECT_NEAR(rig.lean(), 30.0f, 1.5f);
    rig.world.clock().SetTimeScale(0);
    rig.Seconds(2);
    EXPECT_NEAR(rig.lean(), 30.0f, 1.5f);
    EXPECT_TRUE(rig.animation.IsPlaying("PickUp"));
    EXPECT_EQ(rig.events.count["Strike"], 0);
    rig.world.clock().SetTimeScale(1);
    // At double speed this takes the clip from 0.5 to 1.1 s, past Strike at 0.6 and its end at
    // 1.0.
    rig.Seconds(0.3);
    EXPECT_EQ(rig.events.count["Strike"], 1);
    EXPECT_FALSE(rig.animation.isPlaying());
}

TEST(LegacyAnimation, NoEventsWhileDisabled) {
    FielderRig rig;
    rig.animation.Play("Run");
    rig.animation.SetEnabled(false);
    rig.Seconds(2);
    EXPECT_EQ(rig.events.count["Footstep"], 0);
    rig.animation.SetEnabled(true);  // carries on from where it stood
    rig.Seconds(0.26);
    EXPECT_EQ(rig.events.count["Footstep"], 1);
}

}  // namespace
