#pragma once
// The game's own interface; its implementation here is the local stand-in HouseAds (no vendor SDK).
// The second advert service: full-screen adverts shown when the player comes back to the
// game, and the application-state notification they are shown on. Loads and every advert
// callback are delivered later on the main thread by the frame loop, never inside the call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace services {

enum class AppState { Foreground, Background };

// A loaded app-open advert. Set the callbacks before Show().
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual void Show() = 0;

    std::function<void()> OnAdDidDismissFullScreenContent;
    std::function<void(const std::string& error)> OnAdFailedToPresentFullScreenContent;
    std::function<void()> OnAdDidPresentFullScreenContent;
    std::function<void()> OnAdDidRecordImpression;
    // The currency code and the value in millionths of it.
    std::function<void(const std::string& currency, int64_t valueMicros)> OnAdPaid;
};

// The advert, or none and the error's message.
using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

class AppOpenService {
public:
    virtual ~AppOpenService() = default;
    // Loads an advert of the unit for portrait orientation with a default request.
    virtual void Load(const std::string& unitId, AppOpenLoaded done) = 0;
    // Every change of the application's state, in order, to each listener.
    virtual void SubscribeAppState(std::function<void(AppState)> listener) = 0;
};

// The app-open service this run uses; none until the program picks one.
class AppOpenAds {
public:
    AppOpenAds() = delete;
    // Does not take ownership.
    static void Use(AppOpenService* service) { service_ = service; }
    static AppOpenService* service() { return service_; }

private:
    static inline AppOpenService* service_ = nullptr;
};

}  // namespace services
