// The house network as the app-open service: loads by unit, full-screen cards, and the
// window's background and foreground as the application state.
#include <cmath>

#include "engine/core/World.h"
#include "services/ads/HouseAds.h"
#include "services/core/CallbackQueue.h"

namespace services {
namespace {
// OnAdPaid takes whole micros, so a revenue of 0.0125 is reported as 12500.
constexpr double kMicros = 1e6;
}  // namespace

// The advert handed to the game once loaded; it can be shown once.
class HouseAds::AppOpenCard final : public AppOpenAd, public std::enable_shared_from_this<AppOpenCard> {
public:
    AppOpenCard(HouseAds& house, std::string unitId) : house_(house), unitId_(std::move(unitId)) {}
    // The first call hands the card to ShowAppOpen; later ones only report a failure. The posted
    // callback captures a shared pointer to the card, so the card lives until the callback has run
    // even if the game has dropped its own.
    void Show() override {
        if (shown_) {
            house_.Trace(house_.KindOf(unitId_), "show");
            house_.Trace(house_.KindOf(unitId_), "display_failed", nlohmann::ordered_json{{"error", "AD_REUSED"}});
            auto self = shared_from_this();
            house_.PostAppOpen([self] {
                if (self->OnAdFailedToPresentFullScreenContent)
                    self->OnAdFailedToPresentFullScreenContent("The ad has already been shown");
            });
            return;
        }
        // Set before the house answers, so an attempt that ShowAppOpen refuses uses the card up as
        // well.
        shown_ = true;
        house_.ShowAppOpen(shared_from_this(), unitId_);
    }

private:
    // A plain reference: the service must outlive every card the game may still show.
    HouseAds& house_;
    std::string unitId_;
    bool shown_ = false;
};

void HouseAds::PostAppOpen(std::function<void()> callback) { CallbackQueue::Current().Post(std::move(callback)); }

// A valid request is only queued here with the time it falls due; AnswerAppOpenLoad gives the
// result. A bad unit fails without waiting for a latency, but still through the callback queue.
void HouseAds::Load(const std::string& unitId, AppOpenLoaded done) {
    const HouseAdUnit* unit = Unit(unitId);
    Trace(KindOf(unitId), "load");
    if (!unit || unit->format != AdFormat::AppOpen) {
        Trace(KindOf(unitId), "load_failed", nlohmann::ordered_json{{"error", "INVALID_AD_UNIT_ID"}});
        PostAppOpen([done = std::move(done)] { done(nullptr, "Ad unit doesn't match format"); });
        return;
    }
    loads_.push_back({unitId, Now() + unit->latency, std::move(done)});
}

void HouseAds::AnswerAppOpenLoad(const HouseAdUnit& unit, const PendingLoad& load) {
    // Banner loads share loads_ and carry no callback, so they are passed over here.
    if (!load.appOpenDone) return;
    if (!unit.fill) {
        Trace(unit.kind, "load_failed", nlohmann::ordered_json{{"error", unit.error}});
        PostAppOpen([done = load.appOpenDone, error = unit.error] { done(nullptr, error); });
        return;
    }
    Trace(unit.kind, "loaded");
    auto ad = std::make_shared<AppOpenCard>(*this, unit.id);
    // The callback's copy of the pointer keeps the new card alive until the game receives it.
    PostAppOpen([done = load.appOpenDone, ad] { done(ad, ""); });
}

void HouseAds::ShowAppOpen(const std::shared_ptr<AppOpenAd>& ad, const std::string& unitId) {
    const HouseAdUnit* unit = Unit(unitId);
    Trace(KindOf(unitId), "show");
    // showing_ is shared by the full-screen formats, so an app-open card is refused while another
    // advert is up.
    if (showing_ || !unit || unit->displayFails) {
        const char* error = showing_ ? "AD_ALREADY_SHOWING" : "DISPLAY_FAILED";
        Trace(KindOf(unitId), "display_failed", nlohmann::ordered_json{{"error", error}});
        PostAppOpen([ad, error] {
            if (ad->OnAdFailedToPresentFullScreenContent) ad->OnAdFailedToPresentFullScreenContent(error);
        });
        return;
    }
    // Holding the advert here keeps it and its callbacks alive while it is on screen.
    showing_ = Showing{unitId, AdFormat::AppOpen, Now(), false, false, ad};
    // Must be read before SetHeld(true), or the clock's earlier state would be lost.
    heldBefore_ = world_.clock().held();
    world_.clock().SetHeld(true);
    BuildCard(*unit);
    Trace(unit->kind, "displayed");
    const auto micros = static_cast<int64_t>(std::llround(unit->revenue * kMicros));
    // The handlers are tested when the callback runs, so one set between Show and then is still
    // called. The order is presented, impression, paid.
    PostAppOpen([ad, micros] {
        if (ad->OnAdDidPresentFullScreenContent) ad->OnAdDidPresentFullScreenContent();
        if (ad->OnAdDidRecordImpression) ad->OnAdDidRecordImpression();
        if (ad->OnAdPaid) ad->OnAdPaid("USD", micros);
    });
}

void HouseAds::SubscribeAppState(std::function<void(AppState)> listener) {
    appStateListeners_.push_back(std::move(listener));
}

void HouseAds::ApplicationPause(bool paused) {
    Trace("app", paused ? "background" : "foreground");
    const AppState state = paused ? AppState::Background : AppState::Foreground;
    // The state is fixed when posted, so a quick background and foreground arrive as two separate
    // changes. The loop runs over a copy because a listener may subscribe another one, which could
    // reallocate the vector; the newcomer first hears a later change.
    PostAppOpen([this, state] {
        const auto listeners = appStateListeners_;
        for (const auto& listener : listeners) listener(state);
    });
}

}  // namespace services
