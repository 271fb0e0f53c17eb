// An input event's age: kept by a recording, turned into the game time it happened,
// and kept when a replay is played at another frame rate.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/Input.h"
#include "engine/platform/InputFrame.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/InputReplay.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::InputEvent;
using engine::Key;

InputEvent Space(float age) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = Key::Space;
    e.age = age;
    return e;
}

TEST(InputAge, AKeyDownTakesTheGameTimeItHappenedAt) {
    testing_support::TestWorld t;
    t.Frames(30);  // 0.5 s of game time
    engine::Input::Reset();
    engine::InputFrame frame;
    // Read 1/30 s after the previous frame's input, 12 ms after it happened: it happened
    // 1/30 - 0.012 s into the frame the coming step adds to the clock.
    frame.Begin(1.0f / 30);
    frame.Apply(Space(0.012f));
    const double before = t.world.clock().time();
    EXPECT_NEAR(engine::Input::KeyDownTime(Key::Space), before + 1.0 / 30 - 0.012, 1e-6);
    t.Frames(1, 1.0f / 30);
    EXPECT_LT(engine::Input::KeyDownTime(Key::Space), t.world.clock().time());
}

TEST(InputAge, ARecordingKeepsItAndAReplayAtAnotherRateDeliversEachEventWhenItHappened) {
    std::istringstream in(
        "{\"format\":\"cricket-input\",\"version\":1,\"window\":[640,360]}\n"
        "{\"f\":10,\"ev\":[{\"k\":\"down\",\"key\":\"Space\",\"age\":0.005}]}\n"
        "{\"f\":20,\"ev\":[{\"k\":\"up\",\"key\":\"Space\"}]}\n");
    std::string error;
    std::optional<engine::InputRecording> recording = engine::InputRecording::Read(in, "rec", &error);
    ASSERT_TRUE(recording) << error;
    EXPECT_FLOAT_EQ(recording->frames[0].events[0].age, 0.005f);
    std::istringstream again(engine::InputRecording::HeaderLine({640, 360}) + "\n" +
                             engine::InputRecording::FrameLine(recording->frames[0]) + "\n");
    const auto written = engine::InputRecording::Read(again, "again", &error);
    ASSERT_TRUE(written) << error;
    EXPECT_FLOAT_EQ(written->frames[0].events[0].age, 0.005f);

    // On the recording's clock the press came at 10/60 - 0.005 s = 0.16167 s and the
    // release at 20/60 s. At 30 frames a second those are in frames 5 and 10.
    engine::InputReplay replay(*recording);
    replay.Retime(1.0f / 30);
    testing_support::TestWorld t;
    std::vector<std::pair<int, InputEvent>> seen;
    for (int f = 0; f < 14; ++f) {
        const engine::InputReplay::Frame next = replay.Next(t.world, std::nullopt);
        EXPECT_FLOAT_EQ(next.dt.value_or(1.0f / 30), 1.0f / 30);
        for (const InputEvent& e : next.events) seen.emplace_back(f, e);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 5);
    EXPECT_NEAR(seen[0].second.age, 5.0 / 30 - (10.0 / 60 - 0.005), 1e-4);
    EXPECT_EQ(seen[1].first, 10);
    EXPECT_NEAR(seen[1].second.age, 0, 1e-4);
    EXPECT_EQ(replay.length(), 12);  // 21 frames of 1/60 s make 0.35 s: 11 frames at 30 and the last
}

}  // namespace
