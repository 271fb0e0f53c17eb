/*
 * Drives the static Input state by hand: BeginFrame opens a frame, the setters deliver what
 * arrived during it, and the getters are then read back. That state outlives a single test, so the
 * fixture resets it both before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace {

using engine::Input;
using engine::Key;

class InputFrames : public ::testing::Test {
protected:
    InputFrames() { Input::Reset(); }
    ~InputFrames() override { Input::Reset(); }
};

TEST_F(InputFrames, KeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    struct Frame {
        const char* events;  // what the pump saw this frame: d = down, u = up, - = nothing
        bool held, down, up;
    } frames[] = {
        {"-", false, false, false}, {"d", true, true, false},  {"-", true, false, false}, {"d", true, false, false},
        {"u", false, false, true},  {"-", false, false, false}, {"du", false, true, true},  {"-", false, false, false},
    };
    int n = 0;
    // A second "d" while the key is held gives no new down edge. "du" within one frame leaves the
    // key not held, yet reports both edges, so a tap shorter than a frame is still seen.
    for (const Frame& f : frames) {
        Input::BeginFrame();
        for (const char* e = f.events; *e; ++e)
            if (*e != '-') Input::SetKey(Key::Space, *e == 'd');
        EXPECT_EQ(Input::GetKey(Key::Space), f.held) << "frame " << n;
        EXPECT_EQ(Input::GetKeyDown(Key::Space), f.down) << "frame " << n;
        EXPECT_EQ(Input::GetKeyUp(Key::Space), f.up) << "frame " << n;
        EXPECT_FALSE(Input::GetKey(Key::Enter)) << "other keys stay untouched";
        ++n;
    }
}

TEST_F(InputFrames, TypedTextLastsOneFrame) {
    Input::BeginFrame();
    Input::AddText("Vi");
    Input::AddText("rat ");
    Input::AddText("विराट");
    EXPECT_EQ(Input::inputString(), "Virat विराट");
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputFrames, StickReadingsHaveADeadZoneAndReachFullTravel) {
    // The dead zone is 0.15 of full travel and the rest is stretched to reach 1: -4900 is about
    // -0.1495, so it reads 0, while 16384 is 0.5 and reads 0.35 / 0.85, about 0.41.
    const struct {
        int raw;
        float expect;
    } cases[] = {{0, 0}, {3000, 0}, {-4900, 0}, {32767, 1}, {-32768, -1}, {16384, (0.5f - 0.15f) / 0.85f}};
    for (const auto& c : cases) EXPECT_NEAR(Input::AxisFromRaw(c.raw), c.expect, 1e-3) << c.raw;
}

TEST_F(InputFrames, UnpluggingTheControllerReleasesItsButtonsAndCentresTheStick) {
    Input::SetGamepadConnected(true);
    Input::BeginFrame();
    Input::SetButton(engine::GamepadButton::A, true);
    Input::SetAxis(engine::GamepadAxis::LeftX, 0.8f);
    EXPECT_TRUE(Input::GetButtonDown(engine::GamepadButton::A));
    Input::BeginFrame();
    // Comes after BeginFrame so that the release edge belongs to the frame being checked.
    Input::SetGamepadConnected(false);
    EXPECT_FALSE(Input::GetButton(engine::GamepadButton::A));
    EXPECT_TRUE(Input::GetButtonUp(engine::GamepadButton::A));
    EXPECT_EQ(Input::GetAxis(engine::GamepadAxis::LeftX), 0);
}

}  // namespace
