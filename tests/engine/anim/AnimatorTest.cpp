/*
 * Drives an animator through a small state graph by stepping a test world, and checks the state,
 * pose and events that result. Parameters set between frames are acted on when the world next
 * steps, so most tests set one, run some frames and then look. The body's z position shows how far
 * a clip has played, and the rig's event counter shows what fired. Several tests swap in a
 * controller of their own but keep the same character.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestRig.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;

// The bowler's graph: a looping idle, a one-second run-up that releases the ball at
// 0.75 s and walks its body forward 10 m, and a swing state reached by flag and float.
struct BowlerRig : anim_testing::Rig {
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 2.0f, true);
    std::shared_ptr<AnimationClip> runUp = std::make_shared<AnimationClip>("RunUp", 1.0f);
    std::shared_ptr<AnimationClip> swing = std::make_shared<AnimationClip>("Swing", 0.5f);
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    // The base rig is built before these members, so the root already exists when the animator is
    // added to it.
    Animator& animator = root.AddComponent<Animator>();

    // Fills the clips and the graph before handing the controller to the animator. Idle is the
    // first state added and the one the animator starts in.
    BowlerRig() {
        idle->Position("Body", 0, {0, 0, 0}).Position("Body", 2, {0, 0, 0}).Event(1.0f, "Footstep");
        runUp->Position("Body", 0, {0, 0, 0}).Position("Body", 1, {0, 0, 10}).Event(0.75f, "Release");
        swing->Euler("Body/RightArm", 0, {0, 0, 0}).Euler("Body/RightArm", 0.5f, {0, 90, 0}).Event(0.2f, "Strike");
        controller->AddTrigger("FastBowl");
        controller->AddTrigger("Idle");
        controller->AddBool("Batting");
        controller->AddFloat("Blend", 0);
        controller->AddState("Idle", idle);
        controller->AddState("RunUp", runUp);
        controller->AddState("Swing", swing);
        controller->AddTransition("Idle", "RunUp").When("FastBowl");
        // With no parameter condition, this transition depends on time alone: the run-up returns
        // to idle after one full pass.
        controller->AddTransition("RunUp", "Idle").ExitTime(1.0f);
        controller->AddTransition("Idle", "Swing").When("Batting").Greater("Blend", 0.5f);
        // The trigger and the state share the name Idle but are separate things. Setting the
        // trigger leads to the state from wherever the graph is.
        controller->AddAnyStateTransition("Idle").When("Idle");
        animator.SetController(controller);
    }
    // During the run-up this is ten times the clip time in seconds, so 5 means halfway.
    float bodyZ() const { return body.transform().localPosition().z; }
};

TEST(Animator, ATriggerMovesToItsStateAndIsUsedUp) {
    BowlerRig rig;
    rig.Frames(30);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
    rig.animator.SetTrigger("FastBowl");
    EXPECT_TRUE(rig.animator.IsTriggerSet("FastBowl"));
    rig.Frames(1);
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    EXPECT_FALSE(rig.animator.IsTriggerSet("FastBowl"));
    rig.Frames(30);
    // Half a second of a 10 m, one-second run-up is 5 m. The tolerance covers one frame of travel,
    // about 0.17 m.
    EXPECT_NEAR(rig.bodyZ(), 5.0f, 0.2f);

    // A trigger reset before the animator sees it does nothing.
    rig.animator.SetTrigger("Idle");
    // Without the reset, the any-state transition would take the animator back to idle on the next
    // frame.
    rig.animator.ResetTrigger("Idle");
    rig.Frames(1);
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    // A trigger nobody tests in this state waits for one that does.
    rig.animator.SetTrigger("FastBowl");
    // The run-up is already a little over 0.5 s in, and 40 more frames add about 0.67 s, enough to
    // finish it and start the next.
    rig.Frames(40);  // run-up over: back to idle, where FastBowl starts another run-up
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
}

struct ConditionCase {
    bool batting;
    float blend;
    const char* expected;
    friend void PrintTo(const ConditionCase& c, std::ostream* os) {
        *os << "Batting " << c.batting << ", Blend " << c.blend;
    }
};

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

// Swing needs both the flag and a blend above 0.5. The comparison is strict: Batting with exactly
// 0.5 stays in Idle, while 0.8 moves on.
TEST_P(AnimatorConditions, AllConditionsOfATransitionMustHold) {
    const ConditionCase& c = GetParam();
    BowlerRig rig;
    rig.animator.SetBool("Batting", c.batting);
    rig.animator.SetFloat("Blend", c.blend);
    EXPECT_EQ(rig.animator.GetBool("Batting"), c.batting);
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("Blend"), c.blend);
    rig.Frames(2);
    EXPECT_EQ(rig.animator.currentStateName(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(BattingAndBlend, AnimatorConditions,
                         ::testing::Values(ConditionCase{true, 0.8f, "Swing"}, ConditionCase{true, 0.5f, "Idle"},
                                           ConditionCase{false, 1.0f, "Idle"}, ConditionCase{true, 0.0f, "Idle"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Animator, ExitTimeLeavesAStateWhenItsClipIsDone) {
    BowlerRig rig;
    rig.animator.SetTrigger("FastBowl");
    // This frame uses the trigger and enters the run-up. The frames after it are what the clip's
    // time is counted from.
    rig.Frames(1);
    rig.Frames(58);  // 0.967 s into the run-up
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    rig.Frames(2);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
}

TEST(Animator, InALoopingStateAnExitTimeBelowOneCountsEachPassThroughIt) {
    BowlerRig rig;
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Done");
    c->AddState("Idle", rig.idle);  // 2 s loop
    c->AddState("RunUp", rig.runUp);
    // The exit point is the middle of each 2 s pass, and the flag must hold as well.
    c->AddTransition("Idle", "RunUp").When("Done").ExitTime(0.5f);
    rig.animator.SetController(c);
    rig.Seconds(1.4);  // normalized 0.7: past the exit point of this pass
    // The flag is raised after this pass has gone by its exit point. Testing the total time
    // against 0.5 would leave at once; the transition has to wait for 1.5, the same point in the
    // next pass.
    rig.animator.SetBool("Done", true);
    rig.Seconds(1.5);  // normalized 1.45: the next pass has not reached it
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
    rig.Seconds(0.15);  // normalized 1.52
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
}

TEST(Animator, TheReleaseEventFiresOnceAtItsTimeWhateverTheFrameLength) {
    for (float frame : {1 / 60.0f, 1 / 30.0f, 0.16f}) {
        BowlerRig rig;
        std::vector<double> at;
        rig.events.onEvent = [&](const std::string& name) {
            // The run-up lasts 1 s, so its normalized time can be compared directly with the
            // event's time in seconds.
            if (name == "Release") at.push_back(rig.animator.normalizedTime());
        };
        rig.animator.SetTrigger("FastBowl");
        rig.Frames(1, frame);
        rig.Seconds(0.5, frame);
        EXPECT_TRUE(at.empty()) << frame;
        rig.Seconds(1.0, frame);
        ASSERT_EQ(rig.events.count["Release"], 1) << frame;
        EXPECT_GE(at[0], 0.75) << frame;
        // The event belongs to the step that crosses its time, so it may come up to one frame
        // late. Counting from 0 in steps of 0.16 s, 0.75 is crossed at 0.80, within the limit of
        // 0.91. The small extra term allows for rounding.
        EXPECT_LT(at[0], 0.75 + frame + 1e-4) << frame;
    }
}

TEST(Animator, EventsKeepFiringOncePerLoopPass) {
    BowlerRig rig;
    rig.Seconds(6.5);  // idle passes through 1 s, 3 s and 5 s
    EXPECT_EQ(rig.events.count["Footstep"], 3);
}

TEST(Animator, NothingMovesOrFiresWhileDisabled) {
    BowlerRig rig;
    rig.animator.SetTrigger("FastBowl");
    // Stops short of the Release event at 0.75 s, so a later count of zero shows that disabling
    // held it back.
    rig.Seconds(0.5);
    const float z = rig.bodyZ();
    rig.animator.SetEnabled(false);
    rig.Seconds(2.0);
    EXPECT_EQ(rig.events.count["Release"], 0);
    EXPECT_FLOAT_EQ(rig.bodyZ(), z);
    // Enabled again it starts from its entry state, and parameters from their defaults.
    rig.animator.SetBool("Batting", true);
    rig.animator.SetEnabled(true);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
    EXPECT_FALSE(rig.animator.GetBool("Batting"));
    // Long enough for a resumed run-up to reach its release. None fires, so neither the old state
    // nor its progress survived being disabled.
    rig.Seconds(2.0);
    EXPECT_EQ(rig.events.count["Release"], 0);
}

TEST(Animator, AnEventThatDisablesTheAnimatorStopsTheRestOfTheStep) {
    BowlerRig rig;
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>("Two", 1.0f);
    clip->Event(0.1f, "Release").Event(0.2f, "Strike");
    c->AddState("Two", clip);
    rig.animator.SetController(c);
    rig.events.onEvent = [&](const std::string& name) {
        if (name == "Release") rig.animator.SetEnabled(false);
    };
    rig.Frames(1, 0.16f);  // both event times in one step
    EXPECT_EQ(rig.events.count["Release"], 1);
    EXPECT_EQ(rig.events.count["Strike"], 0);
}

TEST(Animator, TimeScaleZeroFreezesPoseEventsAndTransitions) {
    BowlerRig rig;
    rig.animator.SetTrigger("FastBowl");
    rig.Seconds(0.5);
    const float z = rig.bodyZ();
    const float t = rig.animator.normalizedTime();
    rig.world.clock().SetTimeScale(0);
    // Set while time stands still, this trigger stays pending through the pause. The first frame
    // after the time scale returns to 1 acts on it.
    rig.animator.SetTrigger("Idle");
    rig.Seconds(3.0);
    EXPECT_FLOAT_EQ(rig.bodyZ(), z);
    EXPECT_FLOAT_EQ(rig.animator.normalizedTime(), t);
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    EXPECT_EQ(rig.events.count["Release"], 0);
    rig.world.clock().SetTimeScale(1);
    rig.Frames(1);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
}

TEST(Animator, UnscaledAnimatorsRunOnAPausedGame) {
    BowlerRig rig;
    rig.animator.SetUpdateMode(engine::Animated::UpdateMode::Unscaled);
    rig.world.clock().SetTimeScale(0);
    rig.animator.SetTrigger("FastBowl");
    rig.Seconds(0.5);
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    // Half a second of run-up gives about 5 m. The loose bound only has to prove that the clip
    // advanced with the game clock stopped.
    EXPECT_GT(rig.bodyZ(), 3.0f);
}

TEST(Animator, RebindReturnsToTheEntryStateDefaultsAndStartingPose) {
    BowlerRig rig;
    // The body is moved after the controller was set but before any frame has run. Idle then keys
    // the body to the origin, so getting this position back shows that Rebind restores the pose
    // from before animation, not a clip's first key.
    rig.body.transform().SetLocalPosition({1, 0, -2});
    rig.animator.SetFloat("Blend", 0.9f);
    rig.animator.SetTrigger("FastBowl");
    rig.Seconds(0.5);
    ASSERT_TRUE(rig.animator.IsInState("RunUp"));
    rig.animator.Rebind();
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("Blend"), 0.0f);
    EXPECT_EQ(rig.body.transform().localPosition(), engine::Vec3(1, 0, -2));
}

TEST(Animator, PlayJumpsToAStateAtOnce) {
    BowlerRig rig;
    rig.Frames(1);
    // The second argument is normalized time: 0.5 of the 10 m run-up puts the body at 5 m.
    rig.animator.Play("RunUp", 0.5f);
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    EXPECT_NEAR(rig.bodyZ(), 5.0f, 1e-4f);  // posed before the next frame
    engine::log::LogCapture capture;
    // An unknown state name is logged and leaves the current state playing.
    rig.animator.Play("Celebrate");
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    EXPECT_TRUE(capture.Contains("Animator on 'Bowler' has no state 'Celebrate'"));
}

TEST(Animator, ABlendCrossFadesBetweenTheTwoPoses) {
    BowlerRig rig;
    auto c = std::make_shared<AnimatorController>();
    auto near = std::make_shared<AnimationClip>("Near", 1.0f, true);
    auto far = std::make_shared<AnimationClip>("Far", 1.0f, true);
    // One key per clip holds the body still at 0 or at 8, so movement between those values comes
    // from the blend alone.
    near->Position("Body", 0, {0, 0, 0});
    far->Position("Body", 0, {0, 0, 8});
    c->AddTrigger("Go");
    c->AddState("Near", near);
    c->AddState("Far", far);
    c->AddTransition("Near", "Far").When("Go").Blend(0.2f);
    rig.animator.SetController(c);
    rig.Frames(2, 0.05f);
    rig.animator.SetTrigger("Go");
    rig.Frames(1, 0.05f);  // the blend starts
    EXPECT_TRUE(rig.animator.IsInTransition());
    // The target counts as the current state from the start of the blend, not from its end.
    EXPECT_TRUE(rig.animator.IsInState("Far"));
    rig.Frames(2, 0.05f);  // halfway
    // Two 0.05 s frames after the starting one are 0.1 s of the 0.2 s blend, so the body is
    // halfway from 0 to 8. Two more complete it.
    EXPECT_NEAR(rig.bodyZ(), 4.0f, 1e-3f);
    rig.Frames(2, 0.05f);
    EXPECT_FALSE(rig.animator.IsInTransition());
    EXPECT_NEAR(rig.bodyZ(), 8.0f, 1e-4f);
}

TEST(Animator, AnAnyStateTransitionCanBeKeptFromRestartingItsOwnState) {
    BowlerRig rig;
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Run");
    c->AddState("Idle", rig.idle);
    c->AddState("RunUp", rig.runUp);
    // Unlike a trigger, the bool stays true after it is used. Without NotToSelf, the condition
    // would hold again each frame and send the run-up back to its start.
    c->AddAnyStateTransition("RunUp").When("Run").NotToSelf();
    rig.animator.SetController(c);
    rig.animator.SetBool("Run", true);
    rig.Seconds(0.5);
    EXPECT_TRUE(rig.animator.IsInState("RunUp"));
    EXPECT_NEAR(rig.animator.normalizedTime(), 0.5f, 0.05f);  // not restarted every frame
}

TEST(Animator, UndeclaredParametersAreReportedOnce) {
    BowlerRig rig;
    engine::log::LogCapture capture;
    rig.animator.SetTrigger("Bowl");
    rig.animator.SetTrigger("Bowl");
    rig.animator.SetBool("FastBowl", true);  // a trigger, not a bool
    // Three calls give two warnings: the repeated Bowl trigger counts once, and FastBowl set as
    // the wrong type counts once.
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);
    EXPECT_TRUE(capture.Contains("Animator on 'Bowler' has no trigger parameter 'Bowl'"));
}

TEST(Animator, EventsWithNoReceiverAreReportedOnce) {
    BowlerRig rig;
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>("Wave", 0.5f, true);
    // The rig's counter exposes Release, Strike and Footstep, so nothing on the character answers
    // to Wave.
    clip->Event(0.1f, "Wave");
    c->AddState("Wave", clip);
    rig.animator.SetController(c);
    engine::log::LogCapture capture;
    // Two seconds of a 0.5 s loop pass the event about four times, yet one error is logged.
    rig.Seconds(2);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
    EXPECT_TRUE(capture.Contains("Animation event 'Wave' on 'Bowler' has no receiver"));
}

TEST(AnimationSystem, AdvancesOnlyActiveEnabledAnimators) {
    BowlerRig rig;
    auto& system = rig.world.Service<engine::AnimationSystem>();
    EXPECT_EQ(system.count(), 1u);
    // Deactivating the object takes its animator off the system's count at once, with no frame in
    // between, and reactivating puts it back.
    rig.root.SetActive(false);
    EXPECT_EQ(system.count(), 0u);
    rig.root.SetActive(true);
    EXPECT_EQ(system.count(), 1u);
    rig.world.Destroy(rig.root);
    // After Destroy a frame is run before the count is read.
    rig.Frames(1);
    EXPECT_EQ(system.count(), 0u);
}

}  // namespace
