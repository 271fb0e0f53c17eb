#pragma once
// One step of a --script, and the registry of step names. A feature that needs a new
// step adds it with StepRegistry::Instance().Add(...) before the script is read (the
// built-in steps are added by the registry itself).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app::script {

// What a failed step makes of the run: 3 (the game did not do what the script expected).
inline constexpr int kStepFailed = 3;
// A change the game or a step made was not kept in the save (a full disk, a read-only
// save): 1, as for any file the run could not write.
inline constexpr int kSaveFailed = 1;

// SaveFailed: the step failed because a value it wrote was not saved.
enum class StepState { Running, Done, Failed, SaveFailed };

class Step {
public:
    virtual ~Step() = default;
    // Called once a frame, early in the frame, until it is Done or fails; on failure
    // `why` says what went wrong. A step that waits gives up after a limit of real time
    // too (see Waiting.h), as game time stands still while the game is frozen.
    virtual StepState Tick(engine::World& world, std::string& why) = 0;
};

// A step's line after its name: `words` split at blanks, `rest` the whole remainder
// with its outer blanks trimmed (for names with blanks in them).
struct StepArguments {
    std::vector<std::string> words;
    std::string rest;
};

// Makes the step, or returns null with `error` saying what is wrong with the line.
using StepParser = std::function<std::unique_ptr<Step>(const StepArguments& args, std::string& error)>;

class StepRegistry {
public:
    // The registry with every built-in step.
    static StepRegistry& Instance();

    // `usage` is shown when a line does not parse, e.g. "until-screen N [SECONDS]".
    void Add(const std::string& name, std::string usage, StepParser parse);
    std::unique_ptr<Step> Parse(const std::string& name, const StepArguments& args, std::string& error) const;

private:
    struct Entry {
        std::string usage;
        StepParser parse;
    };
    std::map<std::string, Entry> steps_;
};

// The built-in steps: click, until-screen, wait, bat, key, expect-pref.
void AddBuiltInSteps(StepRegistry& registry);
// The player's choice on a showing advert: ad-watch, ad-close.
void AddAdvertSteps(StepRegistry& registry);
// The prize wheel: open-wheel,
// until-wheel-stops, expect-wheel, clock-forward.
void AddItemSteps(StepRegistry& registry);
// until-button: waits for a button the player could press.
void AddButtonWaitStep(StepRegistry& registry);
// bind, bind-pad, reset-controls and bat-keys (ControlSteps.cpp).
void AddControlSteps(StepRegistry& registry);
// The challenge ladder's: show-screen, hide-screen.
void AddLadderSteps(StepRegistry& registry);
// real-time-limit: the real-time limit of the waiting steps after it.
void AddRealTimeLimitStep(StepRegistry& registry);
// tournament SKILL: the stored tournament played through its screen to its end.
void AddTournamentStep(StepRegistry& registry);

}  // namespace app::script
