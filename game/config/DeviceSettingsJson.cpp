/*
 * Turns settings text into typed values in two passes, and writes them back as text. ReadJson
 * walks the parsed tree with small helpers, one per nested shape, handing down a Strict object
 * that carries the path for error messages; a bad key throws ReadError, which ReadJson turns into
 * a false return. Convert then resolves the enumeration texts through the name tables. The public
 * readers fill a local value and move it to the output as their last step, so a failure midway
 * leaves the caller's object untouched.
 */
#include "game/config/DeviceSettingsJson.h"

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/JsonText.h"
#include "game/config/JsonFields.h"

namespace device_settings {
namespace {

using json_fields::Json;

// Carries a finished message from any depth of the helpers up to ReadJson, the one place that
// catches it, so the helpers need no error return.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The position is the enumeration value: Name indexes these tables and ParseEnum casts the index
// back. A new member therefore needs its name at the same place, and the array size raised.
constexpr std::array<const char*, 12> kAndroidNames = {"Any",         "Android_5_0", "Android_5_1", "Android_6_0",
                                                       "Android_7_0", "Android_7_1", "Android_8_0", "Android_8_1",
                                                       "Android_9_0", "Android_10",  "Android_11",  "Android_12"};
constexpr std::array<const char*, 7> kIosNames = {"Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15", "IOS_16"};
constexpr std::array<const char*, 2> kDeviceTypeNames = {"Android", "Ios"};

// The cast to unsigned char is needed because std::isspace is undefined for most negative values,
// which non-ASCII bytes give where char is signed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A member name, or the number of a member, of an enumeration named by `names`.
template <class E, size_t N>
bool ParseEnum(std::string_view text, const std::array<const char*, N>& names, E& out) {
    text = Trim(text);
    // Names are compared exactly, case included, before numbers are tried. A number is the
    // position, not the version: for AndroidOS both "Android_10" and "9" give Android_10, while
    // "10" gives Android_11.
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "9x" fails, as does a number too large for int. `out` is
    // not written on a failing path.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    if (number < 0 || number >= static_cast<int>(N)) return false;
    out = static_cast<E>(number);
    return true;
}

// A key of the wrong kind stops the reading, named by where it is
// ("settings.androidSettings[0].os is not a text"); a null key is a missing one.
class Strict final : public json_fields::Policy {
public:
    explicit Strict(std::string where) : Policy(json_fields::Null::Missing), where(std::move(where)) {}
    // Must not return: Object and Rules carry on after the call as if the value had the right
    // kind.
    [[noreturn]] void Wrong(const char* key, const char* kind) const override {
        throw ReadError(where + "." + key + " is not " + kind);
    }
    const std::string where;
};

// Enumerations travel as texts; a bare whole number is taken as its text too.
void EnumText(const Json& o, const char* key, std::string& out, const Strict& at) {
    const Json* v = json_fields::Find(o, key, at.null());
    if (!v) return;
    // A JSON 9 becomes the text "9", which Parse later reads as a position; 9.0 is a
    // floating-point number and is refused. Whether the text names a member is not checked until
    // Convert.
    if (v->is_string())
        out = v->get<std::string>();
    else if (v->is_number_integer())
        out = v->dump();
    else
        at.Wrong(key, "a text");
}

// Null comes back only for an absent key, so callers take it as "keep the defaults"; a value of
// the wrong kind throws instead.
const Json* Object(const Json& o, const char* key, const Strict& at) {
    const Json* v = json_fields::Find(o, key, at.null());
    if (v && !v->is_object()) at.Wrong(key, "an object");
    return v;
}

void LowMemory(const Json& o, const char* key, DeviceLowMemorySettings& out, const Strict& at) {
    const Json* v = Object(o, key, at);
    if (!v) return;
    // The path grows by one key per level, so a message can begin
    // "settings.androidSettings[0].deviceHardware.onLowMemorySettings.limitAds".
    const Strict in(at.where + "." + key);
    json_fields::Bool(*v, "lowEndDevice", out.lowEndDevice, in);
    json_fields::Bool(*v, "limitAds", out.limitAds, in);
}

void Hardware(const Json& o, DeviceHardwareSettings& out, const Strict& at) {
    json_fields::Int(o, "threshold_SystemMemory", out.threshold_SystemMemory, at);
    LowMemory(o, "onLowMemorySettings", out.onLowMemorySettings, at);
    json_fields::Int(o, "threshold_GraphicsMemory", out.threshold_GraphicsMemory, at);
    LowMemory(o, "onlowGraphicsMemorySettings", out.onlowGraphicsMemorySettings, at);
    json_fields::Int(o, "threshold_BatteryLevel", out.threshold_BatteryLevel, at);
    LowMemory(o, "onLowBatterySettings", out.onLowBatterySettings, at);
}

// ReadJson passes a freshly built AdsControl, so an absent profile leaves a delay of 0 and every
// advert kind off.
void Profile(const Json& o, const char* key, AdsControl& out) {
    const Json* v = Object(o, key, Strict("settings"));
    if (!v) return;
    const Strict at(std::string("settings.") + key);
    json_fields::Int(*v, "AdDelay", out.AdDelay, at);
    json_fields::Int(*v, "firstAppOpenAdSession", out.firstAppOpenAdSession, at);
    json_fields::Bool(*v, "showAppOpenAfterEveryAd", out.showAppOpenAfterEveryAd, at);
    json_fields::Bool(*v, "banner", out.banner, at);
    json_fields::Bool(*v, "adaptiveBanner", out.adaptiveBanner, at);
    json_fields::Bool(*v, "native", out.native, at);
    json_fields::Bool(*v, "staticAd", out.staticAd, at);
    json_fields::Bool(*v, "interstitialAd", out.interstitialAd, at);
    json_fields::Bool(*v, "RewardedAd", out.RewardedAd, at);
    json_fields::Bool(*v, "RewardedInterstitialAd", out.RewardedInterstitialAd, at);
    json_fields::Bool(*v, "ApplovinAppOpenAd", out.ApplovinAppOpenAd, at);
    json_fields::Bool(*v, "AdmobAppOpenAd", out.AdmobAppOpenAd, at);
}

void Rules(const Json& o, const char* key, std::vector<DeviceJson>& out) {
    const Strict settings("settings");
    const Json* v = json_fields::Find(o, key, settings.null());
    if (!v) return;
    if (!v->is_array()) settings.Wrong(key, "an array");
    for (size_t i = 0; i < v->size(); ++i) {
        const Json& entry = (*v)[i];
        const Strict at(std::string("settings.") + key + "[" + std::to_string(i) + "]");
        // The entry has no key of its own, only an index already in the path, so the message is
        // built here instead of through Wrong.
        if (!entry.is_object()) throw ReadError(at.where + " is not an object");
        DeviceJson rule;
        EnumText(entry, "os", rule.os, at);
        if (const Json* hw = Object(entry, "deviceHardware", at))
            Hardware(*hw, rule.deviceHardware, Strict(at.where + ".deviceHardware"));
        json_fields::Int(entry, "threshold_BatteryLevel", rule.threshold_BatteryLevel, at);
        out.push_back(std::move(rule));
    }
}

// The writers from here on must spell keys just as the readers above do, odd casing included. A
// key changed on one side alone would be missed by Read and take its default.
Json LowMemoryJson(const DeviceLowMemorySettings& s) {
    return Json{{"lowEndDevice", s.lowEndDevice}, {"limitAds", s.limitAds}};
}

Json HardwareJson(const DeviceHardwareSettings& h) {
    return Json{{"threshold_SystemMemory", h.threshold_SystemMemory},
                {"onLowMemorySettings", LowMemoryJson(h.onLowMemorySettings)},
                {"threshold_GraphicsMemory", h.threshold_GraphicsMemory},
                {"onlowGraphicsMemorySettings", LowMemoryJson(h.onlowGraphicsMemorySettings)},
                {"threshold_BatteryLevel", h.threshold_BatteryLevel},
                {"onLowBatterySettings", LowMemoryJson(h.onLowBatterySettings)}};
}

Json ProfileJson(const AdsControl& p) {
    return Json{{"AdDelay", p.AdDelay},
                {"firstAppOpenAdSession", p.firstAppOpenAdSession},
                {"showAppOpenAfterEveryAd", p.showAppOpenAfterEveryAd},
                {"banner", p.banner},
                {"adaptiveBanner", p.adaptiveBanner},
                {"native", p.native},
                {"staticAd", p.staticAd},
                {"interstitialAd", p.interstitialAd},
                {"RewardedAd", p.RewardedAd},
                {"RewardedInterstitialAd", p.RewardedInterstitialAd},
                {"ApplovinAppOpenAd", p.ApplovinAppOpenAd},
                {"AdmobAppOpenAd", p.AdmobAppOpenAd}};
}

// One body serves both device types because Name is overloaded on the type of `os`. The battery
// threshold goes out twice, inside the hardware object and on the entry. Convert keeps the entry's
// copy, so leaving that one out would bring the threshold back as 0.
template <class Device>
Json RulesJson(const std::vector<Device>& devices) {
    // Starting from an array makes an empty list come out as [] and not as null.
    Json out = Json::array();
    for (const Device& d : devices)
        out.push_back(Json{{"os", Name(d.os)},
                           {"deviceHardware", HardwareJson(d.deviceHardware)},
                           {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}});
    return out;
}

}  // namespace

// A value outside the table, possible through a cast, falls back to the first member's name
// instead of reading past the array. A negative value becomes a huge size_t and takes the same way
// out.
const char* Name(AndroidOS os) {
    const auto i = static_cast<size_t>(os);
    return i < kAndroidNames.size() ? kAndroidNames[i] : "Any";
}
const char* Name(IOSOS os) {
    const auto i = static_cast<size_t>(os);
    return i < kIosNames.size() ? kIosNames[i] : "Any";
}
const char* Name(DeviceType type) {
    const auto i = static_cast<size_t>(type);
    return i < kDeviceTypeNames.size() ? kDeviceTypeNames[i] : "Android";
}
bool Parse(std::string_view text, AndroidOS& out) { return ParseEnum(text, kAndroidNames, out); }
bool Parse(std::string_view text, IOSOS& out) { return ParseEnum(text, kIosNames, out); }
bool Parse(std::string_view text, DeviceType& out) { return ParseEnum(text, kDeviceTypeNames, out); }

bool ReadJson(std::string_view text, DeviceSettingsJson& out, std::string& error) {
    Json root;
    if (!json_fields::ParseObject(text, root, error)) return false;
    try {
        DeviceSettingsJson s;
        // The first bad key in this sequence ends the reading, so the error names that one even if
        // others follow.
        EnumText(root, "platform", s.platform, Strict("settings"));
        Rules(root, "androidSettings", s.androidSettings);
        Rules(root, "iosSettings", s.iosSettings);
        Profile(root, "allDevicesSettings", s.allDevicesSettings);
        Profile(root, "lowEndDeviceSettings", s.lowEndDeviceSettings);
        Profile(root, "limitadsettings", s.limitadsettings);
        Profile(root, "lowMemorySettings", s.lowMemorySettings);
        out = std::move(s);
        return true;
    } catch (const ReadError& e) {
        error = e.what();
        return false;
    }
}

bool Convert(const DeviceSettingsJson& json, DeviceSettings& out, std::string& error) {
    DeviceSettings s;
    // An absent platform is the enumeration's first member, as an empty field would be.
    if (!json.platform.empty() && !Parse(json.platform, s.platform)) {
        error = "platform \"" + engine::json::CutUtf8(json.platform, 40) + "\" is not a platform";
        return false;
    }
    // Generic in `device` so that the type of device.os picks the Parse overload, and with it the
    // name table. An empty text leaves the default Any; a text of spaces alone is not empty and
    // fails.
    auto os = [&](const DeviceJson& rule, auto& device, const char* list, size_t i) {
        if (rule.os.empty() || Parse(rule.os, device.os)) return true;
        error = std::string(list) + "[" + std::to_string(i) + "].os \"" + engine::json::CutUtf8(rule.os, 40) +
                "\" is not an operating system";
        return false;
    };
    for (size_t i = 0; i < json.androidSettings.size(); ++i) {
        AndroidDevice d;
        if (!os(json.androidSettings[i], d, "androidSettings", i)) return false;
        d.deviceHardware = json.androidSettings[i].deviceHardware;
        // Replaces without condition: 20 inside deviceHardware and 15 on the entry gives 15, and
        // an entry without its own threshold gives 0.
        d.deviceHardware.threshold_BatteryLevel = json.androidSettings[i].threshold_BatteryLevel;
        s.androidSettings.push_back(d);
    }
    for (size_t i = 0; i < json.iosSettings.size(); ++i) {
        IOSDevice d;
        if (!os(json.iosSettings[i], d, "iosSettings", i)) return false;
        d.deviceHardware = json.iosSettings[i].deviceHardware;
        d.deviceHardware.threshold_BatteryLevel = json.iosSettings[i].threshold_BatteryLevel;
        s.iosSettings.push_back(d);
    }
    s.allDevicesSettings = json.allDevicesSettings;
    s.lowEndDeviceSettings = json.lowEndDeviceSettings;
    s.limitadsettings = json.limitadsettings;
    s.lowMemorySettings = json.lowMemorySettings;
    out = std::move(s);
    return true;
}

bool Read(std::string_view text, DeviceSettings& out, std::string& error) {
    DeviceSettingsJson json;
    return ReadJson(text, json, error) && Convert(json, out, error);
}

std::string Write(const DeviceSettings& s) {
    const Json root{{"platform", Name(s.platform)},
                    {"androidSettings", RulesJson(s.androidSettings)},
                    {"iosSettings", RulesJson(s.iosSettings)},
                    {"allDevicesSettings", ProfileJson(s.allDevicesSettings)},
                    {"lowEndDeviceSettings", ProfileJson(s.lowEndDeviceSettings)},
                    {"limitadsettings", ProfileJson(s.limitadsettings)},
                    {"lowMemorySettings", ProfileJson(s.lowMemorySettings)}};
    // A plain dump throws on invalid UTF-8, which cannot arise here because the texts written are
    // keys and names from the tables.
    return root.dump();
}

// Checks kinds by hand instead of through Strict. A missing or null "Devices" succeeds with an
// empty list, which replaces what `out` held.
bool ReadLowEndDevices(std::string_view text, LowEndDevicesRoot& out, std::string& error) {
    Json root;
    if (!json_fields::ParseObject(text, root, error)) return false;
    LowEndDevicesRoot r;
    if (const Json* devices = json_fields::Find(root, "Devices", json_fields::Null::Missing)) {
        if (!devices->is_array()) {
            error = "Devices is not an array";
            return false;
        }
        for (const Json& d : *devices) {
            if (!d.is_string()) {
                error = "Devices holds something that is not a text";
                return false;
            }
            r.Devices.push_back(d.get<std::string>());
        }
    }
    out = std::move(r);
    return true;
}

std::string WriteLowEndDevices(const LowEndDevicesRoot& devices) {
    // Invalid UTF-8 in a device name is replaced by the Unicode replacement character instead of
    // throwing; -1 keeps the output on one line.
    return Json{{"Devices", devices.Devices}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace device_settings
