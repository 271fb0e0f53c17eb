#include "app/QuickStart.h"

#include "app/MatchSetup.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenIds.h"
#include "game/ui/ScreenManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"

namespace app {
namespace {
// Single-wicket targets are drawn from this inclusive range.
constexpr int kSingleWicketTargetMin = 6, kSingleWicketTargetMax = 19;
}  // namespace

void QuickStart::LateUpdate() {
    if (entered_ || world().scenes().activeSceneName() != scenes::kMainMenu || world().scenes().loadPending()) return;
    MenuManager* menu = MenuManager::instance.get();
    if (!menu || !menu->_hudManager || !menu->_screenManager) return;
    entered_ = true;
    Enter();
}

void QuickStart::Enter() {
    MenuManager& menu = *MenuManager::instance;
    HudManager& hud = *menu._hudManager;
    SetUpInnings(mode, balls, target);
    const std::string& m = Constants::selectedMode;
    if (m == "Chellenges") {
        hud.SetTarget(Constants::totalTarget);
        hud.HudUIChellenges();
        hud.PauseButtonHandler(true);
    } else if (m == "FiveOversMatch") {
        hud.HudUIFiveOvers();  // draws the target
        if (target) {
            Constants::totalTarget = *target;
            hud.SetTargetRunsFiveOversMatch(*target);
        }
    } else if (m == "SingleWicket") {
        hud.HudUISingleWicket();
        if (!target) Constants::totalTarget = engine::Random::Range(kSingleWicketTargetMin, kSingleWicketTargetMax + 1);
        hud.SetTargetRunsSingleWicket(Constants::totalTarget);
        hud.SetPlayerAvatarSingleWicket(Constants::GetPref(PrefKeys::SelectedPlayer),
                                        Constants::GetPref(PrefKeys::SelectedOpponent));
    } else {
        Constants::highScoreIndicationOnce = true;
        hud.HudUIBeatYourBest();
        if (Constants::GetPref(PrefKeys::HighScoreOnce) == 1) Constants::SetPrefs(PrefKeys::HighScoreOnce, 2);
    }
    AnalyticsManager::Instance()->MatchPlayed(m, AnalyticsManager::LevelStates::startedMatch);
    Constants::sceneName = scenes::kGameplay;
    menu._screenManager->HidePanel(ScreenId::kMainMenu);
    menu._screenManager->ShowPanel(ScreenId::kLoading);
    world().scenes().LoadSceneAsync(Constants::sceneName);
}

}  // namespace app
