/*
 * Checks when and in what order the world calls a component's hooks, from Awake to OnDestroy.
 * Probe components write their name and the hook into a shared journal, and the tests step frames
 * and compare the exact sequence. Changes are made either between frames or by small components in
 * the middle of an Update pass, because the moment decides which hooks still run in that frame.
 * Destruction takes effect only at the end of a frame, so a frame has to be stepped before its
 * results can be seen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing_support::Probe;
using testing_support::TestWorld;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    TestWorld t;
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    auto& obj = t.Object("Ball");
    auto& p = obj.AddComponent<Probe>(journal, "a");
    // Update entries are written only on request, which keeps the other journals short; the
    // updates counter runs either way.
    p.logUpdates = true;
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable"));
    t.Frames(2);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
    auto& obj = t.Object("Hidden");
    // Switched off before the component is added; on an active object AddComponent would call
    // Awake and OnEnable straight away.
    obj.SetActive(false);
    auto& p = obj.AddComponent<Probe>(journal, "a");
    t.Frames(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(p.updates, 0);
    obj.SetActive(true);
    t.Frames(1);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:Start"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStartedUntilEnabled) {
    auto& obj = t.Object();
    // The object is inactive while the component is added and disabled. Otherwise OnEnable would
    // already have run inside AddComponent, before SetEnabled could prevent it.
    obj.SetActive(false);
    auto& p = obj.AddComponent<Probe>(journal, "a");
    p.SetEnabled(false);
    obj.SetActive(true);
    t.Frames(2);
    EXPECT_THAT(journal, ElementsAre("a:Awake"));
    p.SetEnabled(true);
    t.Frames(1);
    EXPECT_THAT(journal, ElementsAre("a:Awake", "a:OnEnable", "a:Start"));
    EXPECT_EQ(p.updates, 1);
}

TEST_F(LifecycleTest, ParentActivationEnablesOnlyChildrenActiveThemselves) {
    auto& parent = t.Object("Panel");
    auto& shown = t.Object("Shown", &parent);
    auto& hidden = t.Object("Hidden", &parent);
    shown.AddComponent<Probe>(journal, "shown");
    hidden.AddComponent<Probe>(journal, "hidden");
    hidden.SetActive(false);
    t.Frames(1);
    // Drops the entries from adding, starting and switching off, so that only the effects of the
    // parent's changes are compared.
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(shown.activeInHierarchy());
    // The child's own flag stays set while its parent is off. That flag is what tells shown, which
    // comes back with the parent, from hidden, which does not.
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_THAT(journal, ElementsAre("shown:OnDisable"));  // hidden was off already

    journal.clear();
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("shown:OnEnable"));
    EXPECT_TRUE(shown.activeInHierarchy());
    EXPECT_FALSE(hidden.activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    struct Destroyer : engine::Component {
        engine::GameObject* target = nullptr;
        bool seenAfterDestroy = false;
        // The look at the target has to happen in the same Update as the request, because by the
        // time Frames returns the object is gone.
        void Update() override {
            if (!target) return;
            world().Destroy(*target);
            seenAfterDestroy = world().Find("Ball") == nullptr && target->GetComponent<Probe>() != nullptr;
            // Cleared so that later frames do not reach for an object that no longer exists.
            target = nullptr;
        }
    };
    auto& ball = t.Object("Ball");
    ball.AddComponent<Probe>(journal, "ball");
    auto& child = t.Object("Seam", &ball);
    child.AddComponent<Probe>(journal, "seam");
    // Handles that turn empty when what they point to is destroyed. One is for the object and one
    // for a component of its child, to show that the whole subtree goes; the plain references ball
    // and child must not be used after that.
    engine::Ref<engine::GameObject> handle(ball);
    engine::Ref<Probe> childProbe(child.GetComponent<Probe>());
    auto& d = t.Object("Destroyer").AddComponent<Destroyer>();
    // The Destroyer has no target yet, so this frame only gets the components started.
    t.Frames(1);
    journal.clear();

    d.target = &ball;
    t.Frames(1);
    // Within the frame the object still existed (but is no longer found); afterwards handles read empty.
    EXPECT_TRUE(d.seenAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childProbe);
    // The whole subtree is disabled before the first OnDestroy is sent, with the parent ahead of
    // the child in both rounds.
    EXPECT_THAT(journal, ElementsAre("ball:OnDisable", "seam:OnDisable", "ball:OnDestroy", "seam:OnDestroy"));
    EXPECT_EQ(t.world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto& obj = t.Object("Ball");
    auto& p = obj.AddComponent<Probe>(journal, "a");
    engine::Ref<Probe> handle(p);
    t.Frames(1);
    t.world.Destroy(p);
    // Destroying a single component waits for the end of the frame too, so the handle is still
    // good here.
    EXPECT_TRUE(handle);
    t.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(obj.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(t.world.Find("Ball"), &obj);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        std::vector<std::string>* journal = nullptr;
        Probe* spawned = nullptr;
        void Update() override {
            // The check on spawned limits this to one Probe; without it each frame would add
            // another.
            if (!spawned) spawned = &gameObject().AddComponent<Probe>(*journal, "late");
        }
    };
    auto& s = t.Object().AddComponent<Spawner>();
    s.journal = &journal;
    t.Frames(1);
    ASSERT_NE(s.spawned, nullptr);
    EXPECT_THAT(journal, ElementsAre("late:Awake", "late:OnEnable"));
    // Awake and OnEnable run inside AddComponent even in the middle of a pass, but the newcomer
    // does not join the pass that is under way.
    EXPECT_EQ(s.spawned->updates, 0);
    t.Frames(1);
    EXPECT_THAT(journal, ElementsAre("late:Awake", "late:OnEnable", "late:Start"));
    EXPECT_EQ(s.spawned->updates, 1);
}

// The frame loop only calls the hooks a component has; switching objects on and off in
// the middle of a pass still reaches exactly those that come later in creation order.
TEST_F(LifecycleTest, ComponentsSwitchedOnMidPassAndQuietOnesKeepTheirOrder) {
    struct Quiet : engine::Component {};  // no per-frame hooks at all
    struct LateOnly : engine::Component {
        int lateUpdates = 0;
        void LateUpdate() override { ++lateUpdates; }
    };
    struct Switch : engine::Component {
        std::vector<engine::GameObject*> targets;
        bool on = false;
        void Update() override {
            for (engine::GameObject* o : targets) o->SetActive(on);
        }
    };
    // The order of creation decides the outcome: Before is updated ahead of the switch and After
    // behind it.
    auto& before = t.Object("Before");
    auto& early = before.AddComponent<Probe>(journal, "early");
    t.Object("Quiet").AddComponent<Quiet>();
    auto& toggler = t.Object("Switch").AddComponent<Switch>();
    auto& after = t.Object("After");
    auto& later = after.AddComponent<Probe>(journal, "later");
    auto& lateOnly = after.AddComponent<LateOnly>();
    toggler.targets = {&before, &after};
    t.Frames(1);  // all started; the switch turns both off
    // early had its turn before the switch ran. later and lateOnly were already off when theirs
    // came, so they stay at 0.
    EXPECT_EQ(early.updates, 1);
    EXPECT_EQ(later.updates, 0);
    EXPECT_EQ(lateOnly.lateUpdates, 0);

    toggler.on = true;
    t.Frames(1);  // on again during the pass: only the one after the switch runs this pass
    EXPECT_EQ(early.updates, 1);
    EXPECT_EQ(later.updates, 1);
    EXPECT_EQ(lateOnly.lateUpdates, 1);
    t.Frames(3);
    EXPECT_EQ(early.updates, 4);
    EXPECT_EQ(later.updates, 4);
    EXPECT_EQ(lateOnly.lateUpdates, 4);
    // LateUpdate follows the whole Update pass, so early gets it in the second frame although it
    // missed Update there: 0 + 1 + 3 makes 4. Its updates reach 4 by another way, 1 + 0 + 3.
    EXPECT_EQ(early.lateUpdates, 4);
}

TEST_F(LifecycleTest, DestroyFromOnDestroyAndTimedDestroy) {
    // Asks for another object's destruction while its own is being carried out, so the
    // end-of-frame work has to take in requests that arrive during it.
    struct Chain : engine::Component {
        engine::GameObject* next = nullptr;
        void OnDestroy() override {
            if (next) world().Destroy(*next);
        }
    };
    auto& a = t.Object("A");
    auto& b = t.Object("B");
    a.AddComponent<Chain>().next = &b;
    auto& c = t.Object("C");
    t.world.Destroy(c, 0.5f);
    t.world.Destroy(a);
    t.Frames(1);
    EXPECT_EQ(t.world.ObjectCount(), 1u);  // A and B gone within one frame, C still waiting
    // The frame stepped above already counts towards the 0.5 s delay, so this step is enough to
    // reach it.
    t.Seconds(0.5);
    EXPECT_EQ(t.world.ObjectCount(), 0u);
}

}  // namespace
