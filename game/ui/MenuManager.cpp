#include "game/ui/MenuManager.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/tween/CollectEffect.h"
#include "engine/ui/UiRect.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/config/FirebaseDataFetcher.h"
#include "game/core/Constants.h"
#include "game/core/Innings.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/TutorialSteps.h"
#include "game/ui/ScreenManager.h"

// LoadScene and RateUs must keep these names, because Start invokes them by string.
MenuManager::MenuManager() {
    Expose("LoadScene", &MenuManager::LoadScene);
    Expose("RateUs", &MenuManager::RateUs);
    Expose("PlayTutorial", &MenuManager::PlayTutorial);
    Expose("SkipTutorial", &MenuManager::SkipTutorial);
}

// Null when there is no root or its reference is unset, so callers have to check the result.
ScreenManager* MenuManager::Screens() { return instance ? instance->_screenManager.get() : nullptr; }
HudManager* MenuManager::Hud() { return instance ? instance->_hudManager.get() : nullptr; }
UIManager* MenuManager::GameplayUI() { return instance ? instance->_gameplayUIManager.get() : nullptr; }

// Switches the joystick and slider together; either may be unset, and without a root nothing
// happens.
void MenuManager::SetBattingControls(bool shown) {
    if (!instance) return;
    if (instance->fixedJoystickForGameplay) instance->fixedJoystickForGameplay->SetActive(shown);
    if (instance->battingSlider) instance->battingSlider->SetActive(shown);
}

void MenuManager::Awake() {
    instance = this;
    // Keeps the root and its panels alive when the next scene replaces this one.
    world().DontDestroyOnLoad(gameObject());
}

void MenuManager::Start() {
    Invoke("LoadScene", kLoadSceneDelay);
    Invoke(&MenuManager::RateUs, kRateUsDelay);
    AnalyticsManager::Instance()->FTF_Event_FirebaseAnalytics("Game_Started");
}

void MenuManager::OnDestroy() {
    // Clears the registration only if it is still this object's, so an old root being destroyed
    // cannot unregister a newer one.
    if (instance.get() == this) instance.reset();
}

void MenuManager::LoadScene() {
    if (_screenManager) {
        // Shows the menu before hiding the start-up panel, so there is no moment with neither up.
        _screenManager->ShowPanel(ScreenId::kMainMenu);
        _screenManager->HidePanel(ScreenId::kStartup);
    }
    world().scenes().LoadSceneAsync(SceneName::kMainMenu);
}

// Spreads the prompt over launches through the stored MainMenuRate: at 0 this run only raises it
// to 1, and a later run that finds 1 may ask. Other values do nothing here.
void MenuManager::RateUs() {
    if (Constants::GetPref(PrefKeys::MainMenuRate) == 1) {
        // Only over the main menu: a run that went straight into a match is never stopped by it.
        const engine::GameObject* mainMenu =
            _screenManager ? _screenManager->GetScreenStatus(ScreenId::kMainMenu) : nullptr;
        if (mainMenu && mainMenu->activeSelf()) {
            engine::log::Info("Asking for a rating from the main menu");
            engine::Trace::Event("rate_prompt", {{"from", "main_menu"}});
            if (AdController::instance) AdController::instance->PromptRateMenu(false);
        }
    }
    // Must come after the check for 1 above; the other way round, the very first launch would
    // already ask.
    if (Constants::GetPref(PrefKeys::MainMenuRate) == 0) Constants::SetPrefs(PrefKeys::MainMenuRate, 1);
    // Moves 1 on to 2 and leaves other values alone, so the step is taken once.
    if (Constants::GetPref(PrefKeys::HighScoreOnce) == 1) Constants::SetPrefs(PrefKeys::HighScoreOnce, 2);
}

void MenuManager::PlayCashAnimation(int amount, engine::Vec2 popPos, engine::Vec2 dispatchPos) {
    // The effect is played on the root's own rectangle, so without one it logs an error and stops.
    engine::UiRect* canvas = gameObject().GetComponent<engine::UiRect>();
    if (!canvas) {
        engine::log::Error("The menu root has no interface rectangle to play the coin animation on");
        return;
    }
    engine::CollectEffectSettings settings;
    settings.count = amount;
    engine::CollectEffect::Play(*canvas, popPos, dispatchPos, settings);
}

void MenuManager::GaveRewardToUser() { rewardWatched.Emit(); }

void MenuManager::PlayTutorial() {
    SetInnings(kTutorialInnings, kTutorialInnings);
    tutorialStepChosen.Emit(TutorialStep::kFirstRun);
}

void MenuManager::SkipTutorial() { tutorialStepChosen.Emit(TutorialStep::kSliderDone); }
