// The device advert settings: the JSON reader, the rules that mark a device low-end or
// limited, and the profile the marks choose.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/device/DeviceInfo.h"
#include "game/config/DeviceSettingsJson.h"
#include "game/config/DeviceSettingsManager.h"
#include "game/core/AdConstants.h"
#include "scenes/AdsSettingsTemplate.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::log::Level;

// Builds one entry of androidSettings as JSON text. onMemory and onBattery are pasted in unquoted,
// so each must be a complete JSON object. The battery threshold sits on the entry itself, outside
// deviceHardware, which is the place the reader prefers. The defaults keep a test to the memory
// check: with the 0.8 battery and 4096 MB of graphics memory that Device() supplies, neither 0
// percent nor -1 MB is reached.
std::string Rule(const char* os, int memory, const char* onMemory, int battery = 0, const char* onBattery = "{}",
                 int graphics = -1) {
    return std::string("{\"os\":\"") + os +
           "\",\"deviceHardware\":{\"threshold_SystemMemory\":" + std::to_string(memory) +
           ",\"onLowMemorySettings\":" + onMemory + ",\"threshold_GraphicsMemory\":" + std::to_string(graphics) +
           ",\"onLowBatterySettings\":" + onBattery + "},\"threshold_BatteryLevel\":" + std::to_string(battery) + "}";
}

// The marks a rule sets when it fires. kNothing is an object without marks, so a rule that carries
// it can fire and still change neither flag.
constexpr const char* kLowEnd = R"({"lowEndDevice":true})";
constexpr const char* kLimit = R"({"limitAds":true})";
constexpr const char* kNothing = "{}";

// Profiles told apart by their delay: all devices 5, low-end 30, limited 60.
std::string Settings(const std::string& rules) {
    // The rules are pasted between the brackets, so several must be joined with commas by the
    // caller and an empty text gives an empty list. The profiles differ by more than the delay:
    // low-end has no staticAd and limited has neither banner nor interstitialAd, and a switch left
    // out reads as off. The tests use those gaps to tell which profile was applied last.
    return R"({"platform":"Android","androidSettings":[)" + rules + R"(],
        "allDevicesSettings":{"AdDelay":5,"banner":true,"native":true,"staticAd":true,"interstitialAd":true,
                              "RewardedAd":true,"RewardedInterstitialAd":true,"ApplovinAppOpenAd":true},
        "lowEndDeviceSettings":{"AdDelay":30,"banner":true,"interstitialAd":true,"RewardedAd":true},
        "limitadsettings":{"AdDelay":60,"RewardedAd":true}})";
}

// The marks, the chosen flags and the device facts are static, so they outlive a test. The fixture
// resets AdConstants on both sides and drops the device override at the end; without that, one
// test's low-end mark would show up in the next.
class DeviceRules : public ::testing::Test {
protected:
    DeviceRules() {
        AdConstants::Reset();
        scenes::RegisterAdsSettingsTemplate();
        manager = &t.Object("AdvertRoot").AddComponent<DeviceSettingsManager>();
    }
    ~DeviceRules() override {
        engine::DeviceInfo::Reset();
        AdConstants::Reset();
    }
    // Must run before the settings are applied, because the rules compare against the facts in
    // force at that moment. Battery is a fraction here while the rules hold percentages: 0.1f
    // stands for 10 and meets a threshold of 20.
    void Device(const std::string& os, int memoryMb, float battery = 0.8f, int graphicsMb = 4096) {
        engine::DeviceFacts facts;
        facts.operatingSystem = os;
        facts.systemMemorySize = memoryMb;
        facts.graphicsMemorySize = graphicsMb;
        facts.batteryLevel = battery;
        engine::DeviceInfo::Override(facts);
    }
    // Replaces the component's JSON and then runs the rules. A test that wants the built-in
    // settings calls ApplyDeviceSettings directly and leaves the JSON alone.
    void Apply(const std::string& json) {
        manager->deviceSettingsJson = json;
        manager->ApplyDeviceSettings();
    }

    // The world owns the component, so manager is a plain pointer that is valid only as long as t
    // is.
    testing_support::TestWorld t;
    DeviceSettingsManager* manager = nullptr;
};

// The 10 after "Android OS" is what pairs this device with the Android_10 rules.
const std::string kPhone = "Android OS 10 / API-29 (QKQ1.190910.002)";

TEST_F(DeviceRules, AVersionRuleThatFiresMarksTheDeviceAndSkipsTheAllDevicesProfile) {
    // 1500 MB is under both thresholds, 2048 and 4096, so the Any rule would fire too if it were
    // consulted. That makes the unset limitAds below a real proof that it was skipped.
    Device(kPhone, 1500);
    engine::log::LogCapture log;
    Apply(Settings(Rule("Android_10", 2048, kLowEnd) + "," + Rule("Any", 4096, kLimit)));
    EXPECT_TRUE(AdConstants::isLowEndDevice);
    EXPECT_FALSE(AdConstants::limitAds) << "a version hit keeps the Any rule out";
    EXPECT_EQ(AdConstants::adDelay, 30);
    // The low-end profile does not name staticAd. The all-devices profile turns it on, so an off
    // value also shows that profile was not applied.
    EXPECT_FALSE(AdConstants::showStaticAd);
    EXPECT_TRUE(log.Contains("========== Android OS 10 Detected ============="));
    EXPECT_TRUE(log.Contains("========== Android OS 10 Has low Ram than threshold ============="));
    EXPECT_TRUE(log.Contains("========== Applying Low End Settings ============="));
    EXPECT_FALSE(log.Contains("applying all settings"));
    EXPECT_EQ(manager->currentAndroidDevice.os, AndroidOS::Android_10);
    EXPECT_TRUE(manager->showProperity);
    EXPECT_TRUE(manager->lowEndDeviceSettings);
}

TEST_F(DeviceRules, WithNoVersionHitTheAnyRulesDecide) {
    // 3000 MB lies between the thresholds: above 2048, so the Android_10 rule matches the system
    // but does not fire, and below 4096, so the Any rule does. A matching version alone is
    // therefore not a hit.
    Device(kPhone, 3000);
    engine::log::LogCapture log;
    Apply(Settings(Rule("Android_10", 2048, kLowEnd) + "," + Rule("Any", 4096, kLimit)));
    EXPECT_FALSE(AdConstants::isLowEndDevice);
    EXPECT_TRUE(AdConstants::limitAds);
    EXPECT_EQ(AdConstants::adDelay, 60);
    EXPECT_FALSE(AdConstants::showBannerAd);
    EXPECT_TRUE(log.Contains("========== Any Has low Ram than threshold ============="));
    // The Any rule logs its low memory line but no "Detected" line, which belongs to version
    // rules.
    EXPECT_FALSE(log.Contains("========== Any Detected ============="));
}

TEST_F(DeviceRules, LimitWinsOverLowEndWhenBothApply) {
    // One rule sets both marks here: 1000 MB is under 2048 and gives low-end, and a battery of 10
    // percent is under 20 and gives limit.
    Device(kPhone, 1000, 0.1f);
    Apply(Settings(Rule("Android_10", 2048, kLowEnd, 20, kLimit)));
    EXPECT_TRUE(AdConstants::isLowEndDevice);
    EXPECT_TRUE(AdConstants::limitAds);
    EXPECT_EQ(AdConstants::adDelay, 60);
    EXPECT_FALSE(AdConstants::showBannerAd) << "the limit profile's value is the final one";
    // Low-end turns interstitials on and the limited profile omits them, so off means the limited
    // values replaced the low-end ones instead of being merged with them.
    EXPECT_FALSE(AdConstants::showInterstitialAd);
}

struct Battery {
    float level;
    bool fires;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. The same holds for the other PrintTo functions.
void PrintTo(const Battery& x, std::ostream* os) { *os << x.level; }

class BatteryRule : public DeviceRules, public ::testing::WithParamInterface<Battery> {};

TEST_P(BatteryRule, FiresAtOrBelowItsPercentage) {
    Device(kPhone, 8000, GetParam().level);
    // A memory threshold of 0 cannot be reached by an 8000 MB device, and kNothing would set no
    // mark anyway, so the battery alone decides between delay 60 and delay 5.
    Apply(Settings(Rule("Android_10", 0, kNothing, 20, kLimit)));
    EXPECT_EQ(AdConstants::limitAds, GetParam().fires);
    EXPECT_EQ(AdConstants::adDelay, GetParam().fires ? 60 : 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, BatteryRule,
                         ::testing::Values(Battery{0.15f, true}, Battery{0.2f, true}, Battery{0.25f, false},
                                           Battery{-1, true}),  // unknown: every battery rule fires
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so -1
                             // needs a word of its own. Adding 0.5 before the cast rounds to the
                             // nearest percent, so a float just under 15 would still give
                             // Percent15.
                             return info.param.level < 0
                                        ? std::string("Unknown")
                                        : "Percent" + std::to_string(int(info.param.level * 100 + 0.5f));
                         });

TEST_F(DeviceRules, NoRulesAppliesTheAllDevicesProfile) {
    // 500 MB is very little, yet nothing is marked: low memory counts only through a rule.
    Device(kPhone, 500);
    Apply(Settings(""));
    EXPECT_FALSE(AdConstants::isLowEndDevice);
    EXPECT_EQ(AdConstants::adDelay, 5);
    EXPECT_TRUE(AdConstants::showBannerAd);
    EXPECT_TRUE(AdConstants::showAdaptiveBannerAd) << "the all-devices profile leaves the adaptive banner alone";
    EXPECT_TRUE(AdConstants::showAdmobAppOpen);
}

struct Desktop {
    int memoryMb;
    float battery;
    bool lowEnd;
};
void PrintTo(const Desktop& x, std::ostream* os) { *os << x.memoryMb << " MB"; }

class DesktopDefaults : public DeviceRules, public ::testing::WithParamInterface<Desktop> {};

TEST_P(DesktopDefaults, OnlyLittleMemoryMakesADesktopLowEnd) {
    // No battery, no graphics memory known yet: the built-in rules must not mark it for that.
    Device("Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-13-amd64)", GetParam().memoryMb, GetParam().battery, 0);
    // No JSON is assigned first, so the built-in settings are used, and the component then holds
    // them as text.
    manager->ApplyDeviceSettings();
    EXPECT_EQ(AdConstants::isLowEndDevice, GetParam().lowEnd);
    EXPECT_FALSE(AdConstants::limitAds);
    // The built-in profiles use 30 for low-end and 1 for all devices. The second differs from the
    // 5 in Settings(), which lets other tests tell a fallback from a record that was read.
    EXPECT_EQ(AdConstants::adDelay, GetParam().lowEnd ? 30 : 1);
    EXPECT_TRUE(AdConstants::showInterstitialAd);
    EXPECT_EQ(AdConstants::showStaticAd, !GetParam().lowEnd);
    EXPECT_FALSE(manager->deviceSettingsJson.empty()) << "the built-in settings, written as JSON";
}

// 2048 MB already counts as low-end, so the built-in limit is inclusive. The 8000 MB machine at 5
// percent battery stays unmarked, which shows that a low charge does not mark a desktop.
INSTANTIATE_TEST_SUITE_P(Machines, DesktopDefaults,
                         ::testing::Values(Desktop{16000, -1, false}, Desktop{8000, 0.05f, false},
                                           Desktop{2048, -1, true}, Desktop{1024, 0.9f, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.memoryMb) + "MB" +
                                    (info.param.battery < 0 ? "NoBattery" : "Battery");
                         });

// A text the reader must refuse, with a fragment that has to appear in the log so a maintainer can
// find the bad entry.
struct BadSettings {
    const char* name;
    std::string json;
    const char* mentions;
};
void PrintTo(const BadSettings& x, std::ostream* os) { *os << x.name; }

class MalformedDeviceSettings : public DeviceRules, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(MalformedDeviceSettings, LogOneLineAndTheBuiltInSettingsApply) {
    // A 16000 MB desktop is not low-end under the built-in rules, so the fallback has one expected
    // result, delay 1. A refused record built with Settings() that was still applied in part would
    // show 5, 30 or 60 instead.
    Device("Debian GNU/Linux 12", 16000, -1, 0);
    engine::log::LogCapture log;
    Apply(GetParam().json);
    ASSERT_EQ(log.Count(Level::Error), 1);
    EXPECT_TRUE(log.ContainsPrefix("Device advert settings not read ("));
    bool named = false;
    // Every captured line is searched, not only the error, so the fragment may stand in any of
    // them.
    for (const auto& line : log.Lines()) named |= line.text.find(GetParam().mentions) != std::string::npos;
    EXPECT_TRUE(named) << "the line says what is wrong: " << GetParam().mentions;
    EXPECT_EQ(AdConstants::adDelay, 1) << "the built-in all-devices profile";
    EXPECT_TRUE(manager->showProperity);
}

// The rows cover different stages. Some texts are not JSON at all, some are valid JSON of the
// wrong shape, and some hold a bad enumeration value. The text "12" is taken as an enumeration
// number and is out of range. The 4000 brackets are balanced, so only the depth is refused, and
// 1e999 is beyond the largest double, about 1.8e308, unlike 1e20, which is read and saturated.
INSTANTIATE_TEST_SUITE_P(
    Records, MalformedDeviceSettings,
    ::testing::Values(BadSettings{"Null", "null", "object"}, BadSettings{"NotJson", "{\"platform\":", "parse"},
                      BadSettings{"NotAnObject", "[]", "object"},
                      BadSettings{"NaNText", R"({"allDevicesSettings":{"AdDelay":NaN}})", "parse"},
                      BadSettings{"UnknownOs", Settings(Rule("Android_13", 2048, kLowEnd)), "Android_13"},
                      BadSettings{"OsNumberOutOfRange", Settings(Rule("12", 2048, kLowEnd)), "\"12\""},
                      BadSettings{"UnknownPlatform", R"({"platform":"Windows"})", "Windows"},
                      BadSettings{"WrongType", R"({"allDevicesSettings":{"banner":"yes"}})", "banner"},
                      BadSettings{"RulesNotAnArray", R"({"androidSettings":{}})", "androidSettings"},
                      BadSettings{"RuleNotAnObject", R"({"androidSettings":[1]})", "androidSettings[0]"},
                      BadSettings{"DeepNesting", "{\"x\":" + std::string(4000, '[') + std::string(4000, ']') + "}",
                                  "nested"},
                      BadSettings{"NumberBeyondADouble", R"({"allDevicesSettings":{"AdDelay":1e999}})", "1e999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceRules, WithoutATemplateTheInitialFlagsStay) {
    // The fixture has already registered the template, so it is removed here, before the settings
    // are applied.
    engine::Templates::Clear();
    engine::log::LogCapture log;
    Apply(Settings(Rule("Any", 100000, kLimit)));
    EXPECT_EQ(log.Count(Level::Error), 1);
    EXPECT_FALSE(AdConstants::limitAds);
    // 1 is the initial delay. The supplied JSON offers only 5, 30 and 60, so none of its profiles
    // reached the flags.
    EXPECT_EQ(AdConstants::adDelay, 1);
    EXPECT_TRUE(AdConstants::showStaticAd);
}

TEST(DeviceSettingsJson, TheTypedSettingsGoThroughJsonUnchanged) {
    const DeviceSettings built = scenes::BuiltInDeviceSettings();
    DeviceSettings back;
    std::string error;
    ASSERT_TRUE(device_settings::Read(device_settings::Write(built), back, error)) << error;
    // Comparing the written texts covers each field that Write puts out, without an equality
    // operator on the settings types.
    EXPECT_EQ(device_settings::Write(back), device_settings::Write(built));
    ASSERT_EQ(back.androidSettings.size(), built.androidSettings.size());
    EXPECT_EQ(back.androidSettings.back().os, AndroidOS::Any);
    EXPECT_EQ(back.limitadsettings.AdDelay, built.limitadsettings.AdDelay);
}

TEST(DeviceSettingsJson, ReadsEnumerationsByNameOrNumberAndTheEntrysOwnBattery) {
    DeviceSettings s;
    std::string error;
    // One record gathers the lenient cases: the platform as a number in quotes, an os as a bare
    // number, an os name with spaces around it, a null deviceHardware and a null switch. All of
    // them must be accepted, with fractions cut toward zero, so 3.9 becomes 3.
    ASSERT_TRUE(device_settings::Read(
        R"({"platform":"1","androidSettings":[{"os":9,"deviceHardware":{"threshold_BatteryLevel":50},"threshold_BatteryLevel":20},
                                              {"os":" Android_5_1 "},{"deviceHardware":null}],
            "iosSettings":[{"os":"IOS_16"}],"allDevicesSettings":{"AdDelay":3.9,"banner":null},
            "lowEndDeviceSettings":{"AdDelay":1e20},"limitadsettings":{"AdDelay":-99999999999999999999}})",
        s, error))
        << error;
    EXPECT_EQ(s.platform, DeviceType::Ios);
    // Stops the test if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(s.androidSettings.size(), 3u);
    EXPECT_EQ(s.androidSettings[0].os, AndroidOS::Android_10);
    EXPECT_EQ(s.androidSettings[0].deviceHardware.threshold_BatteryLevel, 20) << "the entry's own threshold wins";
    EXPECT_EQ(s.androidSettings[1].os, AndroidOS::Android_5_1);
    EXPECT_EQ(s.androidSettings[2].os, AndroidOS::Any) << "a missing os is the first member";
    EXPECT_EQ(s.iosSettings[0].os, IOSOS::IOS_16);
    EXPECT_EQ(s.allDevicesSettings.AdDelay, 3);
    EXPECT_FALSE(s.allDevicesSettings.banner);
    EXPECT_EQ(s.lowEndDeviceSettings.AdDelay, INT_MAX) << "huge numbers saturate";
    EXPECT_EQ(s.limitadsettings.AdDelay, INT_MIN);
}

TEST(DeviceSettingsJson, TheLowEndListIsTextsOnly) {
    LowEndDevicesRoot list;
    std::string error;
    ASSERT_TRUE(device_settings::ReadLowEndDevices(R"({"Devices":["SM-J200G","Redmi 4A"]})", list, error));
    EXPECT_EQ(list.Devices, (std::vector<std::string>{"SM-J200G", "Redmi 4A"}));
    EXPECT_EQ(device_settings::WriteLowEndDevices(list), R"({"Devices":["SM-J200G","Redmi 4A"]})");
    // The three refusals reuse the filled list on purpose: the two devices read earlier must
    // survive, so the reader may change its output only on success.
    EXPECT_FALSE(device_settings::ReadLowEndDevices(R"({"Devices":[1]})", list, error));
    EXPECT_FALSE(device_settings::ReadLowEndDevices(R"({"Devices":"x"})", list, error));
    EXPECT_FALSE(device_settings::ReadLowEndDevices("null", list, error));
    EXPECT_EQ(list.Devices.size(), 2u) << "a refused list changes nothing";
}

}  // namespace
