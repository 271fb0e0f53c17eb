/*
 * Sets the advert flags in AdConstants from the device's hardware. ApplyDeviceSettings copies the
 * template, lays the settings text over the copy and calls CheckDevice, which matches the
 * operating-system string against the rules. A threshold that fires goes through SetAdsControl,
 * which sets lasting marks and writes the matching profile at once; the profile for all devices is
 * written only if no mark is set at the end. _adsSettings must be set before CheckDevice, since
 * the profiles are read from it, and ShowReadOnlyProperties runs last to show the final flags.
 */
#include "game/config/DeviceSettingsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "game/config/DeviceSettingsJson.h"
#include "game/core/AdConstants.h"

namespace {
std::string Frame(const std::string& text) { return "========== " + text + " ============="; }
const char* YesNo(bool b) { return b ? "True" : "False"; }
}  // namespace

// A template without an AdsSettings component counts as none: the fresh copy is destroyed so that
// it does not linger in the world. Logging the null result is left to ApplyDeviceSettings.
AdsSettings* DeviceSettingsManager::CopyTemplate(engine::GameObject* parent) const {
    if (!engine::Templates::Has(_adsSettingsPrefab)) return nullptr;
    engine::GameObject* copy = engine::Templates::Instantiate(world(), _adsSettingsPrefab);
    if (!copy) return nullptr;
    AdsSettings* settings = copy->GetComponent<AdsSettings>();
    if (!settings) {
        world().Destroy(*copy);
        return nullptr;
    }
    if (parent) copy->transform().SetParent(&parent->transform());
    return settings;
}

void DeviceSettingsManager::ApplyDeviceSettings() {
    AdsSettings* copy = CopyTemplate(&gameObject());
    if (!copy) {
        engine::log::Error("No advert settings template \"" + _adsSettingsPrefab +
                           "\": the advert flags keep their initial values");
        return;
    }
    _adsSettings = copy;
    // With no remote text the built-in settings are written out and read back, so both sources
    // take the same path. The text stays in deviceSettingsJson, so a later call uses it again.
    if (deviceSettingsJson.empty()) deviceSettingsJson = device_settings::Write(copy->deviceSettings);
    DeviceSettings settings;
    std::string error;
    if (device_settings::Read(deviceSettingsJson, settings, error))
        copy->deviceSettings = std::move(settings);
    else
        engine::log::Error("Device advert settings not read (" + error + "): the built-in settings apply");
    CheckDevice();
}

// Gives the fragment CheckDevice looks for in the operating-system string, so "Android OS 5.0"
// also matches "Android OS 5.0.2". Any falls to the default case and gives an empty string, which
// CheckDevice has to skip because an empty text is found in every string.
std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& device) {
    switch (device.os) {
        case AndroidOS::Android_5_0:
            return "Android OS 5.0";
        case AndroidOS::Android_5_1:
            return "Android OS 5.1";
        case AndroidOS::Android_6_0:
            return "Android OS 6.0";
        case AndroidOS::Android_7_0:
            return "Android OS 7.0";
        case AndroidOS::Android_7_1:
            return "Android OS 7.1";
        case AndroidOS::Android_8_0:
            return "Android OS 8.0";
        case AndroidOS::Android_8_1:
            return "Android OS 8.1";
        case AndroidOS::Android_9_0:
            return "Android OS 9.0";
        case AndroidOS::Android_10:
            return "Android OS 10";
        case AndroidOS::Android_11:
            return "Android OS 11";
        case AndroidOS::Android_12:
            return "Android OS 12";
        default:
            return {};
    }
}

// The checks are independent, not alternatives, so one rule can set both marks. Equality fires:
// 2048 MB against a threshold of 2048 does, 2049 does not. The battery threshold is scaled to a
// fraction first, so 15 is compared as 0.15.
bool DeviceSettingsManager::CheckRule(const AndroidDevice& rule, const std::string& name) {
    currentAndroidDevice = rule;
    const DeviceHardwareSettings& hw = rule.deviceHardware;
    bool hit = false;
    if (engine::DeviceInfo::systemMemorySize() <= hw.threshold_SystemMemory) {
        engine::log::Info(Frame(name + " Has low Ram than threshold"));
        SetAdsControl(hw.onLowMemorySettings);
        hit = true;
    }
    if (engine::DeviceInfo::graphicsMemorySize() <= hw.threshold_GraphicsMemory) {
        engine::log::Info(Frame(name + " Has low Graphics than threshold"));
        SetAdsControl(hw.onlowGraphicsMemorySettings);
        hit = true;
    }
    // An unknown battery level (-1) is at or below every threshold.
    if (engine::DeviceInfo::batteryLevel() <= static_cast<float>(hw.threshold_BatteryLevel) / 100.0f) {
        engine::log::Info(Frame(name + " Has low Battery than threshold"));
        SetAdsControl(hw.onLowBatterySettings);
        hit = true;
    }
    return hit;
}

void DeviceSettingsManager::CheckDevice() {
    if (!_adsSettings) return;
    DeviceSettings& settings = _adsSettings->deviceSettings;
    settings.platform = DeviceType::Android;  // the rules below are the Android ones
    if (!settings.androidSettings.empty()) {
        const std::string& system = engine::DeviceInfo::operatingSystem();
        bool hit = false;
        for (const AndroidDevice& rule : settings.androidSettings) {
            const std::string name = GetAndroidOSName(rule);
            if (name.empty() || system.find(name) == std::string::npos) continue;
            engine::log::Info(Frame(name + " Detected"));
            // CheckRule stands before `hit` so that it runs for each matching rule; the other way
            // round, || would skip the rules after the first hit.
            hit = CheckRule(rule, name) || hit;
        }
        // The Any rules are a fallback for two cases: no version matched, or one did but none of
        // its thresholds fired.
        if (!hit)
            for (const AndroidDevice& rule : settings.androidSettings)
                if (rule.os == AndroidOS::Any) CheckRule(rule, "Any");
    }
    // The marks decide here, not `hit`, because a rule can fire with both of its marks false. Once
    // a mark is set this call must not run, as it would overwrite the profile SetAdsControl wrote.
    if (!AdConstants::isLowEndDevice && !AdConstants::limitAds) ApplyAllAdsSettings();
    ShowReadOnlyProperties();
}

// Writes the same ten values on each call, so the profile applied last decides them all; nothing
// is merged between profiles.
void DeviceSettingsManager::ApplyProfile(const AdsControl& p) {
    AdConstants::showBannerAd = p.banner;
    AdConstants::showAdaptiveBannerAd = p.adaptiveBanner;
    AdConstants::showNativeBannerAd = p.native;
    AdConstants::showStaticAd = p.staticAd;
    AdConstants::showInterstitialAd = p.interstitialAd;
    AdConstants::showRewardedAd = p.RewardedAd;
    AdConstants::showRewardedInterstitialAd = p.RewardedInterstitialAd;
    AdConstants::showApplovinAppOpen = p.ApplovinAppOpenAd;
    AdConstants::showAdmobAppOpen = p.AdmobAppOpenAd;
    AdConstants::adDelay = p.AdDelay;
}

void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& lowmemorySettings) {
    // Marks are only ever set, never cleared.
    if (lowmemorySettings.lowEndDevice) AdConstants::isLowEndDevice = true;
    if (lowmemorySettings.limitAds) AdConstants::limitAds = true;
    if (!_adsSettings) return;
    // Tests the lasting marks, not the argument. If low memory marks the device low-end and low
    // battery then limits it, the second call writes the low-end profile and the limit profile
    // over it. Later calls end the same way, so the order of the rules does not change the
    // outcome.
    if (AdConstants::isLowEndDevice) {
        engine::log::Info(Frame("Applying Low End Settings"));
        ApplyProfile(_adsSettings->deviceSettings.lowEndDeviceSettings);
    }
    if (AdConstants::limitAds) {
        engine::log::Info(Frame("Applying limit Ads Settings"));
        ApplyProfile(_adsSettings->deviceSettings.limitadsettings);
    }
}

// Needs _adsSettings to be set; CheckDevice returns early when it is not.
void DeviceSettingsManager::ApplyAllAdsSettings() {
    engine::log::Info("applying all settings");
    const AdsControl& p = _adsSettings->deviceSettings.allDevicesSettings;
    // The adaptive banner and the second app-open flag keep their values.
    AdConstants::showBannerAd = p.banner;
    AdConstants::showNativeBannerAd = p.native;
    AdConstants::showStaticAd = p.staticAd;
    AdConstants::showInterstitialAd = p.interstitialAd;
    AdConstants::showRewardedAd = p.RewardedAd;
    AdConstants::showRewardedInterstitialAd = p.RewardedInterstitialAd;
    AdConstants::showApplovinAppOpen = p.ApplovinAppOpenAd;
    AdConstants::adDelay = p.AdDelay;
    engine::log::Info("applied all settings");
}

// Takes a snapshot: later changes to AdConstants do not reach these fields until this runs again.
void DeviceSettingsManager::ShowReadOnlyProperties() {
    showProperity = true;
    lowEndDeviceSettings = AdConstants::isLowEndDevice;
    LimitAdsDeviceSettings = AdConstants::limitAds;
    ShowBanner = AdConstants::showBannerAd;
    ShowNativeBanner = AdConstants::showNativeBannerAd;
    ShowStatic = AdConstants::showStaticAd;
    ShowInterstitial = AdConstants::showInterstitialAd;
    ShowRewarded = AdConstants::showRewardedAd;
    ShowRewardedInterstitial = AdConstants::showRewardedInterstitialAd;
    showAppOpenAd = AdConstants::showApplovinAppOpen;
    engine::log::Info(
        std::string("<================ Current Ads Settings ================>\n") +
        "Is Low End: " + YesNo(lowEndDeviceSettings) + "\n" + "Is Limit Ads: " + YesNo(LimitAdsDeviceSettings) + "\n" +
        "Is Low Memory Ads: " + YesNo(LowMemoryAdsSettings) + "\n" + "Show Banner Ads: " + YesNo(ShowBanner) + "\n" +
        "show Native Banner Ad: " + YesNo(ShowNativeBanner) + "\n" + "Show Static Ad: " + YesNo(ShowStatic) + "\n" +
        "Show Interstitial Ad: " + YesNo(ShowInterstitial) + "\n" + "Show Rewarded Ad: " + YesNo(ShowRewarded) + "\n" +
        "Show Rewarded Interstitial Ad: " + YesNo(ShowRewardedInterstitial) + "\n" +
        "Show App Open Ad: " + YesNo(showAppOpenAd) + "\n" + "<================ End ================>");
}
