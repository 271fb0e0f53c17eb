/*
 * Drives the joystick with pointer events, keys and a gamepad, and follows each deflection to the
 * swing it causes. A deflection becomes the stick's input at once, while a frame turns it into the
 * band and angle kept in Constants; a swing then hands the band to the animator as "Blend" and
 * raises waitForNextShot. That is why most shots here run a frame between the drag and the
 * release. Constants and Input are static, so their state outlives a fixture and is cleared
 * between runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/PlayerPrefs.h"
#include "game/config/InputBindings.h"
#include "game/gameplay/OneButtonAim.h"
#include "tests/game/gameplay/JoystickFixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using testing_support::JoystickFixture;

// Allows a small error, since deflections travel through screen pixels and back and pick up
// rounding on the way.
void ExpectVec(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

// The z turn of a rectangle, in degrees, -180..180.
float Turn(const engine::UiRect& r) {
    // Angles past the half turn become negative: 325 reads as -35, a clockwise turn.
    float z = r.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

struct Deflection {
    const char* name;
    AxisOptions axis;
    Vec2 pointer;  // in rims from the centre
    Vec2 input;
};

// The cases fix the order of the steps: the axis option drops a component first, then the dead
// zone and the rim judge what remains. (-2, 5) on the horizontal axis becomes (-2, 0) and then
// (-1, 0); clamping first would leave x near -0.37. Past the dead zone the value is not rescaled,
// so 0.12 stays 0.12.
TEST(JoystickInput, DeadZoneRimAndAxisOptionsShapeTheDeflection) {
    const std::vector<Deflection> cases = {
        {"inside the dead zone", AxisOptions::Both, {0.06f, 0.05f}, {0, 0}},
        {"just past the dead zone", AxisOptions::Both, {0.12f, 0}, {0.12f, 0}},
        {"inside the rim", AxisOptions::Both, {0.5f, -0.25f}, {0.5f, -0.25f}},
        {"beyond the rim", AxisOptions::Both, {3, 4}, {0.6f, 0.8f}},
        {"horizontal drops y", AxisOptions::Horizontal, {0.5f, 0.75f}, {0.5f, 0}},
        {"horizontal beyond the rim", AxisOptions::Horizontal, {-2, 5}, {-1, 0}},
        {"vertical drops x", AxisOptions::Vertical, {0.75f, -0.5f}, {0, -0.5f}},
        {"vertical: the dead zone judges what is left", AxisOptions::Vertical, {0.9f, 0.05f}, {0, 0}},
    };
    for (const Deflection& c : cases) {
        // A handle range of 0.8 shortens the knob's travel but not the input: an input of (0.6,
        // 0.8) puts the knob at (48, 64) pixels.
        JoystickFixture t(0.8f);
        t.stick->axisOptions = c.axis;
        t.Hold(c.pointer);
        ExpectVec(t.stick->input, c.input, c.name);
        // The knob follows, short of the rim by the handle range.
        ExpectVec(t.stick->handle->anchoredPosition(), c.input * JoystickFixture::kRadius * 0.8f, c.name);
        t.LetGo(c.pointer);
    }
}

TEST(JoystickInput, SetUpTakesMagnitudesAndCentresTheKnob) {
    // The fixture stores both negative values as given and then runs a frame; by its end the
    // joystick has replaced them with their magnitudes.
    JoystickFixture t(-0.5f, -0.2f);
    EXPECT_EQ(t.stick->handleRange, 0.5f);
    EXPECT_EQ(t.stick->deadZone, 0.2f);
    EXPECT_EQ(t.stick->handle->anchoredPosition(), Vec2(0));
    t.Hold({0.15f, 0.1f});
    EXPECT_EQ(t.stick->input, Vec2(0));  // |(0.15, 0.1)| = 0.18 is inside the 0.2 dead zone
    t.events().PointerMove(0, JoystickFixture::Point({1, 0}));
    ExpectVec(t.stick->handle->anchoredPosition(), {50, 0}, "half range");
}

TEST(JoystickInput, OutsideACanvasTheJoystickSaysSo) {
    testing_support::TestWorld t;
    // Capturing starts before the joystick exists, so the message is caught whether it comes on
    // creation or in the frame.
    engine::log::LogCapture log;
    engine::GameObject& loose = t.Object("Loose Joystick");
    loose.AddComponent<engine::UiRect>();
    loose.AddComponent<Joystick>();
    t.Frames(1);
    EXPECT_TRUE(log.Contains("The Joystick is not placed inside a canvas"));
}

struct Snapping {
    const char* name;
    AxisOptions axis;
    Vec2 pointer;
    Vec2 direction;  // with snapX and snapY
};

// With both axes on, the angle decides which signs survive. The cases place one switch between 20
// and 25 degrees from up and the other between 65 and 70. With a single axis the angle plays no
// part: (0.2, 0.9) is close to straight up, yet horizontal still reads 1.
TEST(JoystickInput, SnappedAxesReadAsTheirSignAwayFromTheOtherAxis) {
    const float d = 0.9f;
    auto at = [d](float degreesFromUp) {
        const float a = glm::radians(degreesFromUp);
        // Sine gives x and cosine gives y because the angle runs clockwise from up: 20 degrees
        // becomes about (0.31, 0.85). The length of 0.9 lies clear of both the dead zone and the
        // rim.
        return Vec2(std::sin(a), std::cos(a)) * d;
    };
    const std::vector<Snapping> cases = {
        {"20 degrees right of up: straight up", AxisOptions::Both, at(20), {0, 1}},
        {"25 degrees right of up: diagonal", AxisOptions::Both, at(25), {1, 1}},
        {"65 degrees: diagonal", AxisOptions::Both, at(65), {1, 1}},
        {"70 degrees: straight right", AxisOptions::Both, at(70), {1, 0}},
        {"110 degrees: straight right", AxisOptions::Both, at(110), {1, 0}},
        {"160 degrees: straight down", AxisOptions::Both, at(160), {0, -1}},
        {"-30 degrees: up and left", AxisOptions::Both, at(-30), {-1, 1}},
        {"horizontal only: the sign", AxisOptions::Horizontal, {0.2f, 0.9f}, {1, 0}},
        {"vertical only: the sign", AxisOptions::Vertical, {0.9f, -0.2f}, {0, -1}},
    };
    for (const Snapping& c : cases) {
        JoystickFixture t;
        t.stick->axisOptions = c.axis;
        t.stick->snapX = t.stick->snapY = true;
        t.Hold(c.pointer);
        ExpectVec(t.stick->Direction(), c.direction, c.name);
        EXPECT_EQ(t.stick->Horizontal(), c.direction.x) << c.name;
        t.LetGo(c.pointer);
    }
}

TEST(JoystickArrow, TurnsPlacesColoursAndStretchesWithTheDeflection) {
    JoystickFixture t;
    // Pushed up and right, hard: turned right (clockwise), out at the knob, green, long.
    t.Hold({0.5f, 0.25f});
    // The turn fits -70 degrees per unit of x, so 0.5 gives -35. The length further down fits |x|
    // + |y|, here 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(Turn(t.arrow()), -35, 1e-3f);
    ExpectVec(t.arrow().anchoredPosition(), Vec2(50, 25), "pushed");
    EXPECT_EQ(t.arrowImage->color, engine::Color(0, 1, 0, 1));
    EXPECT_NEAR(t.arrow().transform().localScale().y, 0.75f, 1e-6f);
    // Pulled down and right, softly: mirrored up the pitch, red, short.
    t.events().PointerMove(0, JoystickFixture::Point({0.25f, -0.125f}));
    // A pull aims opposite to the drag: (0.25, -0.125) acts as (-0.25, 0.125), which turns the
    // arrow by +17.5 degrees and places it at (-25, 12.5).
    EXPECT_NEAR(Turn(t.arrow()), 17.5f, 1e-3f);
    ExpectVec(t.arrow().anchoredPosition(), Vec2(-25, 12.5f), "pulled");
    EXPECT_EQ(t.arrowImage->color, engine::Color(1, 0, 0, 1));
    EXPECT_NEAR(t.arrow().transform().localScale().y, 0.375f, 1e-6f);
    // Let go: straight, hidden, red again.
    t.LetGo({0.25f, -0.125f});
    EXPECT_NEAR(Turn(t.arrow()), 0, 1e-4f);
    // Hidden by a zero scale, so the arrow's object need not be deactivated.
    EXPECT_EQ(t.arrow().transform().localScale(), Vec3(0));
    EXPECT_EQ(t.arrowImage->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(t.stick->input, Vec2(0));
    EXPECT_EQ(t.stick->handle->anchoredPosition(), Vec2(0));
}

TEST(JoystickShot, BandAndAngleFollowEveryFrameAndFreezeAfterTheSwing) {
    JoystickFixture t;
    t.Hold({0.5f, 0.5f});
    t.Frames(1);
    // Band and angle are refreshed by the frame, not by the drag itself. Here |x| + |y| = 1 gives
    // the full band, and 70 * 0.5 gives 35 degrees.
    EXPECT_EQ(Constants::shortNumber, 1.0f);
    EXPECT_EQ(Constants::directionAngleForShot, 35);
    // Pulled back to the left: the aim mirrors, and 17.5 degrees truncates to 17.
    t.events().PointerMove(0, JoystickFixture::Point({-0.25f, -0.25f}));
    t.Frames(1);
    EXPECT_EQ(Constants::shortNumber, 0.6f);
    EXPECT_EQ(Constants::directionAngleForShot, 17);
    t.events().PointerMove(0, JoystickFixture::Point({-0.25f, 0.25f}));
    t.Frames(1);
    // Truncation goes toward zero: -17.5 becomes -17, where rounding down would give -18.
    EXPECT_EQ(Constants::directionAngleForShot, -17);

    t.LetGo({-0.25f, 0.25f});
    // The release raises the flag itself; no frame has run since.
    EXPECT_TRUE(Constants::waitForNextShot);
    // While the batsman swings, a new drag changes neither band nor angle.
    t.Hold({1, 0});
    t.Frames(10);
    EXPECT_EQ(Constants::shortNumber, 0.6f);
    EXPECT_EQ(Constants::directionAngleForShot, -17);
    t.LetGo({1, 0});
}

TEST(JoystickShot, ReleaseSwingsWithTheBandOfTheLastFrame) {
    {
        JoystickFixture t;
        t.Hold({0, 0});  // a tap: the stick never leaves the centre
        t.Frames(1);
        t.LetGo({0, 0});
        // Even a centred tap swings, with the weakest band of 0.2 and not with zero.
        EXPECT_EQ(t.animator->GetFloat("Blend"), 0.2f);
        EXPECT_TRUE(t.animator->GetBool("Batting"));
    }
    {
        Constants::waitForNextShot = false;
        JoystickFixture t;
        t.Hold({0, 1});
        t.Frames(1);  // banded at full strength
        // Eased off and let go before another frame: the swing keeps the last band.
        t.events().PointerMove(0, JoystickFixture::Point({0, 0.15f}));
        // No frame has seen the eased-off stick, so the band is still the 1.0 computed at full
        // deflection.
        t.LetGo({0, 0.15f});
        EXPECT_EQ(t.animator->GetFloat("Blend"), 1.0f);
    }
}

// Two releases 1.5 s apart show that there is one wait, counted from the latest release. Just
// after the first wait would have run out the batsman must still be swinging; only once the second
// has run out do the flag, "Batting" and "Blend" go back.
TEST(JoystickShot, SecondReleaseWithinTwoSecondsRestartsTheWait) {
    JoystickFixture t;
    t.Hold({0, 1});
    t.Frames(1);
    t.LetGo({0, 1});
    const double first = t.world.clock().time();
    // Must stay shorter than kWaitAfterSwing, or the first wait would end before the second
    // release and nothing would be restarted.
    t.Seconds(1.5);
    t.Hold({0, 1});
    t.LetGo({0, 1});
    const double second = t.world.clock().time();
    while (t.world.clock().time() < first + Joystick::kWaitAfterSwing + 0.2) t.Frames(1);
    EXPECT_TRUE(Constants::waitForNextShot);
    EXPECT_TRUE(t.animator->GetBool("Batting"));
    while (t.world.clock().time() < second + Joystick::kWaitAfterSwing + 0.05) t.Frames(1);
    EXPECT_FALSE(Constants::waitForNextShot);
    EXPECT_FALSE(t.animator->GetBool("Batting"));
    EXPECT_EQ(t.animator->GetFloat("Blend"), 0.0f);
    // Ready again: the band follows the stick once more.
    t.Hold({0.125f, 0});
    // The band starts following the stick again on the first frame after the wait: 0.125 falls in
    // the 0.2 band.
    t.Frames(1);
    EXPECT_EQ(Constants::shortNumber, 0.2f);
    t.LetGo({0.125f, 0});
}

// What one shot left behind: its band, its angle, and the swing's strength.
struct Shot {
    float band;
    int angle;
    float blend;
    Vec2 input;  // just before the release
};

// Plays a drag and release in a fixture of its own and returns the result as a reference for the
// keyboard and gamepad tests. The fixture is gone on return, so it never overlaps with the
// caller's.
Shot PointerShot(Vec2 deflection) {
    JoystickFixture t;
    t.Hold(deflection);
    t.Frames(1);
    // Read before the release, which sets the input back to zero.
    const Vec2 input = t.stick->input;
    t.LetGo(deflection);
    return {Constants::shortNumber, Constants::directionAngleForShot, t.animator->GetFloat("Blend"), input};
}

struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    Vec2 pointer;  // the drag that means the same
};

// Each key set must give the same input, band, angle and blend as its drag. Two keys together
// count as a unit-length diagonal, about (0.71, 0.71) and not (1, 1), hence the square root of a
// half.
TEST(JoystickKeyboard, KeysAndSpaceBatLikeTheSameDragAndRelease) {
    const float diagonal = std::sqrt(0.5f);
    const std::vector<KeyCase> cases = {
        {"up", {Key::Up}, {0, 1}},
        {"w", {Key::W}, {0, 1}},
        {"left", {Key::Left}, {-1, 0}},
        {"d", {Key::D}, {1, 0}},
        {"down", {Key::Down}, {0, -1}},
        {"up and right", {Key::Up, Key::Right}, {diagonal, diagonal}},
        {"s and a", {Key::S, Key::A}, {-diagonal, -diagonal}},
        {"none: a centred swing", {}, {0, 0}},
    };
    for (const KeyCase& c : cases) {
        const Shot pointer = PointerShot(c.pointer);
        Shot keyboard{};
        {
            Constants::waitForNextShot = false;
            JoystickFixture t;
            for (Key k : c.keys) Input::SetKey(k, true);
            t.Frames(1);
            // Saved while only the direction keys are down, since the swing recentres the stick.
            keyboard.input = t.stick->input;
            Input::BeginFrame();
            // The direction keys stay down while space is pressed, so the aim is still held in the
            // frame that swings.
            Input::SetKey(Key::Space, true);
            t.Frames(1);
            // The right-hand side is built in full before the assignment, so the input saved
            // earlier survives being passed back in.
            keyboard = {Constants::shortNumber, Constants::directionAngleForShot, t.animator->GetFloat("Blend"),
                        keyboard.input};
            EXPECT_TRUE(Constants::waitForNextShot) << c.name;
            EXPECT_EQ(t.stick->input, Vec2(0)) << c.name;
        }
        Constants::waitForNextShot = false;
        EXPECT_NEAR(keyboard.input.x, pointer.input.x, 1e-5f) << c.name;
        EXPECT_NEAR(keyboard.input.y, pointer.input.y, 1e-5f) << c.name;
        EXPECT_EQ(keyboard.band, pointer.band) << c.name;
        EXPECT_EQ(keyboard.angle, pointer.angle) << c.name;
        EXPECT_EQ(keyboard.blend, pointer.blend) << c.name;
    }
}

TEST(JoystickKeyboard, ControllerStickAndAButtonBatLikeTheSameDrag) {
    const Vec2 deflection{0.5f, 0.25f};
    const Shot pointer = PointerShot(deflection);
    Constants::waitForNextShot = false;
    JoystickFixture t;
    Input::SetGamepadConnected(true);
    Input::SetAxis(engine::GamepadAxis::LeftX, deflection.x);
    // The same signs as the drag are expected to give the same input, so a positive LeftY means up
    // here.
    Input::SetAxis(engine::GamepadAxis::LeftY, deflection.y);
    t.Frames(1);
    ExpectVec(t.stick->input, pointer.input, "stick");
    Input::BeginFrame();
    Input::SetButton(engine::GamepadButton::A, true);
    t.Frames(1);
    EXPECT_EQ(Constants::shortNumber, pointer.band);
    EXPECT_EQ(Constants::directionAngleForShot, pointer.angle);
    EXPECT_EQ(t.animator->GetFloat("Blend"), pointer.blend);
    EXPECT_TRUE(Constants::waitForNextShot);
}

// Without keys down, the keyboard must leave the stick alone, however many frames pass. Only
// letting go of a key recentres it, and that once.
TEST(JoystickKeyboard, IdleKeysNeverPullAFingerBack) {
    JoystickFixture t;
    t.Hold({0.5f, 0.5f});
    t.Frames(3);
    ExpectVec(t.stick->input, {0.5f, 0.5f}, "held by the finger");
    // A key pressed and let go recentres the stick once; the finger's next move takes over.
    Input::SetKey(Key::Up, true);
    t.Frames(1);
    ExpectVec(t.stick->input, {0, 1}, "key");
    Input::SetKey(Key::Up, false);
    t.Frames(1);
    EXPECT_EQ(t.stick->input, Vec2(0));
    // The finger was never lifted, so a move is enough to take the stick back. Three frames follow
    // to show that the recentring does not repeat.
    t.events().PointerMove(0, JoystickFixture::Point({0.25f, 0.5f}));
    t.Frames(3);
    ExpectVec(t.stick->input, {0.25f, 0.5f}, "finger again");
    t.LetGo({0.25f, 0.5f});
}

}  // namespace

namespace {

// Runs with the default binding and then with the swing moved to K. In each run exactly one of
// space and K may raise the flag, so a remap must both add the new key and drop the old one.
TEST(JoystickKeyboard, ARemappedSwingKeySwingsAndTheOldOneNoLonger) {
    for (const bool remapped : {false, true}) {
        Constants::waitForNextShot = false;
        JoystickFixture t;
        if (remapped) InputBindings::BindKey(InputAction::Swing, Key::K, InputBindings::Clash::Refuse);
        Input::BeginFrame();
        Input::SetKey(Key::Space, true);
        t.Frames(1);
        EXPECT_EQ(Constants::waitForNextShot, !remapped) << "space, remapped " << remapped;
        Input::SetKey(Key::Space, false);
        // Space has raised the flag in the default run; left up, it would look as though K had
        // swung.
        Constants::waitForNextShot = false;
        Input::BeginFrame();
        Input::SetKey(Key::K, true);
        t.Frames(1);
        EXPECT_EQ(Constants::waitForNextShot, remapped) << "k, remapped " << remapped;
        Input::Reset();
    }
}

// The aims fit x = lateral / 2, limited to 0.5 either way, and y = 1 - |x|. A lateral of 0.5 gives
// (0.25, 0.75), while 3 is cut to (0.5, 0.5). The parts add up to 1 in size, the sum that gave
// band 1.0 in the drag tests.
TEST(JoystickKeyboard, OneButtonBattingAimsAlongTheBallsLineInTheStrongestBand) {
    struct Line {
        float lateral;
        Vec2 aim;
    };
    for (const Line& c : std::vector<Line>{
             {0, {0, 1}}, {0.5f, {0.25f, 0.75f}}, {-0.5f, {-0.25f, 0.75f}}, {3, {0.5f, 0.5f}}, {-3, {-0.5f, 0.5f}}}) {
        const Vec2 aim = one_button::AimForLine(c.lateral);
        EXPECT_NEAR(aim.x, c.aim.x, 1e-5f) << c.lateral;
        EXPECT_NEAR(aim.y, c.aim.y, 1e-5f) << c.lateral;
        EXPECT_NEAR(std::abs(aim.x) + std::abs(aim.y), 1, 1e-5f) << "the strongest band";
    }
    // With the setting on, the arrow keys no longer steer: the game holds the aim.
    JoystickFixture t;
    engine::PlayerPrefs::SetInt(PrefKeys::OneButtonBatting, 1);
    // Left would pull the stick to (-1, 0) if the keys still steered, so the (0, 1) below can only
    // be the game's own aim.
    Input::SetKey(Key::Left, true);
    t.Frames(1);
    ExpectVec(t.stick->input, {0, 1}, "no ball yet: straight up at full strength");
    Input::Reset();
}

}  // namespace

namespace {

TEST(JoystickShot, HoldToSwingSwingsOnTheTouchAndNotAgainOnTheLetGo) {
    for (const bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "hold to swing" : "release to swing");
        Constants::waitForNextShot = false;
        JoystickFixture t;
        engine::PlayerPrefs::SetInt(PrefKeys::HoldToSwing, hold ? 1 : 0);
        // The touch lands half a rim up, outside the dead zone, so the stick is deflected without
        // a drag.
        t.events().PointerDown(0, JoystickFixture::Point({0, 0.5f}));
        t.Frames(1);
        EXPECT_EQ(Constants::waitForNextShot, hold) << "the touch";
        // Cleared between touch and let-go so that each check sees only its own swing. Otherwise
        // the flag from the touch would still be up and would pass for a second swing.
        Constants::waitForNextShot = false;
        t.LetGo({0, 0.5f});
        t.Frames(1);
        EXPECT_EQ(Constants::waitForNextShot, !hold) << "the let-go";
    }
}

}  // namespace
