/*
 * Sets up the advert controller for a test and records what comes of it. The AdWorld constructor
 * resets the shared advert state, picks the service, hooks counters to the controller's events and
 * builds the root, still inactive; Start then wakes it, and Request moves it to a state. Results
 * are read from the counters, the trace, or the calls noted by ScriptedAds. The service in use,
 * the trace and the controller's events are static, so two of these worlds must not live at once.
 */
#pragma once
// A world with an advert root whose controller shows through the real house-advert
// service (settings given as JSON), or through a scripted service whose callbacks a test
// raises itself, in any order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "game/ads/AdController.h"
#include "game/core/AdConstants.h"
#include "game/core/Constants.h"
#include "services/ads/HouseAds.h"
#include "services/review/LocalReview.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

inline constexpr const char* kStaticUnit = "unit-static";
inline constexpr const char* kInterstitialUnit = "unit-interstitial";
inline constexpr const char* kRewardedUnit = "unit-rewarded";
inline constexpr const char* kRewardedInterstitialUnit = "unit-rewarded-interstitial";

// Every unit is ready at once; a test raises the callbacks.
class ScriptedAds final : public services::AdService {
public:
    void SetHasUserConsent(bool) override {}
    void SetSdkKey(const std::string&) override {}
    // Calls back before returning, so whatever the callback needs must be set up before this call.
    void Initialize(std::function<void()> initialized) override { initialized(); }
    void Subscribe(services::AdFormat format, services::AdListener listener) override {
        listeners.emplace_back(format, std::move(listener));
    }
    // Load and Show only note the unit id; no event follows until the test calls Raise.
    void Load(services::AdFormat, const std::string& unitId) override { loads.push_back(unitId); }
    bool IsReady(services::AdFormat, const std::string&) const override { return ready; }
    void Show(services::AdFormat, const std::string& unitId) override { shows.push_back(unitId); }

    // Calls the listeners subscribed for this format, in subscription order. A listener must not
    // subscribe another meanwhile, since the loop walks the vector that Subscribe grows.
    void Raise(services::AdFormat format, services::AdOp op, const std::string& unitId) {
        services::AdEvent event;
        event.op = op;
        event.unitId = unitId;
        event.error.name = "NO_FILL";
        for (auto& [f, listener] : listeners)
            if (f == format) listener(event);
    }

    bool ready = true;
    std::vector<std::pair<services::AdFormat, services::AdListener>> listeners;
    std::vector<std::string> loads, shows;
};

class AdWorld : public TestWorld {
public:
    // `config`: --ads-config text over the defaults; `scripted`: callbacks come from the test.
    explicit AdWorld(const std::string& config = "", bool scripted = false) {
        engine::Trace::OpenMemory();
        AdConstants::Reset();
        AdController::ResetStatics();
        settings = services::AdsSettings::Defaults("key", kStaticUnit, kInterstitialUnit, kRewardedUnit,
                                                   kRewardedInterstitialUnit);
        std::string error;
        // Unreadable text marks the test failed, but ADD_FAILURE doesn't stop the constructor, so
        // the world is still built.
        if (!config.empty() && !services::AdsSettings::ReadText(config, settings, error)) ADD_FAILURE() << error;
        if (scripted) {
            services::Ads::Use(&scriptedAds);
        } else {
            house = &world.Service<services::HouseAds>();
            house->Configure(settings, {{"BEAT YOUR BEST", "How far can you go?"}});
            services::Ads::Use(house);
        }
        review = &world.Service<services::LocalReview>();
        services::Reviews::Use(review);
        // The reward handler adds to the last count, so one must exist first. A test can push
        // another 0 to count the next advert apart: two rewards, a push, then one reward leave {2,
        // 1}, and Grants() gives 3.
        grants.push_back(0);
        AdController::gaveRewardMethod.Add([this] { ++grants.back(); });
        AdController::cancelRewardedAdMethod.Add([this] { ++skips; });
        AdController::noRewardedVideoMethod.Add([this] { ++noAds; });
        root = &Object("AdvertRoot");
        // Inactive while the controller is added and filled in, so it has its unit ids by the time
        // Start wakes the root.
        root->SetActive(false);
        controller = &root->AddComponent<AdController>();
        controller->isInstanced = true;
        controller->StaticAdUnitId = kStaticUnit;
        controller->InterstitialAdUnitId = kInterstitialUnit;
        controller->RewardedAdUnitId = kRewardedUnit;
        controller->RewardedInterstitialAdUnitId = kRewardedInterstitialUnit;
    }
    // The body runs before any member is destroyed, so the service pointers are cleared while
    // scriptedAds and the world's services still exist.
    ~AdWorld() {
        services::Ads::Use(nullptr);
        services::Reviews::Use(nullptr);
        AdController::ResetStatics();
        engine::Trace::Close();
    }

    // Wakes the root and starts the controller; house units have loaded afterwards.
    void Start() {
        root->SetActive(true);
        controller->StartAdController();
        Seconds(1.2);
    }

    void Request(AdConstants::States state) {
        // ChangeState takes no argument, so the state has to be in the shared field before the
        // call.
        AdConstants::currentState = state;
        controller->ChangeState();
    }

    // The trace's advert events from `from` on: "kind op" each.
    std::vector<std::string> AdOps(size_t from = 0) const {
        std::vector<std::string> out;
        const auto& lines = engine::Trace::Lines();
        for (size_t i = from; i < lines.size(); ++i) {
            auto j = nlohmann::json::parse(lines[i]);
            if (j["ev"] == "ad") out.push_back(j["kind"].get<std::string>() + " " + j["op"].get<std::string>());
        }
        return out;
    }
    std::vector<int> RetryDelays(const std::string& kind) const {
        std::vector<int> out;
        for (const std::string& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "ad" && j["kind"] == kind && j["op"] == "retry") out.push_back(j["delay"].get<int>());
        }
        return out;
    }
    size_t TraceSize() const { return engine::Trace::Lines().size(); }
    int Grants() const {
        int n = 0;
        for (int g : grants) n += g;
        return n;
    }

    services::AdsSettings settings;
    services::HouseAds* house = nullptr;
    ScriptedAds scriptedAds;
    services::LocalReview* review = nullptr;
    engine::GameObject* root = nullptr;
    AdController* controller = nullptr;
    std::vector<int> grants;
    int skips = 0;
    int noAds = 0;
};

}  // namespace testing_support
