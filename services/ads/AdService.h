#pragma once
// The game's own interface; its implementation here is the local stand-in HouseAds (no vendor SDK).
// The advert-mediation service the game shows its adverts through. The game sees only this
// interface: a consent switch, the key, initialisation, and per ad unit load / ready / show,
// with every outcome reported back as an AdEvent on the main thread by the frame loop.
#include <functional>
#include <string>

namespace services {

// The formats a unit can be of: three full-screen ones, the banner strip and the medium
// rectangle; AppOpen units belong to the app-open service (AppOpenService.h).
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec, AppOpen };

// Where a banner or medium rectangle sits in the window.
enum class BannerPosition { TopCenter, TopLeft, TopRight, Centered, BottomCenter, BottomLeft, BottomRight };

enum class AdOp { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, ReceivedReward, RevenuePaid };

struct AdError {
    int code = 0;
    std::string name;  // the error code's name, e.g. "NO_FILL"
};

struct AdRevenueInfo {
    std::string network;
    std::string placement;
    double revenue = 0;  // in dollars
    std::string precision = "exact";
    std::string adUnitId;  // the unit as the network names it in its reports
    std::string adFormat;
};

// One callback: what happened to which unit.
struct AdEvent {
    AdOp op = AdOp::Loaded;
    std::string unitId;
    AdError error;            // LoadFailed, DisplayFailed
    std::string rewardLabel;  // ReceivedReward
    int rewardAmount = 0;     // ReceivedReward
    AdRevenueInfo revenue;    // RevenuePaid
};

using AdListener = std::function<void(const AdEvent&)>;

class AdService {
public:
    virtual ~AdService() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // `initialized` is called later by the frame loop, never inside this call.
    virtual void Initialize(std::function<void()> initialized) = 0;
    // Every event of a unit of `format` goes to each of its listeners, in subscription order.
    virtual void Subscribe(AdFormat format, AdListener listener) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
    // The device's country as the service's configuration knows it ("US"); empty if unknown.
    virtual std::string CountryCode() const { return {}; }

    // Banners and medium rectangles: created once at a position, then shown and hidden by
    // unit id. Each show fetches a creative and answers Loaded (then RevenuePaid) or
    // LoadFailed. A service without these formats ignores them.
    virtual void CreateBanner(AdFormat /*format*/, const std::string& /*unitId*/, BannerPosition /*position*/) {}
    // Width of a banner strip in window pixels (the medium rectangle has a fixed size).
    virtual void SetBannerWidth(const std::string& /*unitId*/, float /*pixels*/) {}
    virtual void ShowBanner(const std::string& /*unitId*/) {}
    virtual void HideBanner(const std::string& /*unitId*/) {}
};

// The advert service this run shows through; none until the program picks one.
class Ads {
public:
    Ads() = delete;
    // Does not take ownership.
    static void Use(AdService* service) { service_ = service; }
    static AdService* service() { return service_; }

private:
    static inline AdService* service_ = nullptr;
};

}  // namespace services
