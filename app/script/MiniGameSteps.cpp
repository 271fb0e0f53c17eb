#include "app/script/MiniGameSteps.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/MiniGameBot.h"
#include "app/MiniGameEntry.h"
#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/World.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SceneNames.h"
#include "game/ui/ScreenIds.h"
#include "game/ui/ScreenManager.h"

namespace app::script {
namespace {

class Search final : public Step {
public:
    StepState Tick(engine::World& world, std::string& why) override {
        if (realTime_.Expired(world)) {
            why = realTime_.GaveUp("the opponent search (screen 22) did not show", world);
            return StepState::Failed;
        }
        ScreenManager* screens = MenuManager::Screens();
        if (!screens) return StepState::Running;
        if (const engine::GameObject* shown = screens->GetScreenStatus(ScreenId::kMultiplayerMatchmaking);
            shown && shown->activeInHierarchy())
            return StepState::Done;
        for (MiniGameEntry* entry : world.FindObjectsOfType<MiniGameEntry>()) entry->viaSearch = true;
        if (!world.FindObjectOfType<MiniGameEntry>() && world.scenes().activeSceneName() == SceneName::kMainMenu &&
            !world.scenes().loadPending()) {
            screens->HidePanel(ScreenId::kMainMenu);
            screens->ShowPanel(ScreenId::kMultiplayerMatchmaking);
        }
        return StepState::Running;
    }

private:
    RealTimeLimit realTime_{kRealTimeForMenus};
};

class Mini final : public Step {
public:
    explicit Mini(float skill) : skill_(skill) {}
    StepState Tick(engine::World& world, std::string& why) override {
        if (realTime_.Expired(world)) {
            why = realTime_.GaveUp(bot_ ? "the visit did not end" : "the mini game did not come up", world);
            if (bot_) world.Destroy(bot_->gameObject());
            return StepState::Failed;
        }
        if (!bot_) {
            // The scene must be up and started.
            if (!MiniGame1Manager::instance) {
                sceneSeen_ = false;
                return StepState::Running;
            }
            if (!sceneSeen_) {
                sceneSeen_ = true;
                return StepState::Running;
            }
            engine::GameObject& object = world.CreateObject("Script Mini Game Bot");
            MiniGameBot& bot = object.AddComponent<MiniGameBot>();
            bot.skill = skill_;
            bot_ = &bot;
            return StepState::Running;
        }
        if (!bot_->over()) return StepState::Running;
        world.Destroy(bot_->gameObject());
        return StepState::Done;
    }

private:
    float skill_;
    bool sceneSeen_ = false;
    engine::Ref<MiniGameBot> bot_;
    RealTimeLimit realTime_{kRealTimeToPlay};
};

}  // namespace

void AddMiniGameSteps(StepRegistry& registry) {
    registry.Add("search", "search", [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        if (!args.words.empty()) {
            error = "search takes nothing after it";
            return nullptr;
        }
        return std::make_unique<Search>();
    });
    registry.Add("mini", "mini SKILL", [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        errno = 0;
        char* end = nullptr;
        const std::string text = args.words.size() == 1 ? args.words[0] : std::string();
        const double skill = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(skill) || skill < 0 || skill > 1) {
            error = "mini needs a skill from 0 to 1";
            return nullptr;
        }
        return std::make_unique<Mini>(static_cast<float>(skill));
    });
}

}  // namespace app::script
