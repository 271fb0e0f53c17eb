/*
 * Start picks one of two delayed steps: going straight to the next scene, or putting up the
 * dialog. From the dialog, both buttons lead into Answer, which records the choice, hides the
 * dialog and schedules the same scene change. The agreement state is static, so it is shared by
 * all instances, while the guard against a second answer belongs to each one.
 */
#include "game/startup/PrivacyDialogeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/AnalyticsSend.h"
#include "game/core/ConsentRecord.h"
#include "game/core/PrefKeys.h"
#include "game/startup/StartupChain.h"

using engine::PlayerPrefs;

PrivacyDialogeManager::PrivacyDialogeManager() {
    // The exposed names are plain strings, so renaming a method does not change the name it is
    // reached by.
    Expose("ShowDialoge", &PrivacyDialogeManager::ShowDialoge);
    Expose("LoadNextScene", &PrivacyDialogeManager::LoadNextScene);
}

void PrivacyDialogeManager::Start() {
    // The answer itself, not only that the dialog was once answered: an older save that
    // never kept the answer is asked again.
    if (ConsentRecord::Stored()) {
        Invoke(&PrivacyDialogeManager::LoadNextScene, kAlreadyAnswered);
        return;
    }
    // Reached only without a stored answer. Nothing is stored here either, so the state stays at
    // none.
    if (!StartupChain::askConsent) {
        engine::log::Info("The consent dialog is not put up on a save kept in memory; consent stays unanswered");
        Invoke(&PrivacyDialogeManager::LoadNextScene, kAlreadyAnswered);
        return;
    }
    Invoke(&PrivacyDialogeManager::ShowDialoge, kShowDelay);
}

void PrivacyDialogeManager::ShowDialoge() {
    if (PrivacyDialoge) PrivacyDialoge->SetActive(true);
}

void PrivacyDialogeManager::Answer(bool agreed) {
    if (answered_) return;  // a second click before the scene moves on
    // Set before anything else, so that one dialog stores one answer and schedules one scene
    // change.
    answered_ = true;
    PrivacyAgreementState = agreed ? PrivacyState::agreed : PrivacyState::disagree;
    ConsentRecord::Store(agreed);
    if (PrivacyDialoge) PrivacyDialoge->SetActive(false);
    Invoke(&PrivacyDialogeManager::LoadNextScene, kAnsweredDelay);
}

void PrivacyDialogeManager::AgreeButtonClicked() { Answer(true); }

void PrivacyDialogeManager::CrossButtonClicked() { Answer(false); }

void PrivacyDialogeManager::LoadNextScene() {
    engine::SceneManager& scenes = world().scenes();
    // Goes by position, so the scene meant to follow must come directly after this one in the
    // build order.
    scenes.LoadScene(scenes.activeSceneBuildIndex() + 1);
}

bool PrivacyDialogeManager::PrivacyPolicyAnalyticsSent() {
    // A missing key reads as 0, which counts as not sent.
    return PlayerPrefs::GetInt(PrefKeys::PrivacyPolicyAnalyticsSent, 0) == 1;
}

void PrivacyDialogeManager::PrivacyPolicyAnalyticsSent_PrefSetter() {
    PlayerPrefs::SetInt(PrefKeys::PrivacyPolicyAnalyticsSent, 1);
}

const char* PrivacyDialogeManager::StateName(PrivacyState state) {
    static constexpr const char* kNames[] = {"none", "clicked", "displayed", "agreed", "disagree"};
    const int i = static_cast<int>(state);
    // The names follow the enum's numeric order; a value outside 0 to 4 falls back to "none".
    return i >= 0 && i < 5 ? kNames[i] : "none";
}

void PrivacyDialogeManager::SendAnalytics(PrivacyState currentState) {
    engine::log::Info(std::string("PrivacyDialog : ") + StateName(currentState));
    analytics::Send("PrivacyDialog", {{"state", std::string(StateName(currentState))}});
}
