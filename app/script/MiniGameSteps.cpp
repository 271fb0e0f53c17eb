/*
 * Brings up the opponent search from a script and plays the mini game with a bot. Search works
 * frame by frame, marking entries or switching panels until the matchmaking screen is active. Mini
 * starts from the game's manager being there and lasts until the bot reports that it is over. The
 * two steps share no state, so their order is up to the script.
 */
#include "app/script/MiniGameSteps.h"

#include <memory>
#include <string>

#include "app/MiniGameBot.h"
#include "app/MiniGameEntry.h"
#include "app/script/PlayStep.h"
#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/World.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace app::script {
namespace {

class Search final : public Step {
public:
    StepState Tick(engine::World& world, std::string& why) override {
        // The limit is tested first, so a screen that appears only on the frame when time runs out
        // still counts as a failure.
        if (realTime_.Expired(world)) {
            why = realTime_.GaveUp("the opponent search (screen 22) did not show", world);
            return StepState::Failed;
        }
        ScreenManager* screens = MenuManager::Screens();
        if (!screens) return StepState::Running;
        if (const engine::GameObject* shown = screens->GetScreenStatus(ScreenId::kMultiplayerMatchmaking);
            shown && shown->activeInHierarchy())
            return StepState::Done;
        // Repeated each tick because an entry may turn up on a later frame.
        for (MiniGameEntry* entry : world.FindObjectsOfType<MiniGameEntry>()) entry->viaSearch = true;
        // Panels are switched only when no entry exists and the main menu scene is active with no
        // load pending. Otherwise the step just waits and looks again next frame.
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

class Mini final : public PlayStep<MiniGameBot> {
public:
    explicit Mini(float skill)
        : PlayStep(skill, {"Script Mini Game Bot", false, "the mini game did not come up", "the visit did not end"}) {}

private:
    bool SceneUp(engine::World&) const override { return MiniGame1Manager::instance != nullptr; }
    bool Over(const MiniGameBot& bot) const override { return bot.over(); }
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
    registry.Add("mini", "mini SKILL", PlayParser<Mini>("mini"));
}

}  // namespace app::script
