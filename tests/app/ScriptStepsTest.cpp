// The script runner in a world of its own: steps run in order, one a frame, early
// enough in the frame that the game sees a key press as a player's; and features can
// add steps of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/script/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/FileSizeLimit.h"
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

// A save file holding TotalCash 2500 on a disk that is full from then on: the write-ahead
// log may not grow, so every later write fails.
struct FullDiskWorld {
    FullDiskWorld() {
        store.SetInt("TotalCash", 2500);
        engine::PlayerPrefs::Use(&store);
        full.emplace(std::filesystem::file_size(path + "-wal"));
    }
    testing_support::TempDir dir;
    std::string path = dir.File("prefs.db");
    engine::SqlitePrefStore store{path};
    testing_support::TestWorld t;
    std::optional<testing_support::FileSizeLimit> full;
};

// Saves the store pack's counter in its third frame, as the game does once an advert paid.
class PackCounter : public engine::Component {
public:
    void Update() override {
        if (++frames_ == 3) engine::PlayerPrefs::SetInt("Reward0", 1);
    }

private:
    int frames_ = 0;
};

TEST(ScriptSteps, AChangeTheSaveDidNotKeepFailsTheStepWithExitCode1) {
    struct Case {
        const char* script;
        bool packCounter;  // the game saves a value while the first step runs
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.5\nexpect-pref Reward0 1\n", true, "line 1 (wait 0.5) failed: a change was not saved: the save file "},
        {"set-pref TotalCash int 9\nexpect-pref TotalCash 9\n", false,
         "line 1 (set-pref TotalCash int 9) failed: cannot set \"TotalCash\": the value was not saved: the save file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FullDiskWorld w;
        engine::log::LogCapture capture;
        ScriptRunner& runner = StartScript(w.t.world, "full", Load(c.script));
        if (c.packCounter) w.t.Object("Store").AddComponent<PackCounter>();
        w.t.Frames(60);
        ASSERT_TRUE(runner.finished());
        EXPECT_EQ(runner.exitCode(), kSaveFailed);
        EXPECT_EQ(runner.current(), 0u);
        EXPECT_TRUE(capture.ContainsPrefix(std::string("Script full ") + c.message + w.path + " was not written: "))
            << c.message;
    }
}

TEST(ScriptSteps, ExpectPrefReadsTheSaveFileNotWhatAFailedWriteLeftInMemory) {
    struct Case {
        const char* script;
        int exitCode;
    };
    const Case cases[] = {
        {"expect-pref TotalCash 2500\n", 0},
        {"expect-pref TotalCash 2600\n", kStepFailed},
        {"expect-pref PlayerName Lara\n", kStepFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FullDiskWorld w;
        // Written past PlayerPrefs, so only the file can tell that they were lost.
        w.store.SetInt("TotalCash", 2600);
        w.store.SetString("PlayerName", "Lara");
        ASSERT_EQ(w.store.GetInt("TotalCash", 0), 2600) << "the store's cache has the lost value";
        ASSERT_FALSE(w.store.WriteProblem().empty());
        ScriptRunner& runner = StartScript(w.t.world, "full", Load(c.script));
        w.t.Frames(5);
        ASSERT_TRUE(runner.finished());
        EXPECT_EQ(runner.exitCode(), c.exitCode);
    }
}

}  // namespace
