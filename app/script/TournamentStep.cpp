// tournament SKILL: plays the stored tournament through its screen to its end, as a player
// would: NEXT MATCH on the hub, PLAY on each pre-match and super-over card, the innings
// batted by the bot (a `bat SKILL` step), CONTINUE on each post-match card (and START on
// the set-up when none is stored); done once the tournament is won or lost and its last
// card is passed.
#include <memory>
#include <string>

#include "app/script/PlayStep.h"
#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/tournament/TournamentMatch.h"
#include "game/tournament/TournamentStore.h"

namespace app::script {
namespace {

engine::Button* Active(engine::World& world, const char* name) {
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>())
        if (button->IsInteractable() && button->name() == name) return button;
    return nullptr;
}

bool Over() {
    const std::optional<tournament::Progress> progress = TournamentStore::Load();
    return progress && progress->StatusNow() != tournament::Status::Playing &&
           TournamentMatch::Current().phase == TournamentMatch::Phase::None;
}

class PlayTournament final : public Step {
public:
    explicit PlayTournament(std::string skill) : skill_(std::move(skill)) {}

    StepState Tick(engine::World& world, std::string& why) override {
        if (realTime_.Expired(world)) {
            why = realTime_.GaveUp("the tournament did not end", world);
            return StepState::Failed;
        }
        if (bat_) {
            const StepState state = bat_->Tick(world, why);
            if (state != StepState::Running) bat_.reset();
            return state == StepState::Done ? StepState::Running : state;
        }
        if (load_ != Load::None) {
            // The batting scene loads (afresh for a super over) before the bot comes in.
            const bool pending = world.scenes().loadPending();
            if (load_ == Load::Asked) {
                if (pending) load_ = Load::Pending;
                return StepState::Running;
            }
            if (pending) return StepState::Running;
            load_ = Load::None;
            std::string error;
            bat_ = StepRegistry::Instance().Parse("bat", {{skill_}, skill_}, error);
            if (!bat_) {
                why = error;
                return StepState::Failed;
            }
            return StepState::Running;
        }
        if (Over()) return StepState::Done;
        if (engine::Button* play = Active(world, "TournamentPlay")) {
            play->Click();
            load_ = Load::Asked;
            return StepState::Running;
        }
        for (const char* name : {"TournamentContinue", "TournamentNext", "TournamentStart"})
            if (engine::Button* button = Active(world, name)) {
                button->Click();
                return StepState::Running;
            }
        return StepState::Running;
    }

private:
    std::string skill_;
    std::unique_ptr<Step> bat_;
    enum class Load { None, Asked, Pending } load_ = Load::None;
    RealTimeLimit realTime_{kRealTimeToPlay * 6};
};

}  // namespace

void AddTournamentStep(StepRegistry& registry) {
    registry.Add("tournament", "tournament SKILL",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     if (!PlaySkill(args)) {
                         error = "tournament needs a skill from 0 to 1";
                         return nullptr;
                     }
                     return std::make_unique<PlayTournament>(args.words[0]);
                 });
}

}  // namespace app::script
