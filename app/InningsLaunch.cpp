/*
 * Puts an innings' settings into the match state, then leaves objects in the world that carry it
 * through the scene loads. LaunchInnings also asks for the first start-up scene between the two
 * steps, while EnterInnings loads none. The match state must be written first, because the bot's
 * ball count may be read from it.
 */
#include "app/InningsLaunch.h"

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "app/QuickStart.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/TutorialSteps.h"
#include "game/ui/MenuManager.h"

namespace app {

void WriteFreshInstall() {
    Constants::WriteFirstRunDefaults();
    // Written after the defaults, so that this step is the one that stays and TutorialDue does not
    // see a first run.
    Constants::SetPrefs(PrefKeys::TutorialManager, TutorialStep::kDealOfferShown);
}

bool TutorialDue() { return Constants::GetPref(PrefKeys::TutorialManager) == TutorialStep::kFirstRun; }

namespace {
InningsEntry LeaveQuickStart(engine::World& world, const InningsPlan& plan) {
    InningsEntry entry;
    auto& startObject = world.CreateObject("Quick Start");
    // The start-up chain changes scenes before the innings begins; without this the quick start
    // would be destroyed on the way.
    world.DontDestroyOnLoad(startObject);
    entry.start = &startObject.AddComponent<QuickStart>();
    entry.start->mode = plan.mode;
    entry.start->balls = plan.balls;
    entry.start->target = plan.target;
    entry.start->tutorial = plan.tutorial;
    if (!plan.bot) return entry;
    auto& botObject = world.CreateObject("Batting Bot");
    world.DontDestroyOnLoad(botObject);
    entry.bot = &botObject.AddComponent<BattingBot>();
    entry.bot->skill = *plan.bot;
    // The plan's own limit comes first, so a plan with 12 balls gives the bot 12 deliveries;
    // without one it plays the tutorial's length, or else the current totalBalls.
    entry.bot->balls = plan.balls.value_or(plan.tutorial ? MenuManager::kTutorialInnings : Constants::totalBalls);
    // The tutorial innings goes on as beat-your-best play: a wicket is answered by the revive.
    entry.bot->reviveAfterWicket = plan.mode.empty() || plan.tutorial;
    return entry;
}
}  // namespace

InningsEntry EnterInnings(engine::World& world, const InningsPlan& plan) {
    SetUpInnings(plan.mode, plan.balls, plan.target);
    return LeaveQuickStart(world, plan);
}

InningsEntry LaunchInnings(engine::World& world, const InningsPlan& plan) {
    SetUpInnings(plan.mode, plan.balls, plan.target);
    world.scenes().LoadScene(SceneName::kAdsInitializer);
    return LeaveQuickStart(world, plan);
}

}  // namespace app
