// The script runner in a world of its own: steps run in order, one a frame, early
// enough in the frame that the game sees a key press as a player's; and features can
// add steps of their own.
#include <gtest/gtest.h>

#include "app/script/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace app::script;

// Notes each frame whether Escape went down, came up or is held.
class KeyWatch : public engine::Component {
public:
    // Down is tested before held, so the frame of the press adds "down held " and the frame of the
    // release adds only "up ". A key held for one more frame would add a second "held ".
    void Update() override {
        if (engine::Input::GetKeyDown(engine::Key::Escape)) seen += "down ";
        if (engine::Input::GetKey(engine::Key::Escape)) seen += "held ";
        if (engine::Input::GetKeyUp(engine::Key::Escape)) seen += "up ";
    }
    std::string seen;
};

// A step a feature might add: done after `frames` ticks.
class Count final : public Step {
public:
    Count(int frames, int& ticks) : frames_(frames), ticks_(ticks) {}
    StepState Tick(engine::World&, std::string&) override {
        ++ticks_;
        // Decrements before comparing, so a count of 3 goes 2, 1, 0 and is done on its third tick.
        // A count of 0 or 1 is done on the first.
        return --frames_ <= 0 ? StepState::Done : StepState::Running;
    }

private:
    int frames_;
    // Refers to the test's own counter, which must outlive the step.
    int& ticks_;
};

// Reads a script that is expected to be good: LoadScript gives nullopt on success and an exit code
// otherwise. EXPECT is used because gtest's ASSERT macros only work in functions returning void.
std::vector<ScriptLine> Load(const std::string& text, const StepRegistry& registry = StepRegistry::Instance()) {
    testing_support::TempDir dir;
    testing_support::WriteBytes(dir.File("s.txt"), text);
    std::vector<ScriptLine> lines;
    EXPECT_EQ(LoadScript(dir.File("s.txt"), lines, registry), std::nullopt);
    return lines;
}

TEST(ScriptSteps, AKeyStepIsSeenByTheGameAsAPressAndARelease) {
    // Input state is shared by the whole process, so a key left over from an earlier test could
    // otherwise show up here.
    engine::Input::Reset();
    testing_support::TestWorld t;
    ScriptRunner& runner = StartScript(t.world, "keys", Load("key Escape\n"));
    auto& watch = t.Object("Game").AddComponent<KeyWatch>();
    t.Frames(5);
    EXPECT_EQ(watch.seen, "down held up ");
    EXPECT_TRUE(runner.finished());
    EXPECT_EQ(runner.exitCode(), 0);
    EXPECT_TRUE(t.world.quitRequested());
}

TEST(ScriptSteps, ANewStepRegisteredByAFeatureRunsInItsTurn) {
    testing_support::TestWorld t;
    // A registry of the test's own keeps "count" out of the shared instance. The built-in steps
    // are added because the script also uses wait.
    StepRegistry registry;
    AddBuiltInSteps(registry);
    int ticks = 0;
    // The factory runs while the script is being loaded. It reports bad arguments by filling error
    // and returning null, and checks the word count before reading words[0].
    registry.Add("count", "count FRAMES",
                 [&ticks](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     if (args.words.size() != 1) {
                         error = "count needs a number of frames";
                         return nullptr;
                     }
                     return std::make_unique<Count>(std::stoi(args.words[0]), ticks);
                 });
    ScriptRunner& runner = StartScript(t.world, "drills", Load("count 3\nwait 0\ncount 2\n", registry));
    t.Frames(2);
    // One tick a frame: after two frames the count of 3 is still unfinished, so the runner has not
    // left step 0.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(runner.current(), 0u);
    t.Frames(10);
    // 3 ticks and then 2 make 5. The spare frames add none, so a finished step is not ticked
    // again.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(runner.exitCode(), 0);

    std::vector<ScriptLine> lines;
    testing_support::TempDir dir;
    testing_support::WriteBytes(dir.File("bad.txt"), "count\n");
    engine::log::LogCapture capture;
    EXPECT_EQ(LoadScript(dir.File("bad.txt"), lines, registry), 2);
    // The message is put together from the path, the line number and text, the factory's error and
    // the usage given to Add.
    EXPECT_TRUE(capture.ContainsPrefix("Script " + dir.File("bad.txt") +
                                       " line 1 (count): count needs a number of frames (usage: count FRAMES)"));
}

TEST(ScriptSteps, AFailedStepEndsTheScriptThere) {
    testing_support::TestWorld t;
    ScriptRunner& runner = StartScript(t.world, "clicks", Load("wait 0\nclick Nowhere\nwait 0\n"));
    t.Frames(5);
    EXPECT_TRUE(runner.finished());
    EXPECT_EQ(runner.exitCode(), kStepFailed);
    // The index stays on the failed step, counted from 0, so the last wait was not reached.
    EXPECT_EQ(runner.current(), 1u);
}

}  // namespace
