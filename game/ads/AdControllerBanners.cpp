// The advert controller's banners: the standard strip, the adaptive strip and the medium
// rectangle ("native" banner), created once the service is up and switched by the holders.
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdController.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/core/AdConstants.h"

using services::AdEvent;
using services::AdFormat;
using services::AdOp;
using BannerAdTypes = AdController::BannerAdTypes;

namespace {

constexpr float kBannerWidth = 320;  // window pixels, when not smart

// Holds the fixed texts for one banner type, so the shared methods below need no text branches of
// their own. A null request or hiding text keeps that step silent; the other members are used
// without a null check and must be set.
struct BannerText {
    const char* label;  // revenue label
    const char* init;
    const char* request;  // none: the request is not logged
    const char* hiding;   // none: the hide is not logged
    const char* loaded;
    const char* failed;  // + code name + " --------"
    const char* clicked;
    const char* revenue;
};

// Text() indexes this table with the integer value of BannerAdTypes, so the rows must stay in the
// order of that enum and a new type needs a row of its own.
constexpr BannerText kBannerText[] = {
    {"Banner", "Initializing Banner ad", "Requesting Banner ad", "Hiding Banner ad", "Banner ad loaded",
     "-------- Banner ad failed to load with error code: ", "Banner ad clicked", "Banner ad revenue paid"},
    {"Adaptive_Banner", "Initializing Adaptive Banner ad", "Requesting Adaptive Banner ad", "Hiding Adaptive Banner ad",
     "Adaptive Banner ad loaded", "-------- Adaptive Banner ad failed to load with error code: ",
     "Adaptive Banner ad clicked", "Adaptive Banner ad revenue paid"},
    {"Native", "Initializing MRec Banner Ad ", nullptr, nullptr, "MRec ad loaded",
     "-------- MRec ad failed to load with error code: ", "MRec ad clicked", "MRec ad revenue paid"},
};

const BannerText& Text(BannerAdTypes type) { return kBannerText[static_cast<int>(type)]; }

// The two strips share one format, so a format alone does not say which strip an event belongs to;
// SubscribeBanner compares unit ids for that.
AdFormat FormatOf(BannerAdTypes type) { return type == BannerAdTypes::NATIVE ? AdFormat::MRec : AdFormat::Banner; }

}  // namespace

float AdController::BannerWidth() const {
    return isSmartBanner ? static_cast<float>(engine::Screen::width()) : kBannerWidth;
}

const std::string& AdController::UnitIdOf(BannerAdTypes type) const {
    switch (type) {
        case BannerAdTypes::BANNER:
            return BannerAdUnitId;
        case BannerAdTypes::ADAPTIVE:
            return AdaptiveBannerAdUnitId;
        default:
            return MRECBannerAdUnitId;
    }
}

// Gives back the member itself, so callers set the flag through the reference as well as read it.
bool& AdController::ShowingFlag(BannerAdTypes type) {
    switch (type) {
        case BannerAdTypes::BANNER:
            return isBannerAdShowing;
        case BannerAdTypes::ADAPTIVE:
            return isAdaptiveBannerAdShowing;
        default:
            return isMRECBannerAdShowing;
    }
}

// Show raises this flag and a Loaded or LoadFailed event lowers it; in between, IsAvailable
// answers false.
bool& AdController::LoadingFlag(BannerAdTypes type) {
    switch (type) {
        case BannerAdTypes::BANNER:
            return isBannerAdisbeingLoaded;
        case BannerAdTypes::ADAPTIVE:
            return isAdaptiveBannerAdisbeingLoaded;
        default:
            return isMRECBannerAdisbeingLoaded;
    }
}

// The cast lets the const form reuse the switch above. The flag is only read and returned by
// value, so the controller is not changed.
bool AdController::LoadingFlag(BannerAdTypes type) const { return const_cast<AdController*>(this)->LoadingFlag(type); }

bool AdController::IsReadyToLoad(BannerAdTypes type) const {
    const bool enabled = type == BannerAdTypes::BANNER     ? AdConstants::showBannerAd
                         : type == BannerAdTypes::ADAPTIVE ? AdConstants::showAdaptiveBannerAd
                                                           : AdConstants::showNativeBannerAd;
    // A load already under way does not count here; IsAvailable adds that test.
    return !UnitIdOf(type).empty() && AdConstants::shouldDisplayAds() && enabled && isSdkInitialized;
}

bool AdController::IsAvailable(BannerAdTypes type) const { return IsReadyToLoad(type) && !LoadingFlag(type); }

void AdController::SubscribeBanner(BannerAdTypes type) {
    engine::Ref<AdController> self(this);
    services::Ads::service()->Subscribe(FormatOf(type), [self, type](const AdEvent& event) {
        if (!self) return;
        // The subscription covers a whole format, so the standard strip's handler also receives
        // the adaptive strip's events and drops them by unit id.
        if (event.unitId == self->UnitIdOf(type)) self->OnBannerEvent(type, event);
    });
}

// The order matters: the handler is subscribed and the width set before the banner is created, so
// the first report has a listener, and Show comes last because it needs a created banner.
void AdController::Initialize(BannerAdTypes type) {
    if (!IsReadyToLoad(type)) return;
    AdLog(Text(type).init);
    SubscribeBanner(type);
    services::AdService* ads = services::Ads::service();
    const std::string& unit = UnitIdOf(type);
    // The medium rectangle keeps the service's own size.
    if (type == BannerAdTypes::BANNER) ads->SetBannerWidth(unit, BannerWidth());
    if (type == BannerAdTypes::ADAPTIVE) ads->SetBannerWidth(unit, static_cast<float>(engine::Screen::width()));
    ShowingFlag(type) = false;
    const services::BannerPosition position = type == BannerAdTypes::BANNER     ? bannerPosition
                                              : type == BannerAdTypes::ADAPTIVE ? adaptiveBannerPosition
                                                                                : NativeBannerPos;
    ads->CreateBanner(FormatOf(type), unit, position);
    // The medium rectangle is only created here; it stays down until something calls Show for it.
    const bool showNow = type == BannerAdTypes::BANNER     ? showBannerOnInitialization
                         : type == BannerAdTypes::ADAPTIVE ? showAdaptiveBannerOnInitialization
                                                           : false;
    if (showNow) Show(type);
}

// Applies the service's reports to the flags of one banner type. The two references alias the
// controller's members, so the assignments below are what IsAvailable and SetVisible read
// afterwards.
void AdController::OnBannerEvent(BannerAdTypes type, const AdEvent& event) {
    const BannerText& text = Text(type);
    bool& loading = LoadingFlag(type);
    bool& showing = ShowingFlag(type);
    switch (event.op) {
        case AdOp::Loaded:
            // Each loaded report is one banner-kind event for the advert analytics.
            if (VelqAnalysisManager::Instance) VelqAnalysisManager::Instance->AdAnalysis(type);
            AdLog(text.loaded);
            loading = false;
            showing = true;
            break;
        case AdOp::LoadFailed:
            engine::log::Info(std::string(text.failed) + event.error.name + " --------");
            // The failure ends the request, so IsAvailable can be true again; no new load is
            // started from here.
            loading = false;
            showing = false;
            break;
        case AdOp::Clicked:
            AdLog(text.clicked);
            break;
        case AdOp::RevenuePaid:
            AdLog(text.revenue);
            TrackAdRevenue(text.label, event.revenue);
            break;
        default:
            break;
    }
}

void AdController::ShowUnlessAdsOff(BannerAdTypes type) {
    if (AdConstants::shouldDisplayAds()) Show(type);
}

// Both flags change before the service is called, so a report that arrives during ShowBanner is
// not overwritten. The banner counts as showing only once Loaded arrives. Advert settings are not
// checked here; ShowUnlessAdsOff does that.
void AdController::Show(BannerAdTypes type) {
    ShowingFlag(type) = false;
    LoadingFlag(type) = true;
    if (const char* request = Text(type).request) AdLog(request);
    if (services::AdService* ads = services::Ads::service()) ads->ShowBanner(UnitIdOf(type));
}

void AdController::Hide(BannerAdTypes type) {
    ShowingFlag(type) = false;
    if (const char* hiding = Text(type).hiding) AdLog(hiding);
    if (services::AdService* ads = services::Ads::service()) ads->HideBanner(UnitIdOf(type));
}

// Toggles a banner that has loaded without touching its flag, so SetVisible(false) followed by
// SetVisible(true) brings it back. After Hide, which clears the flag, SetVisible(true) does
// nothing until another Loaded event.
void AdController::SetVisible(BannerAdTypes type, bool show) {
    if (!ShowingFlag(type)) return;
    if (services::AdService* ads = services::Ads::service())
        show ? ads->ShowBanner(UnitIdOf(type)) : ads->HideBanner(UnitIdOf(type));
}
