/*
 * Plays the game's own adverts behind the AdService interface, with set delays and failures. Load
 * queues a request, AfterUpdate answers it once its latency has passed and marks a full-screen
 * unit ready, and Show uses up that readiness, holds the game clock and puts up a card. From then
 * on AfterUpdate runs the countdown, the reward and any timed close, and the card's button leads
 * to the same Close. Outcomes go onto the CallbackQueue, so listeners run later and not inside the
 * call that caused them.
 */
#include "services/ads/HouseAds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "services/core/CallbackQueue.h"

namespace services {
namespace {

// Above every game canvas: the advert covers the whole window.
constexpr int kAdvertCanvasOrder = 100;
constexpr int kNoFillCode = 204;
constexpr int kDisplayFailedCode = -23;
// Headless with nothing to say when: an interstitial closes once it may, a rewarded advert
// a second after its reward point.
constexpr double kHeadlessInterstitialClose = HouseAds::kClosableAfter + 0.5;
constexpr double kHeadlessRewardedClose = HouseAds::kRewardPoint + 1.0;

HouseAds* gCurrent = nullptr;

AdEvent Event(AdOp op, const std::string& unitId) {
    AdEvent event;
    event.op = op;
    event.unitId = unitId;
    return event;
}

bool RewardedFormat(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
        default:
            return "REWARDED_INTER";
    }
}

const char* Title(const std::string& kind) {
    if (kind == "rewarded") return "REWARDED AD";
    if (kind == "rewarded_interstitial") return "REWARDED INTERSTITIAL AD";
    if (kind == "static") return "STATIC AD";
    if (kind.starts_with("app_open")) return "WELCOME BACK AD";
    return "INTERSTITIAL AD";
}

}  // namespace

HouseAds::HouseAds(engine::World& world) : world_(world) { gCurrent = this; }

HouseAds::~HouseAds() {
    // If a newer instance has taken over, the old one must leave the pointer alone.
    if (gCurrent == this) gCurrent = nullptr;
}

void HouseAds::Configure(AdsSettings settings, std::vector<HouseCreative> creatives) {
    settings_ = std::move(settings);
    creatives_ = std::move(creatives);
}

HouseAds* HouseAds::Current() { return gCurrent; }

const HouseAdUnit* HouseAds::Unit(const std::string& unitId) const { return settings_.ById(unitId); }

std::string HouseAds::KindOf(const std::string& unitId) const {
    const HouseAdUnit* unit = Unit(unitId);
    return unit ? unit->kind : "unknown";
}

void HouseAds::Trace(const std::string& kind, const char* op, nlohmann::ordered_json extra) const {
    nlohmann::ordered_json fields = {{"kind", kind}, {"op", op}};
    if (extra.is_object())
        for (auto& [k, v] : extra.items()) fields[k] = v;
    engine::Trace::Event("ad", fields);
}

// Traces the event and calls the format's listeners when the queue runs, not now. The queued entry
// keeps `this`, so the object must still exist at that moment.
void HouseAds::Post(AdFormat format, AdEvent event) {
    CallbackQueue::Current().Post([this, format, event = std::move(event)] {
        // Indexed by the AdOp value, so the names must follow the enum's order: LoadFailed is 1
        // and gives "load_failed".
        static constexpr const char* kOps[] = {"loaded",  "load_failed", "displayed", "display_failed",
                                               "clicked", "hidden",      "reward",    "revenue"};
        nlohmann::ordered_json extra = nullptr;
        if (event.op == AdOp::LoadFailed || event.op == AdOp::DisplayFailed)
            extra = nlohmann::ordered_json{{"error", event.error.name}};
        if (event.op == AdOp::RevenuePaid) extra = nlohmann::ordered_json{{"revenue", event.revenue.revenue}};
        Trace(KindOf(event.unitId), kOps[static_cast<int>(event.op)], extra);
        // A copy: a listener may subscribe another while this runs.
        const auto listeners = listeners_;
        for (const auto& [f, listener] : listeners)
            if (f == format) listener(event);
    });
}

void HouseAds::SetHasUserConsent(bool consent) {
    Trace("sdk", "consent", nlohmann::ordered_json{{"consent", consent}});
}

void HouseAds::SetSdkKey(const std::string&) {
    // The key is a setting of this run; it is never written anywhere.
    Trace("sdk", "key");
}

void HouseAds::Initialize(std::function<void()> initialized) {
    Trace("sdk", "init");
    // initialized_ turns true when the queue runs this, so a Load made before then still fails
    // with NOT_INITIALIZED.
    CallbackQueue::Current().Post([this, initialized = std::move(initialized)] {
        initialized_ = true;
        Trace("sdk", "initialized");
        if (initialized) initialized();
    });
}

void HouseAds::Subscribe(AdFormat format, AdListener listener) { listeners_.emplace_back(format, std::move(listener)); }

void HouseAds::Load(AdFormat format, const std::string& unitId) {
    const HouseAdUnit* unit = Unit(unitId);
    Trace(KindOf(unitId), "load");
    const double latency = unit ? unit->latency : 0;
    // A refused request is answered through the queue without waiting for a latency. Before
    // initialisation the error is NOT_INITIALIZED, even if the unit is unknown as well.
    if (!unit || unit->format != format || !initialized_) {
        AdEvent failed = Event(AdOp::LoadFailed, unitId);
        failed.error = {kNoFillCode, initialized_ ? "INVALID_AD_UNIT_ID" : "NOT_INITIALIZED"};
        Post(format, failed);
        return;
    }
    // With a latency of 0.5, a load asked for at 10.0 is answered by the first AfterUpdate at or
    // past 10.5.
    loads_.push_back({unitId, Now() + latency, nullptr});
}

bool HouseAds::IsReady(AdFormat format, const std::string& unitId) const {
    const HouseAdUnit* unit = Unit(unitId);
    return unit && unit->format == format && std::find(ready_.begin(), ready_.end(), unitId) != ready_.end();
}

void HouseAds::Show(AdFormat format, const std::string& unitId) {
    const HouseAdUnit* unit = Unit(unitId);
    Trace(KindOf(unitId), "show");
    // Read before the erase, since the checks below need it. The erase happens in any case: a show
    // that fails still uses up the loaded advert, and the unit must be loaded again.
    const bool ready = IsReady(format, unitId);
    std::erase(ready_, unitId);
    // `ready` must be tested first: it implies a known unit, while for an unknown id `unit` is
    // null and displayFails cannot be read.
    if (!ready || showing_ || unit->displayFails) {
        AdEvent failed = Event(AdOp::DisplayFailed, unitId);
        failed.error = {kDisplayFailedCode, ready && !showing_ ? "DISPLAY_FAILED" : "AD_NOT_READY"};
        Post(format, failed);
        return;
    }
    // Set before BuildCard, whose last step reads it to fill in the countdown.
    showing_ = Showing{unitId, format, Now(), false, false, nullptr};
    // The clock may be held already. Close puts this value back, so a game paused before the
    // advert stays paused after it.
    heldBefore_ = world_.clock().held();
    world_.clock().SetHeld(true);
    BuildCard(*unit);
    Post(format, Event(AdOp::Displayed, unitId));
    Post(format, PaidEvent(*unit, format));
}

AdEvent HouseAds::PaidEvent(const HouseAdUnit& unit, AdFormat format) {
    AdEvent paid = Event(AdOp::RevenuePaid, unit.id);
    paid.revenue.network = "House";
    paid.revenue.placement = unit.kind;
    paid.revenue.revenue = unit.revenue;
    // Reports name a unit by its kind: the ids are settings and stay out of every log.
    paid.revenue.adUnitId = unit.kind;
    paid.revenue.adFormat = FormatName(format);
    return paid;
}

std::string HouseAds::CountryCode() const {
    // The first variable that is set and not empty decides, even if it names no country.
    // "en_US.UTF-8" has its underscore at 2 and gives "US"; "C" has none and "es_419" has digits
    // after it, so both give an empty string.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        const std::string_view text(locale);
        const size_t at = text.find('_');
        if (at == std::string_view::npos || at + 3 > text.size()) return {};
        std::string code(text.substr(at + 1, 2));
        for (char c : code)
            if (c < 'A' || c > 'Z') return {};
        return code;
    }
    return {};
}

std::string HouseAds::showingKind() const { return showing_ ? KindOf(showing_->unitId) : std::string(); }

double HouseAds::watched() const { return showing_ ? Now() - showing_->startedAt : 0; }

// The tiny margin absorbs rounding in the subtraction of times, so an advert watched for just
// kClosableAfter counts as closable.
bool HouseAds::closable() const { return showing_ && watched() + 1e-9 >= kClosableAfter; }

// Needs an advert on show. `rewarded` is set first so that AfterUpdate does not earn the reward
// twice. With rewardAfterHidden the event is put off, and Close sends it after Hidden.
void HouseAds::EarnReward() {
    showing_->rewarded = true;
    const HouseAdUnit* unit = Unit(showing_->unitId);
    if (unit && unit->rewardAfterHidden) {
        showing_->rewardPending = true;
        return;
    }
    AdEvent reward = Event(AdOp::ReceivedReward, showing_->unitId);
    reward.rewardLabel = "coins";
    reward.rewardAmount = 1;
    Post(showing_->format, reward);
}

bool HouseAds::Close() {
    if (!closable()) return false;
    // A copy, because the reset ends the show while the events below still need the unit, the
    // format and the pending reward.
    const Showing closed = *showing_;
    showing_.reset();
    if (card_) world_.Destroy(*card_);
    card_.reset();
    world_.clock().SetHeld(heldBefore_);
    // App-open adverts report through their own callbacks, so they leave here before Hidden is
    // posted to the listeners.
    if (closed.appOpen) {
        Trace(KindOf(closed.unitId), "hidden");
        PostAppOpen([ad = closed.appOpen] {
            if (ad->OnAdDidDismissFullScreenContent) ad->OnAdDidDismissFullScreenContent();
        });
        return true;
    }
    Post(closed.format, Event(AdOp::Hidden, closed.unitId));
    if (closed.rewardPending) {
        AdEvent reward = Event(AdOp::ReceivedReward, closed.unitId);
        reward.rewardLabel = "coins";
        reward.rewardAmount = 1;
        Post(closed.format, reward);
    }
    return true;
}

void HouseAds::AfterUpdate(float) {
    const double now = Now();
    // Loads answer in the order they were asked for.
    std::vector<PendingLoad> due;
    // Due loads leave loads_ before the answers begin, so answering cannot disturb this walk. The
    // order of asking holds within one update; a load with a shorter latency can still be answered
    // in an earlier one.
    for (auto it = loads_.begin(); it != loads_.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(*it);
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (const PendingLoad& load : due) {
        const HouseAdUnit* unit = Unit(load.unitId);
        // The settings may have been replaced since the request; a load whose unit is gone is
        // dropped without an answer.
        if (!unit) continue;
        if (unit->format == AdFormat::Banner || unit->format == AdFormat::MRec) {
            AnswerBannerLoad(*unit);
            continue;
        }
        if (unit->format == AdFormat::AppOpen) {
            AnswerAppOpenLoad(*unit, load);
            continue;
        }
        if (unit->fill) {
            // A unit is listed once however often it was loaded, though each load that fills gets
            // its own Loaded event.
            if (std::find(ready_.begin(), ready_.end(), load.unitId) == ready_.end()) ready_.push_back(load.unitId);
            Post(unit->format, Event(AdOp::Loaded, load.unitId));
        } else {
            AdEvent failed = Event(AdOp::LoadFailed, load.unitId);
            failed.error = {kNoFillCode, unit->error};
            Post(unit->format, failed);
        }
    }

    if (!showing_) return;
    const double w = watched();
    // The reward comes before the close check: after a long frame both may be due at once, and
    // closing first would lose the reward.
    if (RewardedFormat(showing_->format) && !showing_->rewarded && w + 1e-9 >= kRewardPoint) EarnReward();
    const HouseAdUnit* unit = Unit(showing_->unitId);
    std::optional<double> closeAt = unit ? unit->closeAt : std::nullopt;
    // A time from the settings wins, then the headless times if autoClose_ is on; otherwise
    // closeAt stays empty and the advert waits for a call to Close.
    if (!closeAt && autoClose_)
        closeAt = RewardedFormat(showing_->format) ? kHeadlessRewardedClose : kHeadlessInterstitialClose;
    // Close refuses before kClosableAfter, so an earlier time is raised to it: a close_at of 0
    // closes the advert as soon as it may be closed.
    if (closeAt && w + 1e-9 >= std::max(*closeAt, kClosableAfter)) {
        Close();
        return;
    }
    UpdateCard();
}

void HouseAds::BuildCard(const HouseAdUnit& unit) {
    using engine::Color;
    using engine::UiFactory;
    using engine::Vec2;
    namespace theme = engine::theme;
    engine::Canvas& canvas = UiFactory::CreateCanvas(world_, "HouseAdvert", kAdvertCanvasOrder);
    engine::GameObject& root = canvas.gameObject();
    world_.DontDestroyOnLoad(root);
    engine::Image& scrim = root.AddComponent<engine::Image>();
    scrim.sprite = engine::Sprite::Box("advert-scrim");
    scrim.color = Color::Hex(0x000000, 0.85f);

    const HouseCreative fallback{"CRICKET", "Come back and bat again"};
    // Creatives take turns and wrap round: with three of them, index 2 is followed by 0. The empty
    // list is caught first, as a remainder by zero is undefined.
    const HouseCreative& creative = creatives_.empty() ? fallback : creatives_[nextCreative_++ % creatives_.size()];
    engine::GameObject& cardPanel = UiFactory::CreatePanel(root, "Card", Vec2(0), Vec2(760, 460)).gameObject();
    auto text = [&](const char* name, const std::string& value, Vec2 at, float size, Color color) -> engine::Text& {
        engine::Text& t = UiFactory::CreateText(cardPanel, name, value, at, Vec2(700, size + 16), size);
        t.color = color;
        return t;
    };
    text("Kind", Title(unit.kind), Vec2(0, 190), theme::kBodyFontSize, theme::kTextMuted);
    text("Headline", creative.headline, Vec2(0, 90), theme::kTitleFontSize + 12, theme::kGold);
    text("Line", creative.line, Vec2(0, 20), theme::kBodyFontSize, theme::kText);
    countdown_ = text("Countdown", "", Vec2(0, -70), theme::kHeadingFontSize, theme::kText);
    engine::Button& close = UiFactory::CreateButton(cardPanel, "AdCloseButton", "Close", Vec2(0, -170), Vec2(220, 64));
    close.onClick.AddListener([this] { Close(); });
    close.gameObject().SetActive(false);
    closeButton_ = close.gameObject();
    card_ = root;
    UpdateCard();
}

void HouseAds::UpdateCard() {
    if (!showing_ || !countdown_) return;
    const double w = watched();
    std::string line;
    if (RewardedFormat(showing_->format)) {
        // Rounding up keeps the count from showing 0 too early: 4.2 s left reads 5, and the last
        // second reads 1.
        line = showing_->rewarded ? "Reward earned!"
                                  : "Reward in " + std::to_string(static_cast<int>(std::ceil(kRewardPoint - w))) + " s";
    } else {
        line = closable() ? "You can close the ad"
                          : "Close in " + std::to_string(static_cast<int>(std::ceil(kClosableAfter - w))) + " s";
    }
    countdown_->text = line;
    // Rewarded adverts follow the same kClosableAfter rule, so the button does not wait for the
    // reward; an advert closed before its reward point gives none.
    if (closeButton_) closeButton_->SetActive(closable());
}

}  // namespace services
