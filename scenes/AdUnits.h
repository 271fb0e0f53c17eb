#pragma once
// The advert settings of the game's advert root: the SDK key and the unit id of each
// advert kind (the house network's own ids unless --ads-config names others), and what
// the house adverts advertise. They are settings: nothing writes them to a log or trace.
#include <string>
#include <utility>
#include <vector>

namespace scenes {

struct AdUnitIds {
    std::string sdkKey = "house-sdk-key";
    std::string staticId = "house-static";
    std::string interstitialId = "house-interstitial";
    std::string rewardedId = "house-rewarded";
    std::string rewardedInterstitialId = "house-rewarded-interstitial";
    std::string bannerId = "house-banner";
    std::string mrecId = "house-mrec";
    // The app-open service's units, tried in this order when a load fails.
    std::string appOpenTier1 = "house-app-open-1";
    std::string appOpenTier2 = "house-app-open-2";
    std::string appOpenTier3 = "house-app-open-3";
};

// The ids the advert root is built with (the program may replace them before building).
AdUnitIds& AdvertIds();

// The game's own modes and items, headline and line, one per house advert in turn.
std::vector<std::pair<std::string, std::string>> HouseCreatives();

}  // namespace scenes
