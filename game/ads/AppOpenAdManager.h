#pragma once
// The app-open advert: one advert of the app-open service kept loaded (for at most four
// hours), shown when the player comes back to the game and when a menu asks for it. Loads
// try the three units in turn and start again from the first after the third fails.
// Nothing is shown before the first-run tutorial is done.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "services/ads/AppOpenService.h"

class AppOpenAdManager : public std::enable_shared_from_this<AppOpenAdManager> {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::hours kMaxAdAge{4};

    // The three units, tried in this order (advert settings of the advert root).
    std::string ID_TIER_1;
    std::string ID_TIER_2;
    std::string ID_TIER_3;

    std::shared_ptr<services::AppOpenAd> ad;
    Clock::time_point loadTime{};
    bool isShowingAd = false;
    bool showFirstOpen = false;
    static inline bool ConfigOpenApp = true;    // show the first advert as soon as it has loaded
    static inline bool ConfigResumeApp = true;  // show one whenever the game comes back
    static inline bool hasDisplayedFirstAd = false;
    // The next return comes back from a full-screen advert of this game: show nothing then.
    static inline bool ResumeFromAds = false;
    int tierIndex = 1;

    // The remote-configuration fetcher's app-open switch while a fetcher exists, else null.
    static inline std::function<bool*()> remoteAppOpenSwitch;
    // UTC now (tests replace it).
    static inline std::function<Clock::time_point()> utcNow;

    // Created on first use.
    static AppOpenAdManager* Instance();
    // Back to a new process (tests).
    static void Reset();

    bool IsAdAvailable() const;
    void LoadAd() { LoadAOA(); }
    void LoadAOA();
    void ShowAdIfAvailable();

private:
    Clock::time_point Now() const { return utcNow ? utcNow() : Clock::now(); }
    const std::string& TierId() const;
};
