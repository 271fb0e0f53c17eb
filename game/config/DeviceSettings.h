#pragma once
// The device advert settings: per operating-system version hardware rules that mark a
// device low-end or limited, and the advert profiles those marks choose. The JSON form
// (DeviceSettingsJson, the wire format of the remote "Device_Settings" value) keeps the
// enumerations as texts; the typed form (DeviceSettings) is what the rules run on.
#include <string>
#include <vector>

enum class DeviceType : int { Android = 0, Ios = 1 };

enum class AndroidOS : int {
    Any = 0,
    Android_5_0 = 1,
    Android_5_1 = 2,
    Android_6_0 = 3,
    Android_7_0 = 4,
    Android_7_1 = 5,
    Android_8_0 = 6,
    Android_8_1 = 7,
    Android_9_0 = 8,
    Android_10 = 9,
    Android_11 = 10,
    Android_12 = 11,
};

enum class IOSOS : int { Any = 0, IOS_11 = 1, IOS_12 = 2, IOS_13 = 3, IOS_14 = 4, IOS_15 = 5, IOS_16 = 6 };

// What a rule marks the device as when it fires.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

struct DeviceHardwareSettings {
    int threshold_SystemMemory = 0;  // MB: at or below, the low-memory rule fires
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 0;  // MB: at or below, the low-graphics rule fires
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 0;  // percent: at or below, the low-battery rule fires
    DeviceLowMemorySettings onLowBatterySettings;
};

// An advert profile.
struct AdsControl {
    int AdDelay = 0;  // seconds between full-screen adverts of a kind
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false;
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool ApplovinAppOpenAd = false;
    bool AdmobAppOpenAd = false;
};

struct DeviceJson {
    std::string os;
    DeviceHardwareSettings deviceHardware;
    int threshold_BatteryLevel = 0;  // replaces the one inside deviceHardware
};

struct DeviceSettingsJson {
    std::string platform;
    std::vector<DeviceJson> androidSettings;
    std::vector<DeviceJson> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;
};

struct AndroidDevice {
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;
};

struct IOSDevice {
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;
};

// The low-end device list ("LowEndDevices"): device model names. Fetched and logged only.
struct LowEndDevicesRoot {
    std::vector<std::string> Devices;
};
