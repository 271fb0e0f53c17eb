#pragma once
// Local: the vendor-named namespace VelqAdmobOpenAds runs on the local app-open stand-in (services/ads); no vendor SDK.
// Listens to the app-open service's application state and asks for an app-open advert
// each time the game comes back to the foreground (unless it comes back from one of the
// game's own full-screen adverts).
#include "game/core/Singleton.h"
#include "services/ads/AppOpenService.h"

namespace VelqAdmobOpenAds {

class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
public:
    // Wakes the launcher on its first frame (the start-up scene's binding).
    bool awakeOnStart = false;

    void Start() override;
    void AwakeOpen();
    void OnAppStateChanged(services::AppState state);

private:
    bool subscribed_ = false;
};

}  // namespace VelqAdmobOpenAds
