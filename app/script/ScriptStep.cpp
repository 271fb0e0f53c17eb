/*
 * Maps step names to the parsers that build them. Instance fills the one shared registry on first
 * use, and Parse looks a name up and passes the arguments to its parser.
 */
#include "app/script/ScriptStep.h"

#include "app/script/DrillStep.h"
#include "app/script/MiniGameSteps.h"
#include "app/script/PrefStep.h"
#include "app/script/StartupSteps.h"

namespace app::script {

StepRegistry& StepRegistry::Instance() {
    // The Add functions are handed `r` because calling Instance from inside this initialiser would
    // re-enter it.
    static StepRegistry registry = [] {
        StepRegistry r;
        AddBuiltInSteps(r);
        AddAdvertSteps(r);
        AddItemSteps(r);
        AddDrillStep(r);
        AddPrefStep(r);
        AddMiniGameSteps(r);
        AddButtonWaitStep(r);
        AddControlSteps(r);
        AddLadderSteps(r);
        AddStartupSteps(r);
        AddRealTimeLimitStep(r);
        AddTournamentStep(r);
        return r;
    }();
    return registry;
}

void StepRegistry::Add(const std::string& name, std::string usage, StepParser parse) {
    // A name added twice keeps the later entry.
    steps_[name] = Entry{std::move(usage), std::move(parse)};
}

std::unique_ptr<Step> StepRegistry::Parse(const std::string& name, const StepArguments& args,
                                          std::string& error) const {
    const auto found = steps_.find(name);
    if (found == steps_.end()) {
        error = "unknown step \"" + name + "\"";
        return nullptr;
    }
    std::unique_ptr<Step> step = found->second.parse(args, error);
    // `tournament 2` ends up as "tournament needs a skill from 0 to 1 (usage: tournament SKILL)".
    if (!step) error += " (usage: " + found->second.usage + ")";
    return step;
}

}  // namespace app::script
