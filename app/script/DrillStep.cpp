/*
 * Lets a script play a practice drill: the registered parser turns a skill into a Drill step,
 * whose scene counts as up once an ActivityManager exists and which is over when the drill bot
 * reports that it has finished.
 */
#include "app/script/DrillStep.h"

#include "app/DrillBot.h"
#include "app/script/PlayStep.h"
#include "app/script/ScriptStep.h"
#include "engine/core/World.h"
#include "game/activity/ActivityManager.h"

namespace app::script {
namespace {

class Drill final : public PlayStep<DrillBot> {
public:
    explicit Drill(float skill)
        : PlayStep(skill,
                   {"Script Drill Bot", true, "the practice scene did not come up", "the drill was not won or lost"}) {}

private:
    // Its start begins the drill.
    bool SceneUp(engine::World&) const override { return ActivityManager::instance != nullptr; }
    bool Over(const DrillBot& bot) const override { return bot.finished(); }
};

}  // namespace

void AddDrillStep(StepRegistry& registry) { registry.Add("drill", "drill SKILL", PlayParser<Drill>("drill")); }

}  // namespace app::script
