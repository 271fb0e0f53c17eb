/*
 * Checks calls that a component schedules on itself, by exposed name or by member function, to run
 * after a delay in game time. Each operation adds a word to a journal; the tests schedule calls,
 * step the world by seconds or frames, and compare the journal's contents and order. Calls due
 * together run in the order they were scheduled, and one scheduled from inside another waits for
 * the next frame. Cancelling, pausing the clock and destroying the owner are tested against the
 * same journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

// A component with two named operations that write into a journal with the game time.
class Caller : public engine::Component {
public:
    // The journal is held by reference and has to outlive the component. Exposing a name is what
    // lets Invoke and SendMessage find the operation.
    explicit Caller(std::vector<std::string>& journal) : journal_(journal) {
        Expose("Wait1", [this] { journal_.push_back("Wait1"); });
        Expose("Ad", [this] { journal_.push_back("Ad"); });
        Expose("Chain", [this] {
            journal_.push_back("Chain");
            Invoke("Ad", 0);  // scheduled from inside a call: runs next frame
        });
    }
    void Typed() { journal_.push_back("Typed"); }
    void TypedChain() {
        journal_.push_back("TypedChain");
        Invoke(&Caller::Typed, 0);
    }

private:
    std::vector<std::string>& journal_;
};

class DelayedCallTest : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it, and the components never hold a
    // dangling journal.
    std::vector<std::string> journal;
    TestWorld t;
    engine::GameObject& obj = t.Object("UI");
    Caller& c = obj.AddComponent<Caller>(journal);
};

TEST_F(DelayedCallTest, FiresOnceAfterItsDelay) {
    c.Invoke("Wait1", 0.8f);
    EXPECT_TRUE(c.IsInvoking("Wait1"));
    EXPECT_FALSE(c.IsInvoking("Ad"));
    t.Seconds(0.75);
    EXPECT_TRUE(journal.empty());
    t.Seconds(0.1);
    EXPECT_THAT(journal, ElementsAre("Wait1"));
    EXPECT_FALSE(c.IsInvoking("Wait1"));
    // The extra two seconds show that the call was used up and does not repeat.
    t.Seconds(2);
    EXPECT_THAT(journal, ElementsAre("Wait1"));
}

TEST_F(DelayedCallTest, TimeScaleZeroFreezesTheWait) {
    c.Invoke("Wait1", 0.5f);
    t.Seconds(0.25);
    t.world.clock().SetTimeScale(0);
    t.Seconds(10);
    EXPECT_TRUE(journal.empty());
    t.world.clock().SetTimeScale(1);
    // Only running time counts: 0.25 s before the pause and 0.3 s after it pass the 0.5 s delay,
    // while the ten seconds between add nothing.
    t.Seconds(0.3);
    EXPECT_THAT(journal, ElementsAre("Wait1"));
}

TEST_F(DelayedCallTest, CancelByNameLeavesTheOthers) {
    c.Invoke("Wait1", 0.2f);
    c.Invoke("Ad", 0.2f);
    c.CancelInvoke("Wait1");
    t.Seconds(0.5);
    EXPECT_THAT(journal, ElementsAre("Ad"));

    journal.clear();
    c.Invoke("Wait1", 0.2f);
    c.Invoke("Ad", 0.2f);
    c.CancelInvoke();
    EXPECT_FALSE(c.IsInvoking());
    t.Seconds(0.5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DelayedCallTest, EarlierDueRunsFirstAndChainedCallWaitsAFrame) {
    c.Invoke("Ad", 0.3f);
    c.Invoke("Wait1", 0.1f);
    // Due at the same moment as Ad but scheduled after it, so it runs second. The Ad it schedules
    // with no delay is still pending when the loop ends, and runs one frame later.
    c.Invoke("Chain", 0.3f);
    while (journal.size() < 3) t.Frames(1);
    EXPECT_THAT(journal, ElementsAre("Wait1", "Ad", "Chain"));
    EXPECT_TRUE(c.IsInvoking("Ad"));
    t.Frames(1);
    EXPECT_THAT(journal, ElementsAre("Wait1", "Ad", "Chain", "Ad"));
}

TEST_F(DelayedCallTest, StillFiresWhileObjectInactiveButDiesWithIt) {
    c.Invoke("Wait1", 0.1f);
    obj.SetActive(false);
    t.Seconds(0.2);
    EXPECT_THAT(journal, ElementsAre("Wait1"));

    c.Invoke("Ad", 0.1f);
    t.world.Destroy(obj);
    t.Seconds(0.3);
    EXPECT_THAT(journal, ElementsAre("Wait1"));
    // The destroyed object's call has left the scheduler altogether; it is not merely skipped when
    // due.
    EXPECT_EQ(t.world.scheduler().Count(), 0u);
}

TEST_F(DelayedCallTest, RepeatingUntilCancelled) {
    c.InvokeRepeating("Ad", 1.0f, 0.05f);
    // The first call comes at 1.0 s and four more follow at 1.05, 1.10, 1.15 and 1.20, five in
    // all. The last hundredth of a second carries the clock past the fifth.
    t.Seconds(1.0 + 0.05 * 4 + 0.01);
    EXPECT_EQ(journal.size(), 5u);
    c.CancelInvoke("Ad");
    t.Seconds(1);
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(DelayedCallTest, UnknownOperationIsReportedNotScheduled) {
    engine::log::LogCapture logs;
    c.Invoke("Missing", 0.1f);
    EXPECT_FALSE(c.IsInvoking("Missing"));
    EXPECT_EQ(logs.Count(engine::log::Level::Error), 1);
}

TEST_F(DelayedCallTest, SendMessageReachesEveryComponentWithTheOperation) {
    std::vector<std::string> other;
    obj.AddComponent<Caller>(other);
    EXPECT_TRUE(obj.SendMessage("Ad"));
    EXPECT_FALSE(obj.SendMessage("Nothing"));
    EXPECT_THAT(journal, ElementsAre("Ad"));
    EXPECT_THAT(other, ElementsAre("Ad"));
}

}  // namespace

namespace {

// Typed delayed calls run on the same clock and in the same order as named ones, but no
// name reaches them: only cancelling everything, or the component going, stops them.
TEST_F(DelayedCallTest, TypedCallsKeepTheOrderAndAnswerToNoName) {
    // TypedChain runs at 0.2 s and its own Typed a frame later, both before the check at 0.45 s.
    // At 0.5 s this Typed comes before Wait1 because it was scheduled first.
    c.Invoke(&Caller::Typed, 0.5f);
    c.Invoke("Wait1", 0.5f);
    c.Invoke(&Caller::TypedChain, 0.2f);
    EXPECT_FALSE(c.IsInvoking("Typed"));
    EXPECT_FALSE(c.IsInvoking(""));
    c.CancelInvoke("");
    c.CancelInvoke("Typed");
    EXPECT_TRUE(c.IsInvoking());
    t.Seconds(0.45);
    EXPECT_THAT(journal, ElementsAre("TypedChain", "Typed"));
    t.Seconds(0.1);
    EXPECT_THAT(journal, ElementsAre("TypedChain", "Typed", "Typed", "Wait1"));
    EXPECT_FALSE(c.IsInvoking());
}

TEST_F(DelayedCallTest, CancellingAllOrDestroyingStopsTypedCalls) {
    c.Invoke(&Caller::Typed, 0.3f);
    c.CancelInvoke();
    EXPECT_FALSE(c.IsInvoking());
    c.Invoke(&Caller::Typed, 0.3f);
    // Destroys the component alone; its object lives on, and the call still has to go.
    t.world.Destroy(c);
    t.Seconds(1);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
