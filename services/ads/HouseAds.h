#pragma once
// Local stand-in: the advert services (mediation and app-open) on this machine; needs no vendor SDK.
// The advert service as it works on this machine: a house-advert network that fills
// every unit with a card for one of the game's own modes or items. Loads answer after
// the unit's latency; a shown advert covers the game window, holds the world's game
// time (as a phone pauses an app behind an advert), counts down, and offers its close
// control once it may be closed. A rewarded advert pays at its reward point; closing it
// earlier skips the reward. Time is the frame loop's real time, so headless the advert
// plays itself out frame by frame as the settings say.
//
// Banners and medium rectangles are strips drawn over the game (under a full-screen
// advert) while shown; each show fetches a creative after the unit's latency. The same
// network serves the app-open service: its adverts are full-screen cards like the others,
// and the window's going to the background and coming back is its application state.
//
// Every call and callback goes to the match trace as {"ev":"ad","kind":..,"op":..}.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "services/ads/AdService.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/AppOpenService.h"

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

namespace services {

// What a house advert shows: a headline and a line under it.
struct HouseCreative {
    std::string headline;
    std::string line;
};

class HouseAds final : public AdService, public AppOpenService, public engine::Subsystem {
public:
    static constexpr double kClosableAfter = 2.0;  // seconds before any advert can be closed
    static constexpr double kRewardPoint = 5.0;    // seconds of watching that earn a reward
    static constexpr double kReadyLifetime = 3600;

    // A service of the world (World::Service<HouseAds>()); Configure it before use.
    explicit HouseAds(engine::World& world);
    ~HouseAds() override;
    void Configure(AdsSettings settings, std::vector<HouseCreative> creatives);
    // The house service of this run, if it is the one in use.
    static HouseAds* Current();

    void SetHasUserConsent(bool consent) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize(std::function<void()> initialized) override;
    void Subscribe(AdFormat format, AdListener listener) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    // From the locale (LC_ALL, LC_MESSAGES or LANG, as "en_US.UTF-8").
    std::string CountryCode() const override;
    void CreateBanner(AdFormat format, const std::string& unitId, BannerPosition position) override;
    void SetBannerWidth(const std::string& unitId, float pixels) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    // --- the app-open service ---
    void Load(const std::string& unitId, AppOpenLoaded done) override;
    void SubscribeAppState(std::function<void(AppState)> listener) override;

    void AfterUpdate(float dt) override;
    void ApplicationPause(bool paused) override;

    // --- banners on screen ---
    bool bannerVisible(const std::string& unitId) const;
    // The banner's strip while it has been created; its size and centre are in canvas units.
    engine::GameObject* bannerStrip(const std::string& unitId) const;

    // --- the advert on screen ---
    bool showing() const { return showing_.has_value(); }
    std::string showingKind() const;
    double watched() const;  // seconds the advert on screen has been up
    bool closable() const;
    bool rewardEarned() const { return showing_ && showing_->rewarded; }
    // The player's close; false while nothing shows or it cannot be closed yet.
    bool Close();
    // The headless player: closes where the settings say, or at the end (after the reward point).
    void SetAutoClose(bool autoClose) { autoClose_ = autoClose; }

private:
    class AppOpenCard;
    struct PendingLoad {
        std::string unitId;
        double due;
        AppOpenLoaded appOpenDone;  // app-open loads only
    };
    struct Showing {
        std::string unitId;
        AdFormat format;
        double startedAt;
        bool rewarded = false;
        bool rewardPending = false;  // earned but held back until after the close
        std::shared_ptr<AppOpenAd> appOpen;
    };
    struct Banner {
        std::string unitId;
        AdFormat format = AdFormat::Banner;
        BannerPosition position = BannerPosition::BottomCenter;
        float widthPixels = 320;
        bool wanted = false;  // shown by the game and not hidden since
        bool loaded = false;  // a creative has come
        engine::Ref<engine::GameObject> strip;
    };

    const HouseAdUnit* Unit(const std::string& unitId) const;
    std::string KindOf(const std::string& unitId) const;
    void Trace(const std::string& kind, const char* op, nlohmann::ordered_json extra = nullptr) const;
    void Post(AdFormat format, AdEvent event);
    // A shown advert's or loaded banner's paid impression, as every format reports it.
    static AdEvent PaidEvent(const HouseAdUnit& unit, AdFormat format);
    void BuildCard(const HouseAdUnit& unit);
    void UpdateCard();
    void EarnReward();
    Banner* FindBanner(const std::string& unitId);
    const Banner* FindBanner(const std::string& unitId) const;
    void BuildStrip(Banner& banner);
    void PlaceStrip(Banner& banner);
    void AnswerBannerLoad(const HouseAdUnit& unit);
    void AnswerAppOpenLoad(const HouseAdUnit& unit, const PendingLoad& load);
    void ShowAppOpen(const std::shared_ptr<AppOpenAd>& ad, const std::string& unitId);
    void PostAppOpen(std::function<void()> callback);
    double Now() const { return world_.clock().unscaledTime(); }

    engine::World& world_;
    AdsSettings settings_;
    std::vector<HouseCreative> creatives_;
    size_t nextCreative_ = 0;
    bool initialized_ = false;
    bool autoClose_ = false;
    std::vector<std::pair<AdFormat, AdListener>> listeners_;
    std::vector<PendingLoad> loads_;
    std::vector<std::string> ready_;
    std::optional<Showing> showing_;
    std::vector<Banner> banners_;
    std::vector<std::function<void(AppState)>> appStateListeners_;
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> closeButton_;
    bool heldBefore_ = false;
};

}  // namespace services
