/*
 * Starts a match from a menu screen: writes the mode's rules, prepares the display, reports the
 * start and swaps the calling screen for the loading screen.
 */
#include "game/modes/MenuEntry.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace MenuEntry {

void ChooseScene(const std::string& sceneName) { Constants::sceneName = sceneName; }

void ShowLoading(const std::string& sceneName, int leaving) {
    // Stored before the loading screen opens, and even when there is no ScreenManager to show it.
    ChooseScene(sceneName);
    ScreenManager* screens = MenuManager::Screens();
    if (!screens) return;
    screens->HidePanel(leaving);
    screens->ShowPanel(ScreenId::kLoading);
}

void EnterMatch(MatchMode mode, int leaving, std::optional<int> target) {
    const ModeRules& rules = Rules(mode);
    // Must come before EnterMode, which works on the selected mode. Without a HudManager the
    // limits are still written, but `target` goes unused.
    SelectMode(rules);
    if (HudManager* hud = MenuManager::Hud()) EnterMode(*hud, ModeEntry::FromMenu, target);
    AnalyticsManager::Instance()->MatchPlayed(rules.id, AnalyticsManager::LevelStates::startedMatch);
    ShowLoading(SceneName::kGameplay, leaving);
}

void EnterBeatYourBest(int leaving) { EnterMatch(MatchMode::BeatYourBest, leaving); }

}  // namespace MenuEntry
