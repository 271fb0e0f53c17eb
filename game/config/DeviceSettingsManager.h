#pragma once
// Picks the advert flags for this device once per launch, before the advert service
// starts: the device settings (the remote "Device_Settings" JSON, else the template's
// built-in ones) give per-version hardware rules that mark the device low-end or limited,
// and the marks choose the advert profile written into AdConstants. The limit profile is
// applied after the low-end one, so it wins where both apply.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/AdsSettings.h"

class DeviceSettingsManager : public engine::Component {
public:
    // Scene setting: the template holding the built-in settings.
    std::string _adsSettingsPrefab = "AdsSettings";
    engine::Ref<AdsSettings> _adsSettings;  // the working copy made when the settings are applied
    std::string deviceSettingsJson;         // the remote settings, once they have arrived
    AndroidDevice currentAndroidDevice;     // the rule whose thresholds were checked last
    IOSDevice currentIosDevice;             // not set
    LowEndDevicesRoot lowendDevices;        // not set
    bool showProperity = false;
    // The outcome, mirrored for inspection (LowMemoryAdsSettings is never set).
    bool lowEndDeviceSettings = false, LimitAdsDeviceSettings = false, LowMemoryAdsSettings = false;
    bool ShowBanner = false, ShowNativeBanner = false, ShowStatic = false, ShowInterstitial = false;
    bool ShowRewarded = false, ShowRewardedInterstitial = false, showAppOpenAd = false;

    // Reads the settings and applies them. Settings that do not read are logged in one
    // line and the template's built-in settings apply instead; with no template the
    // advert flags keep their initial values.
    void ApplyDeviceSettings();
    void CheckDevice();
    void SetAdsControl(const DeviceLowMemorySettings& lowmemorySettings);
    void ApplyAllAdsSettings();
    static std::string GetAndroidOSName(const AndroidDevice& device);
    void ShowReadOnlyProperties();

    // A new copy of the template under `parent`; null (logged) when there is none.
    AdsSettings* CopyTemplate(engine::GameObject* parent) const;

private:
    // The three hardware checks of one rule; true if any fired.
    bool CheckRule(const AndroidDevice& rule, const std::string& name);
    static void ApplyProfile(const AdsControl& profile);
};
