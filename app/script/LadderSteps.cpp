// Steps for the challenge ladder and the result screens: opening or closing a screen of
// the registry as a navigation would.
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/World.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace app::script {
namespace {

// Shows (or hides) registry screen N once the menu root is up and no scene is loading.
class ShowScreen final : public Step {
public:
    ShowScreen(int screen, bool shown) : screen_(screen), shown_(shown) {}
    StepState Tick(engine::World& world, std::string& why) override {
        ScreenManager* screens = MenuManager::Screens();
        if (!screens || world.scenes().loadPending()) {
            if (!realTime_.Expired(world)) return StepState::Running;
            why = realTime_.GaveUp("the menu root was not up with no scene loading", world);
            return StepState::Failed;
        }
        if (shown_)
            screens->ShowPanel(screen_);
        else
            screens->HidePanel(screen_);
        return StepState::Done;
    }

private:
    int screen_;
    bool shown_;
    RealTimeLimit realTime_{kRealTimeForMenus};
};

StepParser Parser(const std::string& name, bool shown) {
    return [name, shown](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        long screen = -1;
        if (args.words.size() == 1) {
            errno = 0;
            char* end = nullptr;
            screen = std::strtol(args.words[0].c_str(), &end, 10);
            if (*end != '\0' || errno != 0) screen = -1;
        }
        if (screen < 0 || screen >= ScreenManager::kScreenCount) {
            error = name + " needs a screen number from 0 to " + std::to_string(ScreenManager::kScreenCount - 1);
            return nullptr;
        }
        return std::make_unique<ShowScreen>(static_cast<int>(screen), shown);
    };
}

}  // namespace

void AddLadderSteps(StepRegistry& registry) {
    registry.Add("show-screen", "show-screen N", Parser("show-screen", true));
    registry.Add("hide-screen", "hide-screen N", Parser("hide-screen", false));
}

}  // namespace app::script
