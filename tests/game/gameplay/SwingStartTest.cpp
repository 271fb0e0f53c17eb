// Letting go of the joystick, by finger or key, records when it happened: the moment a
// precisely timed swing is graded from.
#include <gtest/gtest.h>

#include "engine/platform/InputFrame.h"
#include "engine/platform/PointerRouting.h"
#include "tests/game/gameplay/JoystickFixture.h"

namespace {

using testing_support::JoystickFixture;

TEST(SwingStart, TheReleaseTimeIsWhenTheFingerOrKeyMovedNotTheFrameThatReadIt) {
    JoystickFixture f;
    GameManager* game = GameManager::instance.get();
    ASSERT_NE(game, nullptr);
    f.Frames(20);
    const double now = f.world.clock().time();

    // A finger lifted 9 ms before the frame read it.
    f.Hold({0, 1});
    engine::InputEvent up;
    up.type = engine::InputEvent::Type::TouchUp;
    up.position = engine::Vec2(640, 360 - JoystickFixture::kRadius);
    up.age = 0.009f;
    engine::InputFrame frame;
    frame.Begin(1.0f / 60);
    frame.Apply(up);
    engine::RoutePointers(f.world, frame.pointerEvents(), frame.keyPresses());
    EXPECT_NEAR(game->swingStartedAt, now + 1.0 / 60 - 0.009, 1e-6);

    // Space pressed 4 ms before its frame.
    game->swingStartedAt = -1;
    f.Frames(150);  // the batsman back in his stance
    frame.Begin(1.0f / 60);
    engine::InputEvent space;
    space.type = engine::InputEvent::Type::KeyDown;
    space.key = engine::Key::Space;
    space.age = 0.004f;
    const double before = f.world.clock().time();
    frame.Apply(space);
    f.Frames(1);
    EXPECT_NEAR(game->swingStartedAt, before + 1.0 / 60 - 0.004, 1e-6);
}

}  // namespace
