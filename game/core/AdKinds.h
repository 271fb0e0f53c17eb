#pragma once
// The advert kinds: the full-screen ones (with the app-open advert and "no advert" for the
// analytics) and the banner kinds. The advert controller names them AdController::AdType and
// AdController::BannerAdTypes; they sit down here so the advert analytics can name them too.
namespace ad_kinds {

enum class AdType : int {
    STATIC = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    REWARDED_INTERSTITIAL = 3,
    NO_AD = 4,
    OPEN_AD = 5
};

// NATIVE is the medium rectangle.
enum class BannerAdTypes : int { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };

}  // namespace ad_kinds
