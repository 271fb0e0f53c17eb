/*
 * Ties the advert controller's static hooks to one bridge object. OnEnable claims the listener_
 * slot and stores three tokens; OnDisable and OnDestroy both give them back through Unsubscribe.
 * Apart from that, Start can schedule a single scene hop, which LoadScene checks again when the
 * delay is over.
 */
#include "game/ads/PluginCallBacksManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "game/core/AdConstants.h"

// Exposed by name because Start passes that same string to Invoke; the two must match.
PluginCallBacksManager::PluginCallBacksManager() { Expose("LoadScene", &PluginCallBacksManager::LoadScene); }

void PluginCallBacksManager::Start() {
    if (!hopOnStart) return;
    // Remembered so that LoadScene can tell, a second later, whether the player is still in this
    // scene.
    startScene_ = world().scenes().activeSceneBuildIndex();
    Invoke("LoadScene", kSceneHopDelay);
}

void PluginCallBacksManager::LoadScene() {
    engine::SceneManager& scenes = world().scenes();
    // Only from the scene it started in: once the chain has moved on (to the consent
    // dialog, say), a hop from here would skip the scene the player is in.
    if (scenes.activeSceneBuildIndex() != startScene_ || scenes.loadPending()) {
        engine::log::Info("The start-up chain has moved on: the bridge's scene hop is not needed");
        return;
    }
    scenes.LoadSceneAsync(startScene_ + 1);
}

void PluginCallBacksManager::Awake() { instance = this; }

void PluginCallBacksManager::OnEnable() {
    if (listener_) {
        engine::log::Info("Another advert bridge is already listening; this one stays quiet");
        return;
    }
    listener_ = this;
    listening_ = true;
    engine::Ref<PluginCallBacksManager> self(this);
    reward_ = AdController::gaveRewardMethod.Add([self] {
        if (self) self->GaveReward();
    });
    noVideo_ = AdController::noRewardedVideoMethod.Add([self] {
        if (self) self->NoRewardedVideo();
    });
    review_ = AdController::reviewDialogMethod.Add([self] {
        if (self) self->promptReviewDialog();
    });
}

void PluginCallBacksManager::Unsubscribe() {
    // Makes a second call harmless, as OnDestroy may follow OnDisable, and keeps a quiet bridge
    // from releasing hooks it never took.
    if (!listening_) return;
    AdController::gaveRewardMethod.Remove(reward_);
    AdController::noRewardedVideoMethod.Remove(noVideo_);
    AdController::reviewDialogMethod.Remove(review_);
    listening_ = false;
    if (listener_ == this) listener_ = nullptr;
}

void PluginCallBacksManager::OnDisable() { Unsubscribe(); }

void PluginCallBacksManager::OnDestroy() {
    Unsubscribe();
    // A newer bridge may have replaced this one in Awake; its pointer must stay.
    if (instance == this) instance = nullptr;
}

void PluginCallBacksManager::GaveReward() {
    // Emit passes this by reference: it stays false when no subscriber sets it, and the warning
    // follows.
    bool paid = false;
    payReward.Emit(paid);
    if (!paid) engine::log::Warning("A reward with no menu root to pay it");
}

void PluginCallBacksManager::NoRewardedVideo() {
    if (noVideoDialog.empty() || !engine::Templates::Has(noVideoDialog)) return;
    if (engine::GameObject* popup = engine::Templates::Instantiate(world(), noVideoDialog))
        world().DontDestroyOnLoad(*popup);
}

void PluginCallBacksManager::promptReviewDialog() {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    if (engine::GameObject* dialog = engine::Templates::Instantiate(world(), kRateDialog))
        world().DontDestroyOnLoad(*dialog);
}
