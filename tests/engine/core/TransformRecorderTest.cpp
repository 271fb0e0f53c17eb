// The ring of recorded poses an instant replay plays back: it keeps the newest frames
// once full, reads a track between frames, and knows when an object was not there.
#include <gtest/gtest.h>

#include "engine/core/TransformRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::RecordedPose;
using engine::TransformRecorder;
using engine::Vec3;

RecordedPose At(float x) { return {Vec3(x, 0, 0), engine::kIdentity, true}; }

TEST(TransformRecorder, KeepsTheNewestFramesOnceFull) {
    TransformRecorder ring(4, 1);
    for (int i = 0; i < 7; ++i) ring.Record(i * 0.02, {At(static_cast<float>(i))});
    ASSERT_EQ(ring.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(ring.TimeAt(i), (i + 3) * 0.02) << i;
        EXPECT_FLOAT_EQ(ring.PoseAt(i, 0).position.x, static_cast<float>(i + 3)) << i;
    }
    EXPECT_DOUBLE_EQ(ring.firstTime(), 0.06);
    EXPECT_DOUBLE_EQ(ring.lastTime(), 0.12);
    // Sampling across the wrap point reads the right neighbours.
    EXPECT_NEAR(ring.Sample(0, 0.09)->position.x, 4.5f, 1e-4f);
    ring.Clear();
    EXPECT_TRUE(ring.empty());
    EXPECT_FALSE(ring.Sample(0, 0.09).has_value());
}

TEST(TransformRecorder, SamplesBetweenFramesAndClampsOutside) {
    TransformRecorder ring(8, 2);
    ring.Record(1.0, {At(0), RecordedPose{}});
    ring.Record(1.2, {At(10), At(5)});
    ring.Record(1.4, {At(20), RecordedPose{}});
    struct Case {
        size_t track;
        double time;
        std::optional<float> x;
    };
    const Case cases[] = {
        {0, 0.5, 0.0f},    // before the first frame: the first
        {0, 1.1, 5.0f},    // half-way between two frames
        {0, 1.35, 17.5f},  //
        {0, 9.0, 20.0f},   // after the last: the last
        {1, 1.2, 5.0f},    // present in one frame only: that frame's pose
        {1, 1.1, 5.0f},    //
        {1, 1.4, 5.0f},    //
        {2, 1.2, {}},      // no such track
    };
    for (const Case& c : cases) {
        const auto pose = ring.Sample(c.track, c.time);
        ASSERT_EQ(pose.has_value(), c.x.has_value()) << c.track << " @ " << c.time;
        if (pose) EXPECT_NEAR(pose->position.x, *c.x, 1e-4f) << c.track << " @ " << c.time;
    }
}

// A replay holds game time with a hold of its own: an advert that holds and lets go
// meanwhile puts back only what it found, and the replay's hold goes on.
TEST(ClockHold, AReplaysHoldOutlastsAnAdvertsAndTheOtherWayRound) {
    testing_support::TestWorld t;
    engine::Clock& clock = t.world.clock();
    t.Frames(1);
    const double start = clock.time();
    clock.Hold();
    const bool heldBefore = clock.held();  // what the advert remembers
    clock.SetHeld(true);
    t.Frames(10);
    clock.SetHeld(heldBefore);  // the advert closes
    t.Frames(10);
    EXPECT_DOUBLE_EQ(clock.time(), start) << "the replay still holds game time";
    clock.Release();
    clock.SetHeld(true);  // an advert opens as the replay ends
    t.Frames(10);
    EXPECT_DOUBLE_EQ(clock.time(), start);
    clock.SetHeld(false);
    t.Frames(10);
    EXPECT_GT(clock.time(), start);
    EXPECT_FALSE(clock.holding());
    clock.Release();  // one too many lets go of nothing
    EXPECT_FALSE(clock.holding());
}

}  // namespace
