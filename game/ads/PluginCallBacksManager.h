#pragma once
// The bridge from the advert controller's hooks to the game: a reward earned pays out
// through the menu root, no rewarded advert puts up the no-advert popup, and a rating
// request puts up the rating dialog. Only one bridge listens at a time, so one advert
// pays once however many bridges a scene holds.
#include <string>

#include "engine/core/Component.h"
#include "game/ads/AdHook.h"
#include "game/core/Signal.h"

class PluginCallBacksManager : public engine::Component {
public:
    static inline PluginCallBacksManager* instance = nullptr;
    // Template names of the no-advert popup and the rating dialog.
    std::string noVideoDialog = "NoVideoDialog";
    static constexpr const char* kRateDialog = "NativeAndroidRateDialogMenu";
    static constexpr float kSceneHopDelay = 1;  // seconds after the bridge starts
    // Moves the start-up chain on to the next scene of the build order once started.
    bool hopOnStart = false;

    // Raised for an earned reward; the menu root pays it and sets `paid` (game/GameWiring.cpp).
    static inline Signal<bool&> payReward;

    PluginCallBacksManager();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void LoadScene();

    void GaveReward();
    void NoRewardedVideo();
    void promptReviewDialog();

    bool listening() const { return listening_; }
    // Which bridge holds the hooks (tests).
    static PluginCallBacksManager* Listener() { return listener_; }

private:
    void Unsubscribe();
    static inline PluginCallBacksManager* listener_ = nullptr;
    bool listening_ = false;
    int startScene_ = -1;  // the build index the bridge started in
    AdHook<>::Token reward_ = 0, noVideo_ = 0, review_ = 0;
};
