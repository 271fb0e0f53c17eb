// Recorded input: the file format, the replay's timing and scaling, and a headless
// replay pressing a real button.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputFrame.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/InputReplay.h"
#include "engine/ui/Button.h"
#include "tests/engine/save/TempDir.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::InputEvent;
using engine::InputRecording;
using engine::RecordedFrame;
using T = InputEvent::Type;

// Parses a recording held in memory. The name passed here is the one that error messages begin
// with, and a null error pointer is for callers that want only the result.
std::optional<InputRecording> ReadText(const std::string& text, std::string* error = nullptr) {
    std::istringstream in(text);
    return InputRecording::Read(in, "rec.jsonl", error);
}

// The smallest header that is accepted. Tests put frame lines after it, and its 640x360 window is
// the size they expect to read back.
const std::string kHeader = R"({"format":"cricket-input","version":1,"window":[640,360]})";

InputEvent Event(T type) {
    InputEvent e;
    e.type = type;
    return e;
}

// Leaves the mouse button at its default, which the press and click tests below rely on being the
// left one.
InputEvent Pointer(T type, float x, float y) {
    InputEvent e = Event(type);
    e.position = {x, y};
    return e;
}

// Every kind of event, each with fields that differ from the defaults.
std::vector<InputEvent> OneOfEach() {
    // The event is built anew for each kind, so no field set for one kind leaks into the next and
    // ExpectSame can compare them all.
    std::vector<InputEvent> all;
    InputEvent e = Event(T::KeyDown);
    e.key = engine::Key::F12;
    e.repeat = true;
    all.push_back(e);
    e = Event(T::KeyUp);
    e.key = engine::Key::Space;
    all.push_back(e);
    e = Event(T::Text);
    // Text outside ASCII together with quotes makes the file format prove both its encoding and
    // its escaping.
    e.text = "नेट \"x\"";
    all.push_back(e);
    all.push_back(Pointer(T::MouseMove, 10.5f, 20));
    e = Pointer(T::MouseDown, 1, 2);
    e.mouse = engine::MouseButton::Middle;
    all.push_back(e);
    e = Pointer(T::MouseUp, 3, 4);
    e.mouse = engine::MouseButton::Right;
    all.push_back(e);
    e = Event(T::Wheel);
    e.scroll = {-1, 2};
    all.push_back(e);
    for (T touch : {T::TouchDown, T::TouchMove, T::TouchUp}) {
        e = Pointer(touch, 5, 6);
        e.pointerId = 7;
        all.push_back(e);
    }
    e = Event(T::PadDown);
    e.pad = engine::GamepadButton::Back;
    all.push_back(e);
    e = Event(T::PadUp);
    e.pad = engine::GamepadButton::Y;
    all.push_back(e);
    e = Event(T::PadAxis);
    e.axis = engine::GamepadAxis::LeftY;
    // -0.625 is exact in binary, so equality holds however many digits are written.
    e.value = -0.625f;
    all.push_back(e);
    e = Event(T::PadConnected);
    e.connected = true;
    all.push_back(e);
    all.push_back(Event(T::FocusLost));
    e = Event(T::Resize);
    e.size = {800, 600};
    all.push_back(e);
    all.push_back(Event(T::Quit));
    return all;
}

// Compares the fields that a kind does not use as well, so a reader that fills in a stray field is
// caught too.
void ExpectSame(const InputEvent& a, const InputEvent& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.repeat, b.repeat);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.mouse, b.mouse);
    EXPECT_EQ(a.pad, b.pad);
    EXPECT_EQ(a.axis, b.axis);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.connected, b.connected);
    EXPECT_EQ(a.pointerId, b.pointerId);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.scroll, b.scroll);
    EXPECT_EQ(a.size, b.size);
}

// Takes the full round trip through a real file: events are added, two frames are closed, the
// recorder is destroyed and the file is loaded. Frame times are compared for exact equality,
// because a replay steps the world by them and a tiny difference could change the game's course.
TEST(InputRecording, RecorderFileReadsBackEveryEventAndExactFrameTimes) {
    testing_support::TempDir dir;
    const std::string path = (dir.Path() / "session.jsonl").string();
    std::string error;
    auto recorder = engine::InputRecorder::Create(path, &error);
    ASSERT_NE(recorder, nullptr) << error;
    recorder->Start({1024, 600});
    const std::vector<InputEvent> all = OneOfEach();
    for (const InputEvent& e : all) recorder->Add(e);
    // Real frame times are arbitrary floats; a replay must step exactly the same ones.
    const float dt0 = 0.0171234567f, dt1 = 0.0333333358f;
    // Events added so far belong to the frame that ends next, so frame 0 takes them all and frame
    // 1 is written with none.
    recorder->EndFrame(0, 0.0, dt0);
    recorder->EndFrame(1, 0.0171234567, dt1);
    // Destroys the recorder before the file is read, so nothing is still waiting to be written.
    recorder.reset();

    const auto read = InputRecording::Load(path, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->windowSize, engine::Vec2(1024, 600));
    ASSERT_EQ(read->frames.size(), 2u);
    EXPECT_EQ(read->frames[0].frame, 0);
    EXPECT_EQ(read->frames[0].dt, dt0);
    EXPECT_EQ(read->frames[1].dt, dt1);
    EXPECT_EQ(read->frames[1].time, 0.0171234567);
    // A frame without input still gets its line, since its length is needed for the replay.
    EXPECT_TRUE(read->frames[1].events.empty());
    ASSERT_EQ(read->frames[0].events.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSame(read->frames[0].events[i], all[i]);
    }
}

TEST(InputRecording, DamagedOrForeignFilesAreRefusedNamingTheLine) {
    // A good line for frame 3. Used twice it breaks the rule that frame numbers must rise, and
    // used without a header it shows that the first line is not skipped.
    const std::string frame = R"({"f":3,"ev":[{"k":"move","x":1,"y":2}]})";
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"PNG\x89\x01\x02 binary junk", "rec.jsonl line 1: this is not an input recording"},
        {R"({"format":"other-game","version":1})", "rec.jsonl line 1: this is not an input recording"},
        {frame + "\n", "rec.jsonl line 1: this is not an input recording"},
        {R"({"format":"cricket-input","version":2,"window":[640,360]})", "recording version 2 is not one"},
        {R"({"format":"cricket-input","version":1})", "line 1: \"window\" must be"},
        {R"({"format":"cricket-input","version":1,"window":[0,360]})", "line 1: \"window\" must be"},
        {kHeader + "\n" + frame + "\n{\"f\":4,\"ev\":[{\"k\":\"mo", "line 3: damaged"},
        {kHeader + "\n" + frame + "\n" + frame, "line 3: frame 3 comes after frame 3"},
        {kHeader + "\n[1,2]", "line 2: a frame line is not a JSON object"},
        {kHeader + "\n{\"ev\":[]}", "line 2: \"f\" is missing"},
        {kHeader + "\n{\"f\":-1}", "line 2: the frame number is negative"},
        {kHeader + "\n{\"f\":1,\"dt\":0}", "line 2: \"dt\" is not a frame time"},
        {kHeader + "\n{\"f\":1,\"dt\":\"fast\"}", "line 2: \"dt\" is not a number"},
        {kHeader + "\n{\"f\":1,\"ev\":{}}", "line 2: \"ev\" is not a list"},
        {kHeader + "\n{\"f\":1,\"ev\":[7]}", "line 2: an event is not an object"},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"teleport\"}]}", "line 2: unknown event \"teleport\""},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"down\",\"key\":\"Spacebar\"}]}", "line 2: unknown key \"Spacebar\""},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"down\",\"key\":\"Unknown\"}]}", "line 2: unknown key \"Unknown\""},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"press\",\"button\":\"Left\",\"x\":1}]}", "line 2: \"y\" is missing"},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"move\",\"x\":1e300,\"y\":1}]}", "line 2: \"x\" is not a number"},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"axis\",\"axis\":\"LeftX\",\"v\":3}]}", "line 2: \"v\" is outside"},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"touch_down\",\"id\":-4,\"x\":1,\"y\":1}]}",
         "\"id\" is not a finger id"},
        {kHeader + "\n{\"f\":1,\"ev\":[{\"k\":\"pad\",\"connected\":1}]}", "\"connected\" is not true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ReadText(c.text, &error));
        // Looks for a part of the message only, so the wording around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    // A file that cannot be opened has no line to name, so the message must carry the path.
    EXPECT_FALSE(InputRecording::Load("/nonexistent/rec.jsonl", &error));
    EXPECT_NE(error.find("/nonexistent/rec.jsonl"), std::string::npos) << error;
}

TEST(InputRecording, EmptyFileIsRefusedAndAHeaderAloneHasNoFrames) {
    // Nothing at all and nothing but blank lines count as the same empty file, and this message
    // has no line number.
    for (const std::string text : {"", "\n\r\n"}) {
        std::string error;
        EXPECT_FALSE(ReadText(text, &error));
        EXPECT_EQ(error, "rec.jsonl: is empty, not an input recording (its first line names the format)");
    }
    // A header without frames is a valid recording, as left by a session that ended before its
    // first frame.
    const auto headerOnly = ReadText(kHeader + "\n");
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->frames.empty());
}

TEST(InputRecording, HandWrittenShortcutsRead) {
    // Blank lines, CRLF ends and left-out fields, as a person writes it.
    const auto hand = ReadText(kHeader + "\r\n\n{\"f\":5}\r\n{\"f\":9,\"ev\":[{\"k\":\"wheel\",\"dy\":-1}]}\n");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->windowSize, engine::Vec2(640, 360));
    ASSERT_EQ(hand->frames.size(), 2u);
    // A left-out frame length becomes the default one, while a left-out time stays empty, so there
    // is no recorded time to compare with.
    EXPECT_EQ(hand->frames[0].dt, InputRecording::kDefaultFrameSeconds);
    EXPECT_FALSE(hand->frames[0].time);
    // Only "dy" was written, so the sideways part is 0. The checked access makes a missing event
    // fail the test instead of reading past the end.
    EXPECT_EQ(hand->frames[1].events.at(0).scroll, engine::Vec2(0, -1));
}

// The failure shows at creation, as a null recorder and a message with the path, and not later
// while frames are being written.
TEST(InputRecording, RecorderRefusesAFileItCannotWrite) {
    std::string error;
    EXPECT_EQ(engine::InputRecorder::Create("/nonexistent/dir/session.jsonl", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/dir/session.jsonl: cannot be written"), std::string::npos) << error;
}

// Asks the replay once for each world frame and steps the world in between, so the recorded frames
// 1 and 3 must come out on the second and fourth calls. The gaps at 0 and 2 give no events and do
// not shift what follows.
TEST(InputReplay, FeedsFramesByNumberWithTheirTimesAndScalesPointersToTheWindow) {
    testing_support::TestWorld t;
    InputRecording rec;
    rec.windowSize = {640, 360};
    InputEvent resize = Event(T::Resize);
    resize.size = {320, 360};
    // The resize stands before the touch in the same frame, so the touch must already be scaled by
    // the new size.
    rec.frames = {{1, std::nullopt, 0.05f, {Pointer(T::MouseDown, 100, 50)}},
                  {3, std::nullopt, 0.02f, {resize, Pointer(T::TouchMove, 100, 50)}}};
    engine::InputReplay replay(rec);
    const engine::Vec2 window(1280, 720);

    auto f0 = replay.Next(t.world, window);  // before the first recorded frame
    EXPECT_EQ(f0.dt, InputRecording::kDefaultFrameSeconds);
    EXPECT_TRUE(f0.events.empty());
    t.world.Step(*f0.dt);

    auto f1 = replay.Next(t.world, window);
    EXPECT_EQ(f1.dt, 0.05f);
    ASSERT_EQ(f1.events.size(), 1u);
    // The window is twice the recorded size both ways, 1280 / 640 and 720 / 360, so (100, 50)
    // becomes (200, 100).
    EXPECT_EQ(f1.events[0].position, engine::Vec2(200, 100));
    t.world.Step(*f1.dt);

    EXPECT_TRUE(replay.Next(t.world, window).events.empty());  // frame 2 is left out
    t.world.Step(InputRecording::kDefaultFrameSeconds);

    // The recorded window became half as wide: its pixels count double across.
    auto f3 = replay.Next(t.world, window);
    ASSERT_EQ(f3.events.size(), 2u);
    // Across, the scale is now 1280 / 320 = 4; down, it is still 2. So (100, 50) becomes (400,
    // 100).
    EXPECT_EQ(f3.events[1].position, engine::Vec2(400, 100));
    t.world.Step(*f3.dt);

    EXPECT_TRUE(replay.finished());
    const auto after = replay.Next(t.world, window);
    // Past the last frame the replay gives no frame length, which differs from a gap, where it
    // gives the default. The caller then has to use its own.
    EXPECT_FALSE(after.dt);
    EXPECT_TRUE(after.events.empty());
}

// The recorded times match 0.02 s steps for frames 0 and 1. At frame 2 the world is at 0.04 s but
// the recording says 0.5 s, and frame 3 is off as well, yet only the first mismatch may be logged.
TEST(InputReplay, WarnsOnceWhenTheGameNoLongerFollowsTheRecordedTimes) {
    testing_support::TestWorld t;
    InputRecording rec;
    rec.frames = {{0, 0.0, 0.02f, {}}, {1, 0.02, 0.02f, {}}, {2, 0.5, 0.02f, {}}, {3, 0.9, 0.02f, {}}};
    engine::InputReplay replay(rec);
    // The capture has to exist before the world steps, or the warning would be missed.
    engine::log::LogCapture capture;
    for (int i = 0; i < 4; ++i) t.world.Step(*replay.Next(t.world, std::nullopt).dt);
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1);
    EXPECT_TRUE(capture.ContainsPrefix("The replay no longer follows the recording from frame 2"));
}

// A small interface: one button in the middle of a 1280x720 canvas.
class HeadlessReplay : public testing::Test, public testing_support::UiFixture {
protected:
    HeadlessReplay() {
        // Input is shared by the whole process, so keys or buttons left held by an earlier test
        // would show up here.
        engine::Input::Reset();
        button = &Box("Play", nullptr, {0, 0}, {200, 100}).gameObject().AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Leaves neither held input nor an open trace for the next test.
    ~HeadlessReplay() {
        engine::Input::Reset();
        engine::Trace::Close();
    }

    // The replay fills the input before Step runs, because the argument is evaluated first. Each
    // frame therefore sees its own events and is stepped by the length that the replay returns.
    void Run(engine::InputReplay& replay, int frames) {
        for (int i = 0; i < frames; ++i) world.Step(replay.FeedHeadless(world, input, testing_support::kFrame));
    }

    engine::Button* button = nullptr;
    // Kept across calls to Run, so a press in one call can be matched by a release in a later one.
    engine::InputFrame input;
    int clicks = 0;
};

// Plays a press in frame 2, a hold in frame 3 and a release in frame 4, and checks the state after
// each. The release is a little off the centre but still inside: the button is 200x100 on the
// canvas, which is 100x50 in the recorded window.
TEST_F(HeadlessReplay, RecordedPressAndReleaseClickTheButtonAtTheRecordedSize) {
    engine::Trace::OpenMemory();
    // Recorded at half size: the button's centre was at (320, 180) of that window.
    InputRecording rec;
    rec.windowSize = {640, 360};
    InputEvent up = Pointer(T::MouseUp, 322, 181);
    rec.frames = {{2, std::nullopt, 0.02f, {Pointer(T::MouseMove, 320, 180), Pointer(T::MouseDown, 320, 180)}},
                  {3, std::nullopt, 0.02f, {}},
                  {4, std::nullopt, 0.02f, {up}}};
    engine::InputReplay replay(rec);
    // Plays frames 0 to 2 and stops right after the press, when the button counts as just pressed
    // and no click has been made.
    Run(replay, 3);
    // A headless run has no window of its own, so the screen takes the recorded size and positions
    // arrive unscaled.
    EXPECT_EQ(engine::Screen::size(), engine::Vec2(640, 360));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(engine::MouseButton::Left));
    EXPECT_EQ(clicks, 0);
    // Frame 3 has no events, so the button must stay held without being pressed anew.
    Run(replay, 1);
    EXPECT_TRUE(engine::Input::GetMouseButton(engine::MouseButton::Left));
    Run(replay, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(engine::MouseButton::Left));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vec2(322, 181));
    // A click leaves exactly one trace line, and the press and the move leave none.
    ASSERT_EQ(engine::Trace::Lines().size(), 1u);
    EXPECT_NE(engine::Trace::Lines()[0].find(R"("ev":"click","button":"Play")"), std::string::npos);
    // Frame times came from the recording: frames 0-1 on the default, 2-4 on 0.02 s.
    EXPECT_NEAR(world.clock().time(), 2 * testing_support::kFrame + 3 * 0.02, 1e-6);
}

// The button covers x 540 to 740 and y 310 to 410, so the press at the centre lands on it and the
// release at (1000, 100) does not. A click needs both on the button.
TEST_F(HeadlessReplay, DragOffTheButtonDoesNotClickAndKeysAndQuitArrive) {
    InputRecording rec;
    rec.windowSize = {1280, 720};
    InputEvent key = Event(T::KeyDown);
    key.key = engine::Key::Space;
    rec.frames = {{0, std::nullopt, 0.02f, {Pointer(T::MouseDown, 640, 360)}},
                  {1, std::nullopt, 0.02f, {Pointer(T::MouseMove, 1000, 100)}},
                  {2, std::nullopt, 0.02f, {Pointer(T::MouseUp, 1000, 100), key}},
                  {3, std::nullopt, 0.02f, {Event(T::Quit)}}};
    engine::InputReplay replay(rec);
    Run(replay, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Space));
    EXPECT_FALSE(world.quitRequested());
    Run(replay, 1);
    // The key is never released in the recording. One frame later it no longer counts as just
    // pressed, but it is still held.
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::Space));
    EXPECT_TRUE(world.quitRequested());
}

// Four events go in and two pointer events come out. The right press is left out, and so is the
// second left press at (2, 2), because the button is already down; the press at (1, 1) and the
// release at (3, 3) remain.
TEST(InputFrame, OnlyLeftButtonChangesBecomePointerPresses) {
    engine::Input::Reset();
    engine::InputFrame frame;
    frame.Begin();
    InputEvent right = Pointer(T::MouseDown, 5, 5);
    right.mouse = engine::MouseButton::Right;
    for (const InputEvent& e :
         {right, Pointer(T::MouseDown, 1, 1), Pointer(T::MouseDown, 2, 2), Pointer(T::MouseUp, 3, 3)})
        frame.Apply(e);
    ASSERT_EQ(frame.pointerEvents().size(), 2u);
    EXPECT_EQ(frame.pointerEvents()[0].phase, engine::PointerEvent::Phase::Down);
    EXPECT_EQ(frame.pointerEvents()[0].position, engine::Vec2(1, 1));
    EXPECT_EQ(frame.pointerEvents()[1].phase, engine::PointerEvent::Phase::Up);
    // The right button makes no pointer event, but the game can still ask for its state.
    EXPECT_TRUE(engine::Input::GetMouseButton(engine::MouseButton::Right));
    // The right button is still held at this point, and the reset keeps it from reaching the next
    // test.
    engine::Input::Reset();
}

}  // namespace
