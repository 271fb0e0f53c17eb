/*
 * Runs one drill per load of the practice scene. Awake registers the shared instance and swaps the
 * menu's display for the practice one, then Start plays the crowd sound and activates the drill at
 * the static activityCount. The judges report back through NextActivity, which counts a success
 * and reloads the scene, or through ReportFailure, which leaves the counter alone so the coming
 * reload repeats the drill. OnDestroy undoes the widget hiding and the time scale, since both
 * outlive the scene.
 */
#include "game/activity/ActivityManager.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/activity/GamePlayManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/LoftListner.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
constexpr float kCrowdVolume = 0.3f;
}  // namespace

ActivityManager::ActivityManager() {
    Expose("StartActivity", &ActivityManager::StartActivity);
    Expose("NextActivity", &ActivityManager::NextActivity);
    Expose("LoadScene", &ActivityManager::LoadScene);
    Expose("StartRealMatch", &ActivityManager::StartRealMatch);
}

void ActivityManager::Awake() {
    instance = this;
    ++scenesStarted;
    // All panels are hidden first and the in-match one shown after; the other order would hide it
    // again.
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->HideAllPanels();
        screens->ShowPanel(ScreenId::kInMatch);
    }
    ShowPracticeDisplay();
}

// The in-match screen shows the practice's panel and its coin balance; the batting
// controls and the match's own buttons stay away until the practice is left.
void ActivityManager::ShowPracticeDisplay() {
    MenuManager::SetBattingControls(false);
    MenuManager* menu = MenuManager::instance.get();
    HudManager* hud = MenuManager::Hud();
    if (hud) {
        for (const auto& panel : {hud->hudForChellenges, hud->hudForBeatYourBest, hud->hudForFiveOversMatch,
                                  hud->hudForSingleWicketMatch, hud->hudForTutorial})
            if (panel) panel->SetActive(false);
        if (hud->hudForActivityScene) hud->hudForActivityScene->SetActive(true);
        hud->PauseButtonHandler(false);  // the practice has a pause of its own
    }
    std::vector<engine::GameObject*> matchOnly;
    if (menu && menu->_loftListner) matchOnly.push_back(&menu->_loftListner->gameObject());
    if (ScreenManager* screens = MenuManager::Screens())
        if (engine::GameObject* inMatch = screens->GetScreenStatus(ScreenId::kInMatch))
            if (engine::Transform* reset = inMatch->transform().Find("BowlerResetButton"))
                matchOnly.push_back(&reset->gameObject());
    // The active state is recorded before the widget is switched off, so OnDestroy can put back
    // what was there: a widget that was already off stays off.
    for (engine::GameObject* widget : matchOnly) {
        hiddenWidgets_.push_back({widget, widget->activeSelf()});
        widget->SetActive(false);
    }
}

void ActivityManager::Start() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("crowd", kCrowdVolume);
    StartActivity();
    // Whatever froze the scene before (a pause, a catch prompt) does not carry over.
    engine::Time::SetTimeScale(1);
}

// The shared pointer is cleared only while it still points here, so a manager that has registered
// since then keeps its place.
void ActivityManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
    for (const HiddenWidget& hidden : hiddenWidgets_)
        if (hidden.widget) hidden.widget->SetActive(hidden.wasActive);
    // Leaving the practice never leaves the next scene frozen.
    engine::Time::SetTimeScale(1);
}

// Gives null for an index outside the list, and also for an empty slot. With five drills, 0 to 4
// are looked up and 5 means the practice is done.
engine::GameObject* ActivityManager::CurrentActivity() const {
    if (activityCount < 0 || activityCount >= activityTotal()) return nullptr;
    return allActivities[static_cast<size_t>(activityCount)].get();
}

// Only switches the current drill on and turns no other off, so the drills have to be inactive
// when the scene loads. With five drills, a count of 5 shows practiceComplete and stops at the
// null drill; an empty list does so at once, as 0 >= 0.
void ActivityManager::StartActivity() {
    const bool done = activityCount >= activityTotal();
    if (practiceComplete) practiceComplete->SetActive(done);
    engine::GameObject* drill = CurrentActivity();
    if (!drill) return;
    drill->SetActive(true);
    TraceDrill(activityCount, "start");
}

// The success is traced before the counter moves, so the event carries the drill just won. Every
// call moves on by one drill, so a judge should make it once per success.
void ActivityManager::NextActivity() {
    TraceDrill(activityCount, "success");
    ++drillsEnded;
    activityCount += 1;
    LoadScene();
}

void ActivityManager::ReportFailure() {
    TraceDrill(activityCount, "failure");
    ++drillsEnded;
}

void ActivityManager::LoadScene() { world().scenes().LoadScene(SceneName::kActivity); }

// With five drills this goes on at counts 4 and 5 and returns at 0 to 3, though the time scale is
// already back to 1 by then.
void ActivityManager::StartRealMatch() {
    engine::Time::SetTimeScale(1);
    // The last drill's button works during that drill and once it is done.
    if (activityCount < activityTotal() - 1) return;
    // The first challenge counts as cleared; a returning player keeps the levels won.
    Constants::SetPrefs(PrefKeys::LevelManager, std::max(Constants::GetPref(PrefKeys::LevelManager), 1));
    world().scenes().LoadSceneAsync(SceneName::kMainMenu);
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->HidePanel(ScreenId::kInMatch);
        screens->ShowPanel(ScreenId::kChallenges);
    }
    if (GamePlayManager* ui = GamePlayManager::instance.get())
        if (ui->controller) ui->controller->SetActive(false);
}

// An index past the last drill still sends the event, with an empty name.
void ActivityManager::TraceDrill(int index, const char* result) const {
    std::string name;
    if (index >= 0 && index < activityTotal())
        if (engine::GameObject* drill = allActivities[static_cast<size_t>(index)].get()) name = drill->name();
    engine::Trace::Event("drill", {{"index", index}, {"name", name}, {"result", result}});
}
