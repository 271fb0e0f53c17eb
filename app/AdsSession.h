#pragma once
// The run's advert and review services: the house-advert network with its settings
// (the built-in ones, or --ads-config over them) and the local in-app review.
#include <optional>
#include <string>

#include "services/ads/HouseAds.h"
#include "services/review/LocalReview.h"

namespace engine {
class World;
}

namespace app {

class AdsSession {
public:
    AdsSession() = default;
    ~AdsSession();
    AdsSession(const AdsSession&) = delete;
    AdsSession& operator=(const AdsSession&) = delete;

    // Reads the settings (before the world): an exit code 2 when the file does not read.
    std::optional<int> Configure(const std::string& configPath);
    // Starts the services on `world`; headless, adverts close themselves as the settings say.
    void Start(engine::World& world, bool headless);

private:
    services::AdsSettings settings_;
};

}  // namespace app
