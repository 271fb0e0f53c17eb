/*
 * Builds the advert settings from built-in unit ids, lets an optional config file change them, and
 * then registers the world's advert and review services for global use. Configure must come before
 * Start, which passes on the settings it filled. The destructor withdraws the registrations.
 */
#include "app/AdsSession.h"

#include <iostream>

#include "engine/core/World.h"
#include "scenes/AdUnits.h"

namespace app {

// Start registers raw pointers to services obtained from the world, so they are cleared here, even
// if Start never ran.
AdsSession::~AdsSession() {
    services::Ads::Use(nullptr);
    services::AppOpenAds::Use(nullptr);
    services::Reviews::Use(nullptr);
}

std::optional<int> AdsSession::Configure(const std::string& configPath) {
    const scenes::AdUnitIds& ids = scenes::AdvertIds();
    settings_ = services::AdsSettings::Defaults(ids.sdkKey, ids.staticId, ids.interstitialId, ids.rewardedId,
                                                ids.rewardedInterstitialId);
    settings_.AddUnit("banner", ids.bannerId, services::AdFormat::Banner);
    settings_.AddUnit("mrec", ids.mrecId, services::AdFormat::MRec);
    settings_.AddUnit("app_open_1", ids.appOpenTier1, services::AdFormat::AppOpen);
    settings_.AddUnit("app_open_2", ids.appOpenTier2, services::AdFormat::AppOpen);
    settings_.AddUnit("app_open_3", ids.appOpenTier3, services::AdFormat::AppOpen);
    // With no file the built-in ids stand, so nothing needs copying back.
    if (configPath.empty()) return std::nullopt;
    std::string error;
    // The defaults are already in settings_ when the file is read; a failed read returns before
    // any id in AdvertIds() changes.
    if (!services::AdsSettings::ReadFile(configPath, settings_, error)) {
        std::cerr << "--ads-config " << error << "\n";
        return 2;
    }
    // The advert root is built with the ids the service knows.
    scenes::AdUnitIds& out = scenes::AdvertIds();
    out.sdkKey = settings_.sdkKey;
    // The lookup result is dereferenced unchecked, so settings_ must hold every kind named below.
    auto id = [&](const char* kind) { return settings_.ByKind(kind)->id; };
    out.staticId = id("static");
    out.interstitialId = id("interstitial");
    out.rewardedId = id("rewarded");
    out.rewardedInterstitialId = id("rewarded_interstitial");
    out.bannerId = id("banner");
    out.mrecId = id("mrec");
    out.appOpenTier1 = id("app_open_1");
    out.appOpenTier2 = id("app_open_2");
    out.appOpenTier3 = id("app_open_3");
    return std::nullopt;
}

void AdsSession::Start(engine::World& world, bool headless) {
    std::vector<services::HouseCreative> creatives;
    for (auto& [headline, line] : scenes::HouseCreatives()) creatives.push_back({headline, line});
    services::HouseAds& ads = world.Service<services::HouseAds>();
    // Settings and creatives go in before Use makes the service reachable.
    ads.Configure(settings_, std::move(creatives));
    ads.SetAutoClose(headless);
    services::Ads::Use(&ads);
    services::AppOpenAds::Use(&ads);
    services::Reviews::Use(&world.Service<services::LocalReview>());
}

}  // namespace app
