// A player's recorded innings, replayed: the same input on the batting scene plays the
// same match, trace for trace, every time it is replayed.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "game/ui/MenuManager.h"
#include "tests/support/ProcessRun.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

struct Spots {
    engine::Vec2 ok, stick;
    float rim;  // pixels from the stick's centre to its rim
};

// Where the objective's OK and the batting joystick are in a 640x360 window (pixels, y down).
Spots SpotsInSmallWindow() {
    testing_support::TestWorld t;
    engine::Screen::SetSize(640, 360);
    testing_support::BuildMatch(t);
    t.Frames(2);
    auto centre = [](const engine::GameObject* o) {
        const engine::Rect r = o ? o->GetComponent<engine::UiRect>()->ScreenRect() : engine::Rect();
        return engine::Screen::ToWindow({r.x + r.width / 2, r.y + r.height / 2});
    };
    // The card is not up yet: reach its button through the screen's listener.
    auto* objective = t.world.FindObjectOfType<ObjectiveScreenListner>(true);
    // The card grows in as it opens; the recorded press lands once it is at rest.
    if (engine::Transform* card = objective ? objective->transform().Find("DialogueBox") : nullptr)
        card->SetLocalScale(engine::Vec3(1));
    engine::Transform* button = objective ? objective->transform().Find("DialogueBox/OkButton") : nullptr;
    const engine::GameObject* ok = button ? &button->gameObject() : nullptr;
    const engine::GameObject* stick =
        MenuManager::instance ? MenuManager::instance->fixedJoystickForGameplay.get() : nullptr;
    EXPECT_NE(ok, nullptr);
    EXPECT_NE(stick, nullptr);
    Spots spots{centre(ok), centre(stick), 0};
    if (stick) {
        const engine::Rect r = stick->GetComponent<engine::UiRect>()->ScreenRect();
        spots.rim = (engine::Screen::ToWindow({r.x + r.width, r.y}) - engine::Screen::ToWindow({r.x, r.y})).x / 2;
    }
    engine::Screen::Reset();
    return spots;
}

std::string Pointer(const char* kind, engine::Vec2 p) {
    return std::string(R"({"k":")") + kind + R"(","button":"Left","x":)" + std::to_string(p.x) + R"(,"y":)" +
           std::to_string(p.y) + "}";
}

// OK on the objective card, then the stick held up and to the left while the first
// ball comes, and let go as it arrives.
std::string Recording(const Spots& s) {
    const engine::Vec2 held = s.stick + engine::Vec2(-0.3f, -0.6f) * s.rim;
    std::string rec = R"({"format":"cricket-input","version":1,"window":[640,360]})"
                      "\n";
    rec += R"({"f":120,"ev":[)" + Pointer("press", s.ok) + "]}\n";
    rec += R"({"f":122,"ev":[)" + Pointer("release", s.ok) + "]}\n";
    rec += R"({"f":400,"ev":[)" + Pointer("press", s.stick) + "]}\n";
    rec +=
        R"({"f":402,"ev":[{"k":"move","x":)" + std::to_string(held.x) + R"(,"y":)" + std::to_string(held.y) + "}]}\n";
    rec += R"({"f":545,"ev":[)" + Pointer("release", held) + "]}\n";
    return rec;
}

int Count(const std::string& trace, const std::string& ev, const std::string& button = "") {
    int n = 0;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == ev && (button.empty() || j.value("button", "") == button)) ++n;
    }
    return n;
}

TEST(PlayerReplayProcess, RecordedBattingReplaysToTheSameTraceEveryTime) {
    testing_support::TempDir dir;
    const std::string recording = dir.File("innings.jsonl");
    {
        std::ofstream out(recording);
        out << Recording(SpotsInSmallWindow());
    }
    std::string traces[2];
    for (int run = 0; run < 2; ++run) {
        const std::string trace = dir.File("trace" + std::to_string(run) + ".jsonl");
        const testing_support::ProcessResult r = testing_support::RunCricket(
            dir.Path().string(),
            "--headless --mode FiveOversMatch --seed 4 --frames 900 --replay " + recording + " --trace " + trace);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("no longer follows the recording"), std::string::npos) << r.output;
        traces[run] = testing_support::ReadText(trace);
    }
    EXPECT_EQ(Count(traces[0], "click", "OkButton"), 1) << traces[0];
    EXPECT_GE(Count(traces[0], "delivery"), 1) << traces[0];
    EXPECT_EQ(Count(traces[0], "grade"), 1) << "the recorded swing was not played\n" << traces[0];
    EXPECT_TRUE(traces[0] == traces[1]) << "the same recording played a different innings";
}

}  // namespace
