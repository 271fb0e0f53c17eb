/*
 * Draws the level grid from one number, the count of cleared levels, and starts the level that is
 * picked. LevelUnlocking turns that count into a state for each button, and runs again whenever
 * the grid is enabled or an advert has opened a level. PlayLevel carries a choice through in
 * order: mode and balls, then target and display, then the change of screens and the load.
 */
#include "game/modes/LevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/economy/RewardedRequest.h"
#include "game/modes/HudManager.h"
#include "game/modes/Level.h"
#include "game/modes/LevelProgress.h"
#include "game/modes/MatchModes.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
constexpr int kBossEvery = 5;
constexpr int kBonusEvery = 8;
constexpr int kNumberLabelChild = 2;
}  // namespace

LevelManager::LevelManager() {
    Expose("LevelUnlocking", &LevelManager::LevelUnlocking);
    Expose("GaveRewardToUser", &LevelManager::GaveRewardToUser);
}

// The first match wins, so position counts before badges. With 4 cleared, indices 0 to 3 are
// cleared, 4 is next and 5 offers the advert, although it is level 6 and would otherwise be a
// boss; index 8 (level 9) shows the bonus badge.
LevelManager::ButtonState LevelManager::StateOf(int i, int cleared) {
    if (i < cleared) return ButtonState::Cleared;
    if (i == cleared) return ButtonState::Next;
    if (i == cleared + 1) return ButtonState::AdvertUnlock;
    if (IsBossLevel(i + 1)) return ButtonState::Boss;
    if (IsBonusLevel(i + 1)) return ButtonState::Bonus;
    return ButtonState::Locked;
}

// Takes the level number counted from 1, not the button index: 6, 11 and 16 are bosses.
bool LevelManager::IsBossLevel(int level) { return level > 1 && (level - 1) % kBossEvery == 0; }
// Levels 9, 17, 25 and 33 qualify; 41 fits both patterns and counts as a boss.
bool LevelManager::IsBonusLevel(int level) {
    return level > 1 && (level - 1) % kBonusEvery == 0 && !IsBossLevel(level);
}

void LevelManager::OnEnable() { LevelUnlocking(); }

void LevelManager::LevelUnlocking() {
    const int cleared = LevelProgress::Cleared();
    for (size_t i = 0; i < allLevels.size(); ++i) {
        Level* level = allLevels[i] ? allLevels[i]->GetComponent<Level>() : nullptr;
        // An unset button is passed over but keeps its index, so the levels after it do not shift.
        if (!level) continue;
        switch (StateOf(static_cast<int>(i), cleared)) {
            case ButtonState::Cleared:
                level->LevelUnlocked();
                break;
            case ButtonState::Next:
                level->LevelNextUnlocked();
                break;
            case ButtonState::AdvertUnlock:
                level->NextLevel();
                break;
            case ButtonState::Boss:
                level->BossLevel();
                break;
            case ButtonState::Bonus:
                level->BonusLevel();
                break;
            case ButtonState::Locked:
                level->LevelLocked();
                break;
        }
    }
}

void LevelManager::NumberLevels() {
    for (size_t i = 0; i < allLevels.size(); ++i) {
        engine::GameObject* button = allLevels[i].get();
        // The label is found by its place among the children, so reordering a button's children
        // breaks the numbering; a button with fewer than three is left alone.
        if (!button || button->transform().childCount() <= kNumberLabelChild) continue;
        if (auto* label = button->transform().GetChild(kNumberLabelChild).gameObject().GetComponent<engine::Text>())
            label->text = std::to_string(i + 1);
    }
}

void LevelManager::PressedLevelButton(int index) {
    Constants::currentLevelNumber = index;
    SetSelectedMode(Rules(MatchMode::Chellenges));
    Constants::ResetGameplayScene();
    // Only the ball count is given here; the target follows from ScoreSettings.
    SetInnings(kChallengeBalls, std::nullopt);
    using State = AnalyticsManager::LevelStates;
    AnalyticsManager::Instance()->MatchPlayed(Constants::selectedMode, State::startedMatch);
    AnalyticsManager::Instance()->LevelsAnalytics(index, State::started);
}

void LevelManager::ScoreSettings(int score) {
    SetInnings(std::nullopt, score);
    if (HudManager* hud = MenuManager::Hud()) {
        hud->SetTarget(score);
        hud->HudUIChellenges();
        hud->PauseButtonHandler(true);
    }
    MenuEntry::ChooseScene(SceneName::kGameplay);
}

// ScoreSettings has to run before the load at the end, because it chooses the gameplay scene.
void LevelManager::PlayLevel(int index, int score) {
    PressedLevelButton(index);
    ScoreSettings(score);
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->HidePanel(ScreenId::kChallenges);
        screens->HidePanel(ScreenId::kMainMenu);
        screens->ShowPanel(ScreenId::kLoading);
    }
    // The loading screen shows the load's progress; asking again for the same scene is one load.
    world().scenes().LoadSceneAsync(Constants::sceneName);
}

void LevelManager::WatchAd(const std::string& str) { RewardedRequest::Ask(str); }

// The smaller of the two limits holds, so an advert can never count more levels than the grid has
// buttons.
int LevelManager::SkipCap() const {
    return std::min(LevelProgress::kMostClearedByWins, static_cast<int>(allLevels.size()));
}

// Raises the count by one, which moves every state along: from 4 to 5, index 4 becomes cleared, 5
// is next and 6 offers the advert. At the cap the count stays, and the grid is redrawn all the
// same.
void LevelManager::GaveRewardToUser() {
    const int cleared = LevelProgress::Cleared();
    if (cleared < SkipCap())
        LevelProgress::SetCleared(cleared + 1);
    else
        engine::log::Info("Every level the advert may open is open already");
    LevelUnlocking();
}
