#pragma once
// The advert service as it works on this machine: a house-advert network that fills
// every unit with a card for one of the game's own modes or items. Loads answer after
// the unit's latency; a shown advert covers the game window, holds the world's game
// time (as a phone pauses an app behind an advert), counts down, and offers its close
// control once it may be closed. A rewarded advert pays at its reward point; closing it
// earlier skips the reward. Time is the frame loop's real time, so headless the advert
// plays itself out frame by frame as the settings say.
//
// Every call and callback goes to the match trace as {"ev":"ad","kind":..,"op":..}.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "services/ads/AdService.h"
#include "services/ads/AdsSettings.h"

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

class HouseAds final : public AdService, public engine::Subsystem {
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

    void AfterUpdate(float dt) override;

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
    struct PendingLoad {
        std::string unitId;
        double due;
    };
    struct Showing {
        std::string unitId;
        AdFormat format;
        double startedAt;
        bool rewarded = false;
        bool rewardPending = false;  // earned but held back until after the close
    };

    const HouseAdUnit* Unit(const std::string& unitId) const;
    std::string KindOf(const std::string& unitId) const;
    void Trace(const std::string& kind, const char* op, nlohmann::ordered_json extra = nullptr) const;
    void Post(AdFormat format, AdEvent event);
    void BuildCard(const HouseAdUnit& unit);
    void UpdateCard();
    void EarnReward();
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
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> closeButton_;
    bool heldBefore_ = false;
};

}  // namespace services
