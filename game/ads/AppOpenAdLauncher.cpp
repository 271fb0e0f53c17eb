/*
 * Loads an app-open advert on waking and offers one on each return to the foreground. AwakeOpen()
 * subscribes to the application state at most once, however often it is called, but asks for a
 * load each time.
 */
#include "game/ads/AppOpenAdLauncher.h"

#include "game/ads/AppOpenAdManager.h"

namespace VelqAdmobOpenAds {

void AppOpenAdLauncher::Start() {
    if (awakeOnStart) AwakeOpen();
}

void AppOpenAdLauncher::AwakeOpen() {
    services::AppOpenService* service = services::AppOpenAds::service();
    if (service && !subscribed_) {
        subscribed_ = true;
        engine::Ref<AppOpenAdLauncher> self(this);
        service->SubscribeAppState([self](services::AppState state) {
            if (self) self->OnAppStateChanged(state);
        });
    }
    AppOpenAdManager::Instance()->LoadAd();
}

void AppOpenAdLauncher::OnAppStateChanged(services::AppState state) {
    if (state != services::AppState::Foreground) return;
    if (AppOpenAdManager::ConfigResumeApp && !AppOpenAdManager::ResumeFromAds)
        AppOpenAdManager::Instance()->ShowAdIfAvailable();
    // Cleared on every return, whether or not an advert was offered, so one set flag holds back a
    // single return.
    AppOpenAdManager::ResumeFromAds = false;
}

}  // namespace VelqAdmobOpenAds
