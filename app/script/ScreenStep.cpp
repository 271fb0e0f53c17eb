// `show-screen N`: opens a registry screen as the button that leads to it would, for
// screens whose button lives on a screen that is not built yet.
#include <exception>
#include <memory>
#include <string>

#include "app/script/ScriptStep.h"
#include "engine/core/World.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenIds.h"
#include "game/ui/ScreenManager.h"

namespace app::script {
namespace {

class ShowScreen final : public Step {
public:
    explicit ShowScreen(int id) : id_(id) {}
    StepState Tick(engine::World& world, std::string& why) override {
        ScreenManager* screens = MenuManager::Screens();
        const double now = world.clock().unscaledTime();
        if (startedAt_ < 0) startedAt_ = now;
        if (!screens) {
            // The menu root comes up with the start-up chain's first scenes.
            if (now - startedAt_ < kWaitForMenus) return StepState::Running;
            why = "there is no screen registry to show screen " + std::to_string(id_) + " on";
            return StepState::Failed;
        }
        screens->ShowPanel(id_);
        return StepState::Done;
    }

private:
    static constexpr double kWaitForMenus = 10;  // seconds
    int id_;
    double startedAt_ = -1;
};

}  // namespace

void AddScreenStep(StepRegistry& registry) {
    registry.Add("show-screen", "show-screen N", [](const StepArguments& args, std::string& error) {
        std::unique_ptr<Step> step;
        size_t used = 0;
        int id = -1;
        if (args.words.size() == 1) try {
                id = std::stoi(args.words[0], &used);
            } catch (const std::exception&) {
                used = 0;
            }
        if (used == 0 || used != args.words[0].size() || id < 0 || id >= ScreenId::kCount) {
            error = "the screen is a number from 0 to " + std::to_string(ScreenId::kCount - 1);
            return step;
        }
        step = std::make_unique<ShowScreen>(id);
        return step;
    });
}

}  // namespace app::script
