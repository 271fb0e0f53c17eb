#pragma once
// Local stand-in: the store's in-app review; needs no vendor SDK.
// The in-app review as it works on this machine: the request is recorded in the trace
// ({"ev":"review","op":"request"|"launch","ok":..}) and a short thank-you card shows.
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "services/review/ReviewService.h"

namespace engine {
class GameObject;
}

namespace services {

class LocalReview final : public ReviewService, public engine::Subsystem {
public:
    static constexpr double kCardSeconds = 2.0;

    // A service of the world (World::Service<LocalReview>()).
    explicit LocalReview(engine::World& world) : world_(world) {}
    // False: every flow request fails (as with no store account).
    void SetObtainable(bool obtainable) { obtainable_ = obtainable; }

    void RequestReviewFlow(std::function<void(bool obtained)> done) override;
    void LaunchReviewFlow(std::function<void(bool launched)> done) override;
    void AfterUpdate(float dt) override;

    int launches() const { return launches_; }
    bool cardShowing() const { return static_cast<bool>(card_); }

private:
    engine::World& world_;
    bool obtainable_ = true;
    int launches_ = 0;
    engine::Ref<engine::GameObject> card_;
    double cardUntil_ = 0;
};

}  // namespace services
