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

struct BannerText {
    const char* label;  // revenue label
    const char* loaded;
    const char* failed;  // + code name + " --------"
    const char* clicked;
    const char* revenue;
};

constexpr BannerText kBannerText[] = {
    {"Banner", "Banner ad loaded", "-------- Banner ad failed to load with error code: ", "Banner ad clicked",
     "Banner ad revenue paid"},
    {"Adaptive_Banner", "Adaptive Banner ad loaded", "-------- Adaptive Banner ad failed to load with error code: ",
     "Adaptive Banner ad clicked", "Adaptive Banner ad revenue paid"},
    {"Native", "MRec ad loaded", "-------- MRec ad failed to load with error code: ", "MRec ad clicked",
     "MRec ad revenue paid"},
};

const BannerText& Text(BannerAdTypes type) { return kBannerText[static_cast<int>(type)]; }

AdFormat FormatOf(BannerAdTypes type) { return type == BannerAdTypes::NATIVE ? AdFormat::MRec : AdFormat::Banner; }

}  // namespace

float AdController::BannerWidth() const {
    return isSmartBanner ? static_cast<float>(engine::Screen::width()) : kBannerWidth;
}

bool AdController::IsBannerAdReadyToLoad() const {
    return !BannerAdUnitId.empty() && AdConstants::shouldDisplayAds() && AdConstants::showBannerAd && isSdkInitialized;
}

bool AdController::IsAdaptiveBannerAdReadToLoad() const {
    return !AdaptiveBannerAdUnitId.empty() && AdConstants::shouldDisplayAds() && AdConstants::showAdaptiveBannerAd &&
           isSdkInitialized;
}

bool AdController::IsMRecBannerAdReadToLoad() const {
    return !MRECBannerAdUnitId.empty() && AdConstants::shouldDisplayAds() && AdConstants::showNativeBannerAd &&
           isSdkInitialized;
}

void AdController::SubscribeBanner(BannerAdTypes type) {
    engine::Ref<AdController> self(this);
    services::Ads::service()->Subscribe(FormatOf(type), [self, type](const AdEvent& event) {
        if (!self) return;
        const std::string& unit = type == BannerAdTypes::BANNER     ? self->BannerAdUnitId
                                  : type == BannerAdTypes::ADAPTIVE ? self->AdaptiveBannerAdUnitId
                                                                    : self->MRECBannerAdUnitId;
        if (event.unitId == unit) self->OnBannerEvent(type, event);
    });
}

void AdController::InitializeBannerAds() {
    if (!IsBannerAdReadyToLoad()) return;
    AdLog("Initializing Banner ad");
    SubscribeBanner(BannerAdTypes::BANNER);
    services::AdService* ads = services::Ads::service();
    ads->SetBannerWidth(BannerAdUnitId, BannerWidth());
    isBannerAdShowing = false;
    ads->CreateBanner(AdFormat::Banner, BannerAdUnitId, bannerPosition);
    if (showBannerOnInitialization) ShowBanner();
}

void AdController::InitializeMRecAds() {
    if (!IsMRecBannerAdReadToLoad()) return;
    engine::log::Info("-------- Initializing MRec Banner Ad  --------");
    SubscribeBanner(BannerAdTypes::NATIVE);
    isMRECBannerAdShowing = false;
    services::Ads::service()->CreateBanner(AdFormat::MRec, MRECBannerAdUnitId, NativeBannerPos);
}

void AdController::InitializeAdaptiveBannerAds() {
    if (!IsAdaptiveBannerAdReadToLoad()) return;
    AdLog("Initializing Adaptive Banner ad");
    SubscribeBanner(BannerAdTypes::ADAPTIVE);
    services::AdService* ads = services::Ads::service();
    ads->SetBannerWidth(AdaptiveBannerAdUnitId, static_cast<float>(engine::Screen::width()));
    isAdaptiveBannerAdShowing = false;
    ads->CreateBanner(AdFormat::Banner, AdaptiveBannerAdUnitId, adaptiveBannerPosition);
    if (showAdaptiveBannerOnInitialization) ShowAdaptiveBanner();
}

void AdController::OnBannerEvent(BannerAdTypes type, const AdEvent& event) {
    const BannerText& text = Text(type);
    bool& loading = type == BannerAdTypes::BANNER     ? isBannerAdisbeingLoaded
                    : type == BannerAdTypes::ADAPTIVE ? isAdaptiveBannerAdisbeingLoaded
                                                      : isMRECBannerAdisbeingLoaded;
    bool& showing = type == BannerAdTypes::BANNER     ? isBannerAdShowing
                    : type == BannerAdTypes::ADAPTIVE ? isAdaptiveBannerAdShowing
                                                      : isMRECBannerAdShowing;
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

void AdController::ShowBannerAd(BannerAdTypes type, bool) {
    if (!AdConstants::shouldDisplayAds()) return;
    switch (type) {
        case BannerAdTypes::BANNER:
            ShowBanner();
            break;
        case BannerAdTypes::ADAPTIVE:
            ShowAdaptiveBanner();
            break;
        case BannerAdTypes::NATIVE:
            ShowMRec();
            break;
    }
}

void AdController::HideBannerAd(BannerAdTypes type) {
    switch (type) {
        case BannerAdTypes::BANNER:
            HideBanner();
            break;
        case BannerAdTypes::ADAPTIVE:
            HideAdaptiveBanner();
            break;
        case BannerAdTypes::NATIVE:
            HideMRec();
            break;
    }
}

void AdController::ShowBanner() {
    isBannerAdShowing = false;
    AdLog("Requesting Banner ad");
    isBannerAdisbeingLoaded = true;
    if (services::AdService* ads = services::Ads::service()) ads->ShowBanner(BannerAdUnitId);
}

void AdController::ShowAdaptiveBanner() {
    isAdaptiveBannerAdShowing = false;
    isAdaptiveBannerAdisbeingLoaded = true;
    AdLog("Requesting Adaptive Banner ad");
    if (services::AdService* ads = services::Ads::service()) ads->ShowBanner(AdaptiveBannerAdUnitId);
}

void AdController::ShowMRec() {
    isMRECBannerAdShowing = false;
    isMRECBannerAdisbeingLoaded = true;
    if (services::AdService* ads = services::Ads::service()) ads->ShowBanner(MRECBannerAdUnitId);
}

void AdController::HideBanner() {
    isBannerAdShowing = false;
    AdLog("Hiding Banner ad");
    if (services::AdService* ads = services::Ads::service()) ads->HideBanner(BannerAdUnitId);
}

void AdController::HideAdaptiveBanner() {
    isAdaptiveBannerAdShowing = false;
    AdLog("Hiding Adaptive Banner ad");
    if (services::AdService* ads = services::Ads::service()) ads->HideBanner(AdaptiveBannerAdUnitId);
}

void AdController::HideMRec() {
    isMRECBannerAdShowing = false;
    if (services::AdService* ads = services::Ads::service()) ads->HideBanner(MRECBannerAdUnitId);
}

void AdController::ToggleBannerVisibility(bool show) {
    if (!isBannerAdShowing) return;
    if (services::AdService* ads = services::Ads::service())
        show ? ads->ShowBanner(BannerAdUnitId) : ads->HideBanner(BannerAdUnitId);
}

void AdController::ToggleAdaptiveBannerVisibility(bool show) {
    if (!isAdaptiveBannerAdShowing) return;
    if (services::AdService* ads = services::Ads::service())
        show ? ads->ShowBanner(AdaptiveBannerAdUnitId) : ads->HideBanner(AdaptiveBannerAdUnitId);
}

void AdController::ToggleMRecVisibility(bool show) {
    if (!isMRECBannerAdShowing) return;
    if (services::AdService* ads = services::Ads::service())
        show ? ads->ShowBanner(MRECBannerAdUnitId) : ads->HideBanner(MRECBannerAdUnitId);
}
