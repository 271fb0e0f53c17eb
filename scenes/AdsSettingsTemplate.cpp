#include "scenes/AdsSettingsTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/config/AdsSettings.h"

namespace scenes {
namespace {

// Phones with little memory get the light profile; those with very little, the limited one.
constexpr int kLowEndMemoryMb = 2048;
constexpr int kLimitMemoryMb = 1024;
constexpr int kLowGraphicsMb = 256;
constexpr int kLowBatteryPercent = 15;
// A desktop matches no phone version, so only the Any rule can fire on it. A desktop
// reports no battery, which is at or below every threshold, so the Any rule's battery
// check fires everywhere and marks nothing; it reports no graphics memory either (0 until
// the renderer knows), so its graphics check is set below zero, where it never fires.
// Only a machine with little memory is treated as low-end.
constexpr int kDesktopLowEndMemoryMb = 2048;
constexpr int kNeverFires = -1;

DeviceLowMemorySettings LowEnd() { return {true, false}; }
DeviceLowMemorySettings Limit() { return {false, true}; }

AndroidDevice PhoneRule(AndroidOS os, int memoryMb, DeviceLowMemorySettings onMemory) {
    AndroidDevice d;
    d.os = os;
    d.deviceHardware.threshold_SystemMemory = memoryMb;
    d.deviceHardware.onLowMemorySettings = onMemory;
    d.deviceHardware.threshold_GraphicsMemory = kLowGraphicsMb;
    d.deviceHardware.onlowGraphicsMemorySettings = LowEnd();
    d.deviceHardware.threshold_BatteryLevel = kLowBatteryPercent;
    d.deviceHardware.onLowBatterySettings = Limit();
    return d;
}

AdsControl Profile(int delay, bool fullSet) {
    AdsControl p;
    p.AdDelay = delay;
    p.banner = true;
    p.interstitialAd = true;
    p.RewardedAd = true;
    p.adaptiveBanner = fullSet;
    p.native = fullSet;
    p.staticAd = fullSet;
    p.RewardedInterstitialAd = fullSet;
    p.ApplovinAppOpenAd = fullSet;
    p.AdmobAppOpenAd = fullSet;
    return p;
}

}  // namespace

DeviceSettings BuiltInDeviceSettings() {
    DeviceSettings s;
    s.platform = DeviceType::Android;
    s.androidSettings = {PhoneRule(AndroidOS::Android_5_0, kLimitMemoryMb, Limit()),
                         PhoneRule(AndroidOS::Android_5_1, kLimitMemoryMb, Limit()),
                         PhoneRule(AndroidOS::Android_6_0, kLowEndMemoryMb, LowEnd()),
                         PhoneRule(AndroidOS::Android_7_0, kLowEndMemoryMb, LowEnd()),
                         PhoneRule(AndroidOS::Android_7_1, kLowEndMemoryMb, LowEnd())};
    AndroidDevice any;
    any.os = AndroidOS::Any;
    any.deviceHardware.threshold_SystemMemory = kDesktopLowEndMemoryMb;
    any.deviceHardware.onLowMemorySettings = LowEnd();
    any.deviceHardware.threshold_GraphicsMemory = kNeverFires;
    s.androidSettings.push_back(any);
    s.allDevicesSettings = Profile(1, true);  // every format, as the advert flags start
    s.lowEndDeviceSettings = Profile(30, false);
    s.limitadsettings = Profile(60, false);
    s.limitadsettings.banner = false;
    s.lowMemorySettings = s.lowEndDeviceSettings;
    return s;
}

LowEndDevicesRoot BuiltInLowEndDevices() { return {}; }

void RegisterAdsSettingsTemplate() {
    engine::Templates::Register("AdsSettings", [](engine::World& world) -> engine::GameObject& {
        engine::GameObject& object = world.CreateObject("AdsSettings");
        AdsSettings& settings = object.AddComponent<AdsSettings>();
        settings.deviceSettings = BuiltInDeviceSettings();
        settings.lowEndDevices = BuiltInLowEndDevices();
        return object;
    });
}

}  // namespace scenes
