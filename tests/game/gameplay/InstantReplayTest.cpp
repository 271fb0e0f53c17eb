// The instant replay on a batting controller: it records the delivered ball, plays it
// back with game time held (so the match resumes exactly where it stood), ends or is
// skipped by a key, a tap or a button, and shows nothing when replays are off.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/PathStrip.h"
#include "game/gameplay/InstantReplay.h"
#include "game/gameplay/ReplaySettings.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace {

using engine::Vec3;

struct ReplayFixture : testing_support::GameplayFixture {
    InstantReplay* replay = nullptr;
    engine::PathStrip* strip = nullptr;
    engine::GameObject* ball = nullptr;
    double deliveredAt = 0;

    ReplayFixture() {
        engine::GameObject& director = Object("Broadcast");
        replay = &director.AddComponent<InstantReplay>();
        engine::GameObject& camera = Object("Replay Camera");
        camera.SetActive(false);
        replay->replayCamera = camera;
        engine::GameObject& standIn = Object("Replay Ball");
        standIn.SetActive(false);
        replay->standIn = standIn;
        strip = &Object("Ball Tracking").AddComponent<engine::PathStrip>();
        strip->Build(20);
        replay->path = *strip;
        Frames(1);
    }

    // A ball that flies along +z at 10 m/s and is struck `struckAfter` seconds in.
    engine::GameObject& Deliver(double seconds, double struckAfter) {
        engine::GameObject& b = Object("Ball");
        // Handed over before the first frame of flight, so the game manager holds this ball for
        // the whole delivery.
        game->ballCloneToDestroy = b;
        ball = &b;
        const double start = world.clock().time();
        deliveredAt = start;
        // A static flag that an earlier delivery leaves true; uncleared, the ball would count as
        // struck from its first frame.
        Constants::isBallPlayed = false;
        while (world.clock().time() - start < seconds) {
            const double in = world.clock().time() - start;
            // The position is set before the frame runs and follows the game clock, not a frame
            // count: 0.5 s in, the ball is at z = 5.
            b.transform().SetPosition(Vec3(0, 1, static_cast<float>(in * 10)));
            // Raised on the first step at or past the strike time, so it can come up to a frame
            // late; the 0.03 s tolerances on the timeline leave room for that.
            if (in >= struckAfter) Constants::isBallPlayed = true;
            Frames(1);
        }
        return b;
    }

    std::vector<nlohmann::json> Replays() const { return Events("replay"); }
};

TEST(InstantReplay, PlaysTheRecordedBallWithGameTimeHeld) {
    ReplayFixture t;
    t.Deliver(2.0, 1.0);
    InstantReplay::BallEnded(ReplayFor::Six);
    // The next ball is on its way before the replay: the ended ball is the one shown.
    engine::GameObject& next = t.Object("Next Ball");
    // Fifty units off the recorded line at x = 0, so a replay that followed the new ball would
    // fail the x check below.
    next.transform().SetPosition(Vec3(50, 0, 0));
    t.game->ballCloneToDestroy = next;
    // The extra 0.05 s carries the test past the start, so the replay is already slightly under
    // way when the checks begin.
    t.Seconds(InstantReplay::kDelay + 0.05);
    ASSERT_TRUE(t.replay->playing());
    const double heldAt = t.world.clock().time();
    EXPECT_TRUE(t.world.clock().holding());
    EXPECT_TRUE(t.replay->replayCamera->activeSelf());
    const ReplayTimeline timeline = t.replay->timeline();
    // Struck 1.0 s after the release, so slow motion should begin about 0.7 s into the flight.
    EXPECT_NEAR(timeline.slowFrom, t.deliveredAt + 1.0 - 0.3, 0.03) << "slowed from just before the strike";
    EXPECT_NEAR(timeline.from, t.deliveredAt, 0.03) << "from the release, the whole delivery";
    double shownBefore = t.replay->shownAt();
    int frames = 0;
    // The cap of 2000 frames turns a replay that never ends into a failed check instead of a hang.
    while (t.replay->playing() && frames < 2000) {
        t.Frames(1);
        ++frames;
        EXPECT_DOUBLE_EQ(t.world.clock().time(), heldAt) << "game time stands still";
        if (!t.replay->playing()) break;
        EXPECT_GE(t.replay->shownAt(), shownBefore);
        shownBefore = t.replay->shownAt();
        const Vec3 standIn = t.replay->standIn->transform().position();
        EXPECT_NEAR(standIn.x, 0, 1e-4f) << "the stand-in flies the recorded ball's path, not the next ball's";
        EXPECT_NEAR(standIn.z, static_cast<float>(10 * (shownBefore - t.deliveredAt)), 0.4f);
        EXPECT_GT(t.strip->shownSegments(), 0);
    }
    // Real seconds of the replay: its timeline's (it began a few frames before the count).
    EXPECT_NEAR(frames * testing_support::kFrame, timeline.Duration(), 0.1);
    EXPECT_FALSE(t.world.clock().holding());
    EXPECT_FALSE(t.replay->replayCamera->activeSelf());
    EXPECT_FALSE(t.replay->standIn->activeSelf());
    EXPECT_EQ(t.strip->shownSegments(), 0);
    // Game time is still held during the frame that ends the replay, as the loop checks, so it
    // takes one more frame to see the clock move.
    t.Frames(1);
    EXPECT_GT(t.world.clock().time(), heldAt) << "the match goes on";
    const auto lines = t.Replays();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["op"], "start");
    EXPECT_EQ(lines[1]["op"], "end");
    for (const auto& l : lines) EXPECT_EQ(l["for"], "six");
    // Real seconds pass between the two events, yet their times match because the match clock
    // stood still.
    EXPECT_EQ(lines[0]["t"], lines[1]["t"]);
}

TEST(InstantReplay, AKeyATapOrAButtonSkipsIt) {
    using engine::Input;
    struct Case {
        const char* name;
        void (*press)();
    };
    const Case cases[] = {
        {"key", [] { Input::SetKey(engine::Key::Space, true); }},
        {"tap", [] { Input::SetMouseButton(engine::MouseButton::Left, true); }},
        {"button", [] { Input::SetButton(engine::GamepadButton::A, true); }},
    };
    for (const Case& c : cases) {
        ReplayFixture t;
        Input::Reset();
        t.Deliver(1.5, 0.8);
        InstantReplay::BallEnded(ReplayFor::Wicket);
        t.Seconds(InstantReplay::kDelay + 0.05);
        ASSERT_TRUE(t.replay->playing()) << c.name;
        t.Frames(3);
        // The press follows BeginFrame, so it belongs to the single frame run next.
        Input::BeginFrame();
        c.press();
        t.Frames(1);
        EXPECT_FALSE(t.replay->playing()) << c.name;
        EXPECT_FALSE(t.world.clock().holding()) << c.name;
        EXPECT_FALSE(t.replay->replayCamera->activeSelf()) << c.name;
        const auto lines = t.Replays();
        ASSERT_EQ(lines.size(), 2u) << c.name;
        // A skipped replay closes with "skip" in place of "end", still as the second and last
        // event.
        EXPECT_EQ(lines[1]["op"], "skip") << c.name;
        EXPECT_EQ(lines[1]["for"], "wicket") << c.name;
        Input::Reset();
    }
}

TEST(InstantReplay, OffOrLeftMidwayLeavesTimeRunning) {
    {
        ReplayFixture t;
        // This override is static and outlives the fixture, so it is reset at the end of the
        // block. The checks between are EXPECTs, which let the test reach that reset even when one
        // fails.
        ReplaySettings::forced = false;
        t.Deliver(1.5, 0.8);
        InstantReplay::BallEnded(ReplayFor::Four);
        // Waits a full second past the delay, so a replay that merely started late would be
        // noticed too.
        t.Seconds(InstantReplay::kDelay + 1);
        EXPECT_FALSE(t.replay->playing());
        EXPECT_FALSE(t.world.clock().holding());
        EXPECT_TRUE(t.Replays().empty());
        ReplaySettings::forced.reset();
    }
    {
        ReplayFixture t;
        t.Deliver(1.5, 0.8);
        InstantReplay::BallEnded(ReplayFor::Four);
        t.Seconds(InstantReplay::kDelay + 0.05);
        ASSERT_TRUE(t.replay->playing());
        // From here on the test looks only at the clock, since the replay's object has been given
        // up for destruction.
        t.world.Destroy(t.replay->gameObject());  // the match is left mid-replay
        t.Frames(2);
        EXPECT_FALSE(t.world.clock().holding()) << "the next scene's time is not held";
    }
}

TEST(ReplaySettings, TheStoredSettingUnlessTheRunDecides) {
    struct Case {
        const char* name;
        // Empty means the preference was never written; an empty `forced` leaves the decision to
        // the stored value. With 0 stored and true forced, replays are on.
        std::optional<int> stored;
        std::optional<bool> forced;
        bool on;
    };
    const Case cases[] = {
        {"a new save", {}, {}, true},      {"turned off", 0, {}, false}, {"turned on", 1, {}, true},
        {"a bot's run", {}, false, false}, {"asked for", 0, true, true},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld t;
        // Skipped for an empty value, so "a new save" exercises the default for a missing key,
        // which is on.
        if (c.stored) t.prefs.SetInt(PrefKeys::Replays, *c.stored);
        ReplaySettings::forced = c.forced;
        EXPECT_EQ(ReplaySettings::On(), c.on) << c.name;
        ReplaySettings::forced.reset();
    }
}

}  // namespace
