#pragma once
// The steps that play a scene with a bot (bat, drill, mini): each waits until its scene is
// up and started, puts its bot in, and is done once the bot has played the innings, the
// drill or the visit out. Each gives up after kRealTimeToPlay of real time.
#include <memory>
#include <optional>
#include <string>

#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace app::script {

template <class Bot>
class PlayStep : public Step {
public:
    StepState Tick(engine::World& world, std::string& why) final {
        if (realTime_.Expired(world)) {
            why = realTime_.GaveUp(bot_ ? play_.notOver : play_.notUp, world);
            if (bot_) world.Destroy(bot_->gameObject());
            return StepState::Failed;
        }
        if (!bot_) {
            // The scene's start (a frame after its manager is there) may still set things up
            // the bot must find, such as the objective screen or the first drill.
            if (!SceneUp(world)) {
                sceneSeen_ = false;
                return StepState::Running;
            }
            if (!sceneSeen_) {
                sceneSeen_ = true;
                return StepState::Running;
            }
            engine::GameObject& object = world.CreateObject(play_.bot);
            if (play_.acrossScenes) world.DontDestroyOnLoad(object);
            Bot& bot = object.AddComponent<Bot>();
            bot.skill = skill_;
            Ready(bot);
            bot_ = &bot;
            return StepState::Running;
        }
        BeforeFrame(*bot_);
        if (!Over(*bot_)) return StepState::Running;
        world.Destroy(bot_->gameObject());
        return StepState::Done;
    }

protected:
    struct Play {
        const char* bot;    // the bot's object, e.g. "Script Batting Bot"
        bool acrossScenes;  // the bot's object outlives scene loads
        // What did not happen when the step gives up, before and after the bot came in
        // ("the batting scene did not come up", "the innings was not decided").
        const char* notUp;
        const char* notOver;
    };
    PlayStep(float skill, const Play& play) : skill_(skill), play_(play) {}
    // The scene's manager is there.
    virtual bool SceneUp(engine::World& world) const = 0;
    // The bot is in, with its skill; anything more it needs to know.
    virtual void Ready(Bot&) {}
    // Every frame the bot is in, before the frame's components run.
    virtual void BeforeFrame(Bot&) {}
    virtual bool Over(const Bot& bot) const = 0;

private:
    float skill_;
    Play play_;
    bool sceneSeen_ = false;
    engine::Ref<Bot> bot_;
    RealTimeLimit realTime_{kRealTimeToPlay};
};

// A play step's skill: the line's one number, from 0 to 1.
std::optional<float> PlaySkill(const StepArguments& args);

// Parses `NAME SKILL` into a `Play` (a PlayStep made from the skill).
template <class Play>
StepParser PlayParser(std::string name) {
    return [name](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        const std::optional<float> skill = PlaySkill(args);
        if (!skill) {
            error = name + " needs a skill from 0 to 1";
            return nullptr;
        }
        return std::make_unique<Play>(*skill);
    };
}

}  // namespace app::script
