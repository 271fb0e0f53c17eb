/*
 * Checks sequences, the coroutines that a component starts and the world resumes as frames are
 * stepped. The coroutines of Countdown note a step around their waits, so the steps show how far
 * each has come. StartSequence runs the body up to its first wait at once, and from then on only
 * stepping the world moves it. It ends by finishing, by being stopped, or when its object is
 * deactivated or destroyed, but not when the component is merely disabled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using engine::NextFrame;
using engine::Sequence;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

class Countdown : public engine::Component {
public:
    std::vector<std::string> steps;

    // Notes a number before each wait of one game second: Count(3) gives 3, 2 and 1 at 0, 1 and 2
    // s, then go at 3 s.
    Sequence Count(int from) {
        for (int i = from; i > 0; --i) {
            steps.push_back(std::to_string(i));
            co_await WaitForSeconds(1);
        }
        steps.push_back("go");
    }
    Sequence Inner() {
        steps.push_back("inner");
        co_await WaitForSeconds(0.5f);
        steps.push_back("inner done");
    }
    Sequence Outer() {
        steps.push_back("outer");
        // Outer goes on only when Inner has finished, its wait included.
        co_await Inner();
        steps.push_back("outer done");
    }
    Sequence Realtime() {
        co_await WaitForSecondsRealtime(0.5f);
        steps.push_back("real");
    }
    Sequence StopsItself() {
        steps.push_back("before");
        co_await NextFrame{};
        StopAllSequences();
        steps.push_back("after stop");  // runs to the next wait; the frame is freed afterwards
        co_await NextFrame{};
        steps.push_back("never");
    }
    // The missed-ball handler starts a sequence and disables itself straight away.
    void StartAndDisable() {
        StartSequence(Count(2));
        SetEnabled(false);
    }
};

class SequenceTest : public ::testing::Test {
protected:
    TestWorld t;
    engine::GameObject& obj = t.Object("Hud");
    Countdown& c = obj.AddComponent<Countdown>();
};

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenOnScaledTime) {
    c.StartSequence(c.Count(3));
    EXPECT_THAT(c.steps, ElementsAre("3"));
    // The extra 0.01 s makes sure that the wait of one second has run out.
    t.Seconds(1.01);
    EXPECT_THAT(c.steps, ElementsAre("3", "2"));
    t.world.clock().SetTimeScale(0);
    t.Seconds(5);
    EXPECT_THAT(c.steps, ElementsAre("3", "2"));
    t.world.clock().SetTimeScale(1);
    t.Seconds(2.01);
    EXPECT_THAT(c.steps, ElementsAre("3", "2", "1", "go"));
    // A finished sequence is taken off the world's list without being stopped.
    EXPECT_EQ(t.world.sequences().Count(), 0u);
}

TEST_F(SequenceTest, RealtimeWaitIgnoresTimeScale) {
    t.world.clock().SetTimeScale(0);
    c.StartSequence(c.Realtime());
    // At scale 0 game time stands still, so only a wait on real time can end here.
    t.Seconds(0.52);
    EXPECT_THAT(c.steps, ElementsAre("real"));
}

TEST_F(SequenceTest, StopOneOrAll) {
    auto first = c.StartSequence(c.Count(3));
    c.StartSequence(c.Count(5));
    c.StopSequence(first);
    t.Seconds(1.01);
    // The first sequence had already noted its 3 when it was stopped; only the second one gets as
    // far as 4.
    EXPECT_THAT(c.steps, ElementsAre("3", "5", "4"));
    c.StopAllSequences();
    t.Seconds(3);
    EXPECT_THAT(c.steps, ElementsAre("3", "5", "4"));
}

TEST_F(SequenceTest, DeactivationStopsButDisablingDoesNot) {
    c.StartAndDisable();
    t.Seconds(2.01);
    EXPECT_THAT(c.steps, ElementsAre("2", "1", "go"));

    c.steps.clear();
    c.SetEnabled(true);
    c.StartSequence(c.Count(3));
    obj.SetActive(false);
    // Activating the object again does not bring the sequence back, even with no frame in between.
    obj.SetActive(true);
    t.Seconds(3);
    EXPECT_THAT(c.steps, ElementsAre("3"));
}

TEST_F(SequenceTest, DestroyStopsAndCannotStartWhileInactive) {
    c.StartSequence(c.Count(3));
    t.world.Destroy(obj);
    t.Frames(1);
    EXPECT_EQ(t.world.sequences().Count(), 0u);

    auto& other = t.Object("Hidden");
    auto& hidden = other.AddComponent<Countdown>();
    other.SetActive(false);
    // Calling Count only creates the sequence. As the start is refused, its body does not run even
    // to the first wait, and the handle comes back empty.
    EXPECT_FALSE(hidden.StartSequence(hidden.Count(1)));
    EXPECT_TRUE(hidden.steps.empty());
}

TEST_F(SequenceTest, NestedSequenceRunsInsideTheOuter) {
    c.StartSequence(c.Outer());
    EXPECT_THAT(c.steps, ElementsAre("outer", "inner"));
    // Inner's wait of 0.5 s is the only one, so both endings appear in this one step.
    t.Seconds(0.55);
    EXPECT_THAT(c.steps, ElementsAre("outer", "inner", "inner done", "outer done"));
}

TEST_F(SequenceTest, StoppingItselfFromInsideIsSafe) {
    c.StartSequence(c.StopsItself());
    t.Frames(3);
    EXPECT_THAT(c.steps, ElementsAre("before", "after stop"));
    EXPECT_EQ(t.world.sequences().Count(), 0u);
}

}  // namespace
