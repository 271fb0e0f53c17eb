// `cricket --record` and `--replay`, run as a player or a bug report would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "scenes/PreviewScene.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::ProcessResult;

// The recordings, the traces and the game's saved data all lie in one temporary folder per test,
// so a file written by one run can be handed to the next by name.
class ReplayProcess : public ::testing::Test {
protected:
    ProcessResult Cricket(const std::string& args, const std::string& env = "") {
        return testing_support::RunCricket(dir.Path().string(), args, env);
    }

    std::string File(const std::string& name) const { return (dir.Path() / name).string(); }
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before a run opens it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
    // A file that cannot be opened comes back as an empty string, not as an error. Comparing two
    // traces therefore needs another check that they hold something.
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    testing_support::TempDir dir;
};

// Keeps the trace lines of one kind of event, in order. A line without an "ev" field reads as null
// there and is passed over, while a damaged line throws.
std::vector<nlohmann::json> Lines(const std::string& text, const std::string& ev) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) {
            nlohmann::json j = nlohmann::json::parse(line);
            if (j["ev"] == ev) out.push_back(j);
        }
    return out;
}

// Where the preview's Bowl button is in a 640x360 window (pixels, y down).
engine::Vec2 BowlButtonInSmallWindow() {
    testing_support::TestWorld t;
    // The size is set before the preview is built, so the button is laid out as it will be in the
    // window size given in the recording's header.
    engine::Screen::SetSize(640, 360);
    scenes::BuildPreview(t.world);
    engine::GameObject* button = t.world.Find("Bowl Button");
    EXPECT_NE(button, nullptr);
    // The check above is not fatal, so a missing button has to be handled here; an empty rectangle
    // avoids following a null pointer.
    const engine::Rect r = button ? button->GetComponent<engine::UiRect>()->ScreenRect() : engine::Rect();
    const engine::Vec2 centre = engine::Screen::ToWindow({r.x + r.width / 2, r.y + r.height / 2});
    // The screen size is global to the test program and would affect later tests. It is reset only
    // after ToWindow has used it.
    engine::Screen::Reset();
    return centre;
}

// Makes one pointer event as JSON. The coordinates are written as plain decimals, six places long,
// which JSON reads as numbers.
std::string Point(const char* kind, engine::Vec2 p) {
    return std::string(R"({"k":")") + kind + R"(","button":"Left","x":)" + std::to_string(p.x) + R"(,"y":)" +
           std::to_string(p.y) + "}";
}

// A press dragged off the preview's Bowl button and let go there (no click), then a
// press and release on it. Frames 30-32 ran slow (0.05 s), so the click lands at
// 30/60 + 3 * 0.05 s of game time.
std::string BowlRecording() {
    const engine::Vec2 bowl = BowlButtonInSmallWindow();
    // Far enough from the button's centre that the first release falls outside it.
    const engine::Vec2 away = bowl + engine::Vec2(250, 120);
    // The header's window size must match the one used to find the button, or the points would
    // miss it.
    std::string rec = R"({"format":"cricket-input","version":1,"window":[640,360]})"
                      "\n";
    rec += R"({"f":10,"ev":[)" + Point("press", bowl) + "]}\n";
    rec += R"({"f":14,"ev":[{"k":"move","x":)" + std::to_string(away.x) + R"(,"y":)" + std::to_string(away.y) + "}]}\n";
    rec += R"({"f":16,"ev":[)" + Point("release", away) + "]}\n";
    rec += R"({"f":30,"dt":0.05,"ev":[)" + Point("press", bowl) + "]}\n";
    // A line may carry a frame time and no events; these two only make frames 31 and 32 slow.
    rec += R"({"f":31,"dt":0.05})"
           "\n"
           R"({"f":32,"dt":0.05})"
           "\n";
    // Let go 3 pixels across and 2 up from the press, still on the button, so a slight movement in
    // between must not lose the click.
    rec += R"({"f":33,"ev":[)" + Point("release", bowl + engine::Vec2(3, -2)) + "]}\n";
    return rec;
}
// Frames 0 to 29 take 0.5 s and the three slow ones 0.15 s, so the release at frame 33 comes at
// 0.65 s. Were the recorded frame times ignored it would come at 0.55 s, far outside the 0.001 s
// allowed.
constexpr double kBowlClickTime = 30.0 / 60 + 3 * 0.05;

TEST_F(ReplayProcess, HandWrittenReplayPressesThePreviewsBowlButtonAlikeEveryRun) {
    Write("bowl.jsonl", BowlRecording());

    std::string traces[2];
    for (int run = 0; run < 2; ++run) {
        const std::string trace = "trace" + std::to_string(run) + ".jsonl";
        // Sixty frames go well past the recording's last line, frame 33, so the run also shows
        // that play continues once the input is used up.
        const ProcessResult r = Cricket("--headless --scene Preview --frames 60 --replay " + File("bowl.jsonl") +
                                        " --trace " + File(trace));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("Stopped after 60 frames"), std::string::npos) << r.output;
        traces[run] = Read(trace);
    }
    EXPECT_EQ(traces[0], traces[1]);
    const auto clicks = Lines(traces[0], "click");
    // The recording holds two presses and two releases but gives one click, since the first press
    // was let go off the button. It also rules out two empty traces passing as equal.
    ASSERT_EQ(clicks.size(), 1u) << traces[0];
    EXPECT_EQ(clicks[0]["button"], "Bowl Button");
    EXPECT_NEAR(clicks[0]["t"].get<double>(), kBowlClickTime, 1e-3);
}

TEST_F(ReplayProcess, TheSameReplayInTheWindowClicksAtTheSameMoment) {
    Write("bowl.jsonl", BowlRecording());
    const ProcessResult r =
        Cricket("--scene Preview --frames 40 --replay " + File("bowl.jsonl") + " --trace " + File("trace.jsonl"),
                "SDL_VIDEODRIVER=offscreen");
    // Skips on this one message only, so any other failure to run still fails on the exit code.
    if (r.output.find("Could not open the game window") != std::string::npos) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("640x360"), std::string::npos) << r.output;  // the recorded window's size
    const auto clicks = Lines(Read("trace.jsonl"), "click");
    ASSERT_EQ(clicks.size(), 1u) << Read("trace.jsonl");
    EXPECT_EQ(clicks[0]["button"], "Bowl Button");
    EXPECT_NEAR(clicks[0]["t"].get<double>(), kBowlClickTime, 1e-3);
}

TEST_F(ReplayProcess, WindowedSessionReplaysHeadlessOnItsRealFrameTimes) {
    // Ends in "--trace ", so the file name must be the next thing added. Sharing the string gives
    // both runs the same bot, seed, ball and frame count, without which they could not be
    // compared.
    const std::string match = "--bot 0.8 --balls 1 --seed 5 --frames 150 --trace ";
    const ProcessResult windowed =
        Cricket(match + File("windowed.jsonl") + " --record " + File("session.jsonl"), "SDL_VIDEODRIVER=offscreen");
    if (windowed.output.find("Could not open the game window") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context here";
    ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
    const ProcessResult replayed =
        Cricket("--headless " + match + File("replayed.jsonl") + " --replay " + File("session.jsonl"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;

    // The window ran on real frame times, which the replay steps again: its game
    // times match the recorded ones frame by frame (it would warn otherwise).
    std::set<float> frameTimes;
    // The first line of a session is its header; each line after it stands for one frame.
    std::istringstream session(Read("session.jsonl"));
    std::string line;
    std::getline(session, line);
    EXPECT_EQ(nlohmann::json::parse(line)["window"], nlohmann::json::parse("[1280,720]"));
    int count = 0;
    while (std::getline(session, line)) {
        const auto j = nlohmann::json::parse(line);
        // Frames are numbered from 0 with no gaps, so 150 frames give 0 to 149 and leave the count
        // at 150.
        EXPECT_EQ(j["f"], count++);
        frameTimes.insert(j["dt"].get<float>());
    }
    EXPECT_EQ(count, 150);
    // At least two different frame times show that the window did not run on a fixed step; with a
    // single one, the comparison below would say little about replaying real times.
    EXPECT_GT(frameTimes.size(), 1u);
    EXPECT_EQ(replayed.output.find("no longer follows the recording"), std::string::npos) << replayed.output;
    // The traces are compared as whole texts, so a single event at another time or in another
    // order fails the test.
    EXPECT_EQ(Read("replayed.jsonl"), Read("windowed.jsonl"));
}

TEST_F(ReplayProcess, BadRecordingsAndOptionsStopBeforeTheGameStarts) {
    Write("foreign.jsonl", "GIF89a\x01\x02\n");
    Write("damaged.jsonl",
          "{\"format\":\"cricket-input\",\"version\":1,\"window\":[640,360]}\n{\"f\":1,\"ev\":[{\"k\":");
    Write("empty.jsonl", "");
    // Exit code 2 goes with an unusable recording or a bad mix of options, and 1 with a recording
    // file that cannot be written, here because its folder does not exist.
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    } cases[] = {
        {"--headless --replay " + File("foreign.jsonl"), 2, "foreign.jsonl line 1: this is not an input recording"},
        {"--headless --replay " + File("damaged.jsonl"), 2, "damaged.jsonl line 2: damaged"},
        {"--headless --replay " + File("missing.jsonl"), 2, "missing.jsonl: cannot be opened"},
        {"--headless --replay " + File("empty.jsonl"), 2, "empty.jsonl: is empty, not an input recording"},
        {"--replay " + File("empty.jsonl") + " --record " + File("again.jsonl"), 2, "cannot be used together"},
        {"--record " + File("no/such/dir.jsonl"), 1, "cannot be written"},
        {"--headless --record " + File("headless.jsonl"), 2, "cannot be used with --headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Without --headless these would open the window, were they not refused first.
        const ProcessResult r = Cricket("--scene Preview --frames 5 " + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // The game prints this text when its frames have run, so its absence shows that the run
        // was refused before playing.
        EXPECT_EQ(r.output.find("Stopped after"), std::string::npos) << r.output;
    }

    // The options clash must be found before the new recording is opened, or an empty file would
    // be left behind.
    EXPECT_FALSE(std::filesystem::exists(File("again.jsonl")));
}

// With no --frames a replay runs as long as its recording (the bowl recording's last
// line is frame 33), headless and in the window; --frames still sets its own length.
TEST_F(ReplayProcess, ReplayEndsWithItsRecordingUnlessFramesSaysOtherwise) {
    Write("bowl.jsonl", BowlRecording());
    // A header with no frames after it is a valid recording of length 0, unlike the wholly empty
    // file, which is refused.
    Write("header-only.jsonl", R"({"format":"cricket-input","version":1,"window":[640,360]})"
                               "\n");
    struct Case {
        std::string args;
        bool windowed;
        // The count is the last frame number plus one: the bowl recording ends at frame 33, which
        // makes 34 frames from 0.
        std::string stopped;
    } cases[] = {
        {"--headless --replay " + File("bowl.jsonl"), false, "Stopped after 34 frames"},
        {"--headless --replay " + File("bowl.jsonl") + " --frames 50", false, "Stopped after 50 frames"},
        {"--headless --replay " + File("header-only.jsonl"), false, "Stopped after 0 frames"},
        {"--replay " + File("bowl.jsonl"), true, "Stopped after 34 frames"},
    };
    // The command is put together here and not by Cricket, because timeout has to stand directly
    // before the game's binary. That is why the data folder is set by hand and error output is
    // joined to the rest.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // A replay that did not end by itself would be stopped by timeout (exit 124).
        const ProcessResult r = testing_support::RunShell(
            std::string(c.windowed ? "SDL_VIDEODRIVER=offscreen " : "") + "XDG_DATA_HOME='" + dir.Path().string() +
            "' timeout 60 " CRICKET_BINARY " --scene Preview " + c.args + " 2>&1");
        // Moves on instead of skipping, so the headless cases still count as a pass where no
        // window can be opened.
        if (c.windowed && r.output.find("Could not open the game window") != std::string::npos) continue;
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.stopped), std::string::npos) << r.output;
    }
}

}  // namespace
