#include "app/script/DrillStep.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/DrillBot.h"
#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/World.h"
#include "game/activity/ActivityManager.h"

namespace app::script {
namespace {

class Drill final : public Step {
public:
    explicit Drill(float skill) : skill_(skill) {}
    StepState Tick(engine::World& world, std::string& why) override {
        if (realTime_.Expired(world)) {
            why =
                realTime_.GaveUp(bot_ ? "the drill was not won or lost" : "the practice scene did not come up", world);
            if (bot_) world.Destroy(bot_->gameObject());
            return StepState::Failed;
        }
        if (!bot_) {
            // The practice scene must be up and started (its start begins the drill).
            if (!ActivityManager::instance) {
                sceneSeen_ = false;
                return StepState::Running;
            }
            if (!sceneSeen_) {
                sceneSeen_ = true;
                return StepState::Running;
            }
            engine::GameObject& object = world.CreateObject("Script Drill Bot");
            world.DontDestroyOnLoad(object);
            DrillBot& bot = object.AddComponent<DrillBot>();
            bot.skill = skill_;
            bot_ = &bot;
            return StepState::Running;
        }
        if (!bot_->finished()) return StepState::Running;
        world.Destroy(bot_->gameObject());
        return StepState::Done;
    }

private:
    float skill_;
    bool sceneSeen_ = false;
    engine::Ref<DrillBot> bot_;
    RealTimeLimit realTime_{kRealTimeToPlay};
};

}  // namespace

void AddDrillStep(StepRegistry& registry) {
    registry.Add("drill", "drill SKILL", [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        errno = 0;
        char* end = nullptr;
        const std::string text = args.words.size() == 1 ? args.words[0] : std::string();
        const double skill = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(skill) || skill < 0 || skill > 1) {
            error = "drill needs a skill from 0 to 1";
            return nullptr;
        }
        return std::make_unique<Drill>(static_cast<float>(skill));
    });
}

}  // namespace app::script
