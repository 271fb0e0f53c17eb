#pragma once
// A --script: a plain-text file of steps, one a line, run against the game's own
// interface. Blank lines and lines starting with '#' are skipped. The file is read
// and every line checked before the game starts; the runner then plays the steps in
// order, one a frame at most, and asks the game to quit when the last is done or a
// step fails. A change the game could not save (PlayerPrefs::LostChange()) fails the
// step during which it was lost, with kSaveFailed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script/ScriptStep.h"
#include "engine/core/Component.h"

namespace app::script {

struct ScriptLine {
    int number = 0;    // in the file, from 1
    std::string text;  // as written, without its outer blanks
    std::unique_ptr<Step> step;
};

// Reads the script; an exit code when the game must not start: 2 (the reason logged)
// for a file that cannot be read or a line that does not parse, naming the line.
std::optional<int> LoadScript(const std::string& path, std::vector<ScriptLine>& lines,
                              const StepRegistry& registry = StepRegistry::Instance());

class ScriptRunner : public engine::Component {
public:
    std::string path;  // for the messages
    std::vector<ScriptLine> lines;

    void Update() override;

    bool finished() const { return finished_; }
    // 0 once every step is done; kStepFailed once a step failed (kSaveFailed for a change
    // that was not saved); 3 too while unfinished.
    int exitCode() const { return finished_ ? exitCode_ : kStepFailed; }
    size_t current() const { return next_; }

    // Once the game has stopped and saved: a change lost after the last step (at the
    // end of the run) fails the script too. Returns exitCode().
    int Close();

private:
    // Fails the script at `line` with `code`.
    void Fail(const ScriptLine& line, int code, const std::string& why);
    // A change lost since the last look fails the script at `line`; true if so.
    bool LostChange(const ScriptLine& line);

    size_t next_ = 0;
    size_t ticked_ = 0;  // the line that ran last (a change lost after it is put down to it)
    bool finished_ = false;
    int exitCode_ = 0;
};

// Puts a runner for `lines` into the world, kept across scene loads. Create it before
// the first scene, so each frame its step runs before the game's components.
ScriptRunner& StartScript(engine::World& world, std::string path, std::vector<ScriptLine> lines);

}  // namespace app::script
