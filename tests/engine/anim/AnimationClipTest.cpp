/*
 * Checks keyed clips first as plain data, then as they play on a small character. The clip tests
 * sample tracks directly at chosen times and look at how keys and events are ordered. The playback
 * tests bind a clip to a rig, advance it by hand and collect the names of the events passed, so no
 * world frame is stepped. A pose reaches the character only when it is sampled from the playback
 * and then applied.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestRig.h"

namespace {

using engine::AnimationClip;
using engine::Vec3;

// Compares rotations by where they send the forward axis, because a quaternion and its negation
// are the same turn with different components. A roll about that axis would not show.
Vec3 Turned(const engine::Quat& q) { return q * engine::axis::Forward; }

TEST(AnimationClip, SamplesInterpolateBetweenKeysAndHoldOutsideThem) {
    AnimationClip clip("RunUp");
    // Tracks are numbered by the first key for each path: Body is 0, Body/RightArm is 1 and the
    // root's empty path is 2. The later scale key joins Body's existing track.
    clip.Position("Body", 0.0f, {0, 0, 0})
        .Position("Body", 1.0f, {0, 0, 10})
        .Euler("Body/RightArm", 0.0f, {0, 0, 0})
        .Euler("Body/RightArm", 1.0f, {0, 270, 0})
        .Rotation("", 0.0f, engine::kIdentity)
        .Rotation("", 1.0f, engine::Euler(0, 90, 0))
        .Scale("Body", 0.5f, {2, 2, 2});
    // No length was given, so it comes from the last key, at 1 s.
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);

    const auto& body = clip.tracks()[0];
    const auto& arm = clip.tracks()[1];
    const auto& root = clip.tracks()[2];
    // A quarter of the way from 0 to 10 is 2.5. Times before the first key and after the last hold
    // the end values.
    EXPECT_NEAR(body.Sample(0.25f).position->z, 2.5f, 1e-5f);
    EXPECT_NEAR(body.Sample(-1).position->z, 0.0f, 1e-5f);
    EXPECT_NEAR(body.Sample(3).position->z, 10.0f, 1e-5f);
    EXPECT_FALSE(body.Sample(0.25f).rotation);  // not keyed: left alone
    // With a single key, at 0.5 s, the value also holds at 0.1 s, before the key.
    EXPECT_NEAR(body.Sample(0.1f).scale->x, 2.0f, 1e-5f);

    // Euler keys turn the long way round when asked to: halfway to 270 is 135.
    const Vec3 armHalf = Turned(*arm.Sample(0.5f).rotation);
    const Vec3 expected = Turned(engine::Euler(0, 135, 0));
    EXPECT_NEAR(glm::length(armHalf - expected), 0, 1e-4f);
    // Quaternion keys slerp: halfway to 90 is 45.
    const Vec3 rootHalf = Turned(*root.Sample(0.5f).rotation);
    EXPECT_NEAR(glm::length(rootHalf - Turned(engine::Euler(0, 45, 0))), 0, 1e-4f);
}

TEST(AnimationClip, KeysAndEventsStaySortedAndAKeyAtTheSameTimeReplaces) {
    AnimationClip clip("Swing", 0.8f);
    // Three keys go in and two stay: 0.1 s sorts first, and the second key at 0.5 s replaces x = 1
    // with x = 2.
    clip.Position("", 0.5f, {1, 0, 0}).Position("", 0.1f, {0, 0, 0}).Position("", 0.5f, {2, 0, 0});
    clip.Event(0.6f, "B").Event(0.2f, "A");
    ASSERT_EQ(clip.tracks()[0].position.size(), 2u);
    EXPECT_FLOAT_EQ(clip.tracks()[0].position[1].value.x, 2.0f);
    EXPECT_EQ(clip.events()[0].functionName, "A");
    EXPECT_FLOAT_EQ(clip.length(), 0.8f);  // the explicit length wins
}

// How many times an event at `eventTime` fires while a clip of 1 s is advanced
// `steps` times by `step` seconds.
struct EventCase {
    const char* what;
    bool loop;
    float eventTime;
    float step;
    int steps;
    int expected;
    friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.what; }
};

class ClipEvents : public ::testing::TestWithParam<EventCase> {};

// Advance appends to the list, so its final size is the number of firings over all the steps. For
// a looping event at 0 s, ten steps of 0.25 s reach 2.5 s and pass it at 0, 1 and 2 s: three
// firings. At the clip's end the same steps pass it at 1 and 2 s: two. One step of 3.2 s passes
// 0.5, 1.5 and 2.5 s: three.
TEST_P(ClipEvents, FireOncePerPassThroughTheirTime) {
    const EventCase& c = GetParam();
    anim_testing::Rig rig;
    auto clip = std::make_shared<AnimationClip>("Clip", 1.0f, c.loop);
    clip->Event(c.eventTime, "Release");
    engine::ClipPlayback playback(rig.root, clip, c.loop);
    std::vector<std::string> fired;
    for (int i = 0; i < c.steps; ++i) playback.Advance(c.step, fired);
    EXPECT_EQ(static_cast<int>(fired.size()), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Passes, ClipEvents,
    ::testing::Values(EventCase{"small frames across the time", false, 0.5f, 1 / 60.0f, 60, 1},
                      EventCase{"one big step over the time", false, 0.5f, 0.9f, 1, 1},
                      EventCase{"a step landing exactly on it", false, 0.5f, 0.5f, 4, 1},
                      EventCase{"an event at the very start", false, 0.0f, 0.1f, 20, 1},
                      EventCase{"an event at the very end", false, 1.0f, 0.1f, 20, 1},
                      EventCase{"not reached yet", false, 0.5f, 0.1f, 4, 0},
                      EventCase{"time standing still", false, 0.0f, 0.0f, 50, 0},
                      EventCase{"three passes of a loop", true, 0.5f, 1 / 60.0f, 180, 3},
                      EventCase{"a loop event at the start, at every wrap", true, 0.0f, 0.25f, 10, 3},
                      EventCase{"a loop event at the end", true, 1.0f, 0.25f, 10, 2},
                      EventCase{"a step of several passes", true, 0.5f, 3.2f, 1, 3}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ClipPlayback, EveryEventOfAPassFiresInTimeOrder) {
    anim_testing::Rig rig;
    auto clip = std::make_shared<AnimationClip>("Run", 1.0f, true);
    clip->Event(0.7f, "Strike").Event(0.2f, "Footstep").Event(0.4f, "Release");
    engine::ClipPlayback playback(rig.root, clip, true);
    std::vector<std::string> fired;
    // The first step passes only Footstep at 0.2 s. The second passes Release at 0.4, Strike at
    // 0.7, then Footstep again at 1.2, so the order holds across the wrap.
    playback.Advance(0.3f, fired);
    playback.Advance(1.0f, fired);  // 0.3 -> 1.3 wraps past the end
    EXPECT_EQ(fired, (std::vector<std::string>{"Footstep", "Release", "Strike", "Footstep"}));
    // Normalized time keeps counting passes in a loop: 1.3 is 0.3 into the second pass, not 0.3.
    EXPECT_NEAR(playback.normalizedTime(), 1.3f, 1e-5f);
}

TEST(ClipPlayback, MissingPartsAreReportedOnceAndTheRestStillMoves) {
    anim_testing::Rig rig;
    // The capture has to exist before the playback, because the missing part is reported while the
    // clip is being bound to the character.
    engine::log::LogCapture capture;
    auto clip = std::make_shared<AnimationClip>("Run", 1.0f);
    clip->Position("Body/LeftArm", 0, {1, 1, 1}).Position("Body", 0, {0, 0, 0}).Position("Body", 1, {0, 0, 4});
    engine::ClipPlayback playback(rig.root, clip, false);
    EXPECT_TRUE(capture.Contains("Animation 'Run' on 'Bowler': no part 'Body/LeftArm'"));
    std::vector<std::string> fired;
    playback.Advance(0.5f, fired);
    engine::AnimationPose pose;
    playback.Sample(pose);
    pose.Apply();
    EXPECT_NEAR(rig.body.transform().localPosition().z, 2.0f, 1e-5f);
    // The unmatched path gets no entry, leaving Body as the one bound part.
    EXPECT_EQ(playback.Parts().size(), 1u);
}

}  // namespace
