/*
 * Loads a script into parsed lines and plays them inside the game world. LoadScript turns every
 * line into a step before StartScript hands the list to a runner, so a mistyped line surfaces
 * before any step has run. From then on Update ticks the current step once a frame, moves on when
 * it reports Done, and looks for lost saves before and after the tick. Close takes one last look
 * after the run, so the final exit code is the one it returns.
 */
#include "app/script/ScriptRunner.h"

#include <sstream>

#include "app/script/Waiting.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"

namespace app::script {
namespace {

constexpr size_t kMaxScriptBytes = 1024 * 1024;  // a longer script is refused unread

// '\r' counts as a blank so that scripts with Windows line ends parse; an all-blank text comes
// back empty.
std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

std::optional<int> LoadScript(const std::string& path, std::vector<ScriptLine>& lines, const StepRegistry& registry) {
    std::string contents, readError;
    if (!engine::ReadInputFile(path, kMaxScriptBytes, contents, readError)) {
        engine::log::Error("Cannot read the script " + readError);
        return 2;
    }
    std::istringstream in(std::move(contents));
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string text = Trimmed(raw);
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        std::string name;
        words >> name;
        StepArguments args;
        for (std::string word; words >> word;) args.words.push_back(word);
        args.rest = Trimmed(text.substr(name.size()));
        std::string error;
        std::unique_ptr<Step> step = registry.Parse(name, args, error);
        if (!step) {
            engine::log::Error("Script " + path + " line " + std::to_string(number) + " (" + text + "): " + error);
            return 2;
        }
        lines.push_back({number, text, std::move(step)});
    }
    if (in.bad()) {
        engine::log::Error("Cannot read the script " + path);
        return 2;
    }
    return std::nullopt;
}

void ScriptRunner::Fail(const ScriptLine& line, int code, const std::string& why) {
    finished_ = true;
    exitCode_ = code;
    engine::log::Error("Script " + path + " line " + std::to_string(line.number) + " (" + line.text +
                       ") failed: " + why);
    world().RequestQuit();
}

bool ScriptRunner::LostChange(const ScriptLine& line) {
    const std::string& lost = engine::PlayerPrefs::LostChange();
    if (lost.empty()) return false;
    Fail(line, kSaveFailed, "a change was not saved: " + lost);
    return true;
}

void ScriptRunner::Update() {
    if (finished_) return;
    // What the game wrote since the last step ran, in the rest of that frame.
    if (!lines.empty() && LostChange(lines[ticked_])) return;
    if (next_ >= lines.size()) {
        finished_ = true;
        engine::log::Info("Script " + path + " finished");
        world().RequestQuit();
        return;
    }
    // Kept apart from next_, which moves on when a step is done: after lines[0] finishes, next_ is
    // 1 and ticked_ still 0, so a loss found next frame is put down to lines[0].
    ticked_ = next_;
    ScriptLine& line = lines[next_];
    std::string why;
    const StepState state = line.step->Tick(world(), why);
    if (state == StepState::Failed) return Fail(line, kStepFailed, why);
    if (state == StepState::SaveFailed) return Fail(line, kSaveFailed, why);
    // Looked at before next_ moves, so a step that reports Done still fails if its change was
    // lost.
    if (LostChange(line)) return;
    if (state == StepState::Done) ++next_;
}

int ScriptRunner::Close() {
    // Only a successful run is looked at again, so an earlier failure keeps its own exit code.
    if (exitCode() == 0 && !lines.empty()) LostChange(lines.back());
    return exitCode();
}

ScriptRunner& StartScript(engine::World& world, std::string path, std::vector<ScriptLine> lines) {
    engine::GameObject& object = world.CreateObject("Script Runner");
    world.DontDestroyOnLoad(object);
    // The limit outlives a runner, so one left by an earlier script is cleared here.
    SetRealTimeLimit(0);
    ScriptRunner& runner = object.AddComponent<ScriptRunner>();
    runner.path = std::move(path);
    runner.lines = std::move(lines);
    return runner;
}

}  // namespace app::script
