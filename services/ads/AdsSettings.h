#pragma once
// Local stand-in's settings: the house adverts need no vendor SDK; the key and unit ids are only names.
// How the house-advert service behaves, unit by unit, and the key and unit ids the game
// uses. Read from the --ads-config JSON file over the built-in defaults:
//   {"sdk_key": "...",
//    "units": {"rewarded": {"id": "...", "latency": 0.5, "fill": true, "error": "NO_FILL",
//                           "display_fails": false, "close_at": 6, "reward_after_hidden": false,
//                           "revenue": 0.01}, ...}}
// Unit kinds: "interstitial", "static", "rewarded", "rewarded_interstitial", and those the
// program adds beside them: "banner", "mrec", "app_open_1", "app_open_2", "app_open_3".
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdService.h"

namespace services {

struct HouseAdUnit {
    std::string kind;
    std::string id;
    AdFormat format = AdFormat::Interstitial;
    double latency = 0.5;  // seconds from a load request to its answer
    bool fill = true;      // false: every load fails with `error`
    std::string error = "NO_FILL";
    bool displayFails = false;       // a show request fails to display
    std::optional<double> closeAt;   // seconds into the advert the player closes it; none: the player decides
    bool rewardAfterHidden = false;  // the reward callback comes after the close
    double revenue = 0.002;
};

struct AdsSettings {
    static constexpr size_t kMaxFileBytes = 1024 * 1024;  // a longer settings file does not read

    std::string sdkKey;
    std::vector<HouseAdUnit> units;

    // Every unit fills after a short latency; the player closes it (or, headless, the
    // advert plays to its end).
    static AdsSettings Defaults(std::string sdkKey, std::string staticId, std::string interstitialId,
                                std::string rewardedId, std::string rewardedInterstitialId);
    // Adds a unit of another kind (banners, app-open tiers) that a settings file may then set.
    void AddUnit(std::string kind, std::string id, AdFormat format);
    // Reads `path` over `settings`; false with `error` ("PATH: why") saying what is wrong.
    static bool ReadFile(const std::string& path, AdsSettings& settings, std::string& error);
    static bool ReadText(const std::string& text, AdsSettings& settings, std::string& error);

    const HouseAdUnit* ById(const std::string& id) const;
    const HouseAdUnit* ByKind(const std::string& kind) const;
};

}  // namespace services
