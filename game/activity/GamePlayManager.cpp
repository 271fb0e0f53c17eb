/*
 * Gives the practice's judges one shared place for banners and restarts, and serves the pause
 * menu. A failure goes through RestartGame, which reports it to ActivityManager at once and
 * reloads the scene later with the drill counter untouched. Restart and Home reset that counter
 * before loading, so the practice next begins at its first drill.
 */
#include "game/activity/GamePlayManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityManager.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

GamePlayManager::GamePlayManager() {
    Expose("CheerBG", &GamePlayManager::CheerBG);
    Expose("RestartGame", &GamePlayManager::RestartGame);
    Expose("Restart", &GamePlayManager::Restart);
    Expose("Home", &GamePlayManager::Home);
    Expose("ReloadScene", &GamePlayManager::ReloadScene);
}

void GamePlayManager::Awake() {
    instance = this;
    if (!activityManager) activityManager = world().FindObjectOfType<ActivityManager>(true);
}

void GamePlayManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// The text goes to the banner's first child; a banner without children, or whose first child has
// no Text, keeps what it shows.
void GamePlayManager::SetBannerText(engine::GameObject& banner, const std::string& text) {
    if (banner.transform().childCount() == 0) return;
    if (auto* label = banner.transform().GetChild(0).gameObject().GetComponent<engine::Text>()) label->text = text;
}

// With no praise lines to pick from, the banner still appears with the text it already has.
void GamePlayManager::CheerBG() {
    if (!cheerBG) return;
    cheerBG->SetActive(true);
    if (!cheerText.empty())
        SetBannerText(*cheerBG,
                      cheerText[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cheerText.size())))]);
}

void GamePlayManager::WarnBG(const std::string& text) {
    if (!warnBG) return;
    warnBG->SetActive(true);
    SetBannerText(*warnBG, text);
}

// The pending ReloadScene call serves as the guard, so several contacts within the 1.75 seconds
// report one failure and leave the first reload time unchanged.
void GamePlayManager::RestartGame() {
    if (IsInvoking("ReloadScene")) return;  // one failure, one restart
    if (ActivityManager* activities = activityManager.get()) activities->ReportFailure();
    Invoke("ReloadScene", kRestartDelay);
}

void GamePlayManager::ReloadScene() { world().scenes().LoadScene(SceneName::kActivity); }

void GamePlayManager::Restart() {
    ActivityManager::activityCount = 0;
    engine::Time::SetTimeScale(1);
    world().scenes().LoadScene(SceneName::kActivity);
}

// Time scale is global, so a frozen practice has to be released before the main menu takes over.
void GamePlayManager::Home() {
    ActivityManager::activityCount = 0;
    engine::Time::SetTimeScale(1);
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->HidePanel(ScreenId::kInMatch);
        screens->ShowPanel(ScreenId::kMainMenu);
    }
    world().scenes().LoadSceneAsync(SceneName::kMainMenu);
}

void GamePlayManager::SetActivityText(const std::string& text) {
    if (activityPanel) activityPanel->SetActive(true);
    if (activityText) activityText->text = text;
}
