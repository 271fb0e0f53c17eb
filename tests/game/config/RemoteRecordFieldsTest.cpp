// The two remote records share their field reading but not what a field of the wrong kind
// does: the device advert settings stop at the first one and say where it is; the game
// switches read on, note each one, and take a null for the wrong kind.
#include <gtest/gtest.h>

#include <string>

#include "game/config/DeviceSettingsJson.h"
#include "game/config/JSONExample.h"

namespace {

// One settings text and the exact message it must give. The message is a path from the root,
// called settings, through field names and zero-based list positions to the offending field.
struct DeviceCase {
    const char* json;
    const char* error;  // "" when it reads
};

// The first case has two wrong fields and only AdDelay is named, because reading ends there. The
// last case shows that a null is accepted for a text, a number or a switch.
TEST(RemoteRecordFields, TheDeviceSettingsStopAtTheFirstWrongFieldAndNameItsPlace) {
    const DeviceCase cases[] = {
        {R"({"allDevicesSettings":{"AdDelay":"3","banner":"yes"}})",
         "settings.allDevicesSettings.AdDelay is not a number"},
        {R"({"limitadsettings":{"AdDelay":2,"RewardedAd":1}})",
         "settings.limitadsettings.RewardedAd is not true or false"},
        {R"({"platform":true})", "settings.platform is not a text"},
        {R"({"lowMemorySettings":[]})", "settings.lowMemorySettings is not an object"},
        {R"({"iosSettings":[{"os":"IOS_12","deviceHardware":{"threshold_SystemMemory":[1]}}]})",
         "settings.iosSettings[0].deviceHardware.threshold_SystemMemory is not a number"},
        {R"({"androidSettings":[{},{"deviceHardware":{"onLowBatterySettings":{"limitAds":"no"}}}]})",
         "settings.androidSettings[1].deviceHardware.onLowBatterySettings.limitAds is not true or false"},
        {R"({"androidSettings":[{"os":{}}]})", "settings.androidSettings[0].os is not a text"},
        {R"({"androidSettings":[{"threshold_BatteryLevel":false}]})",
         "settings.androidSettings[0].threshold_BatteryLevel is not a number"},
        {R"({"platform":null,"allDevicesSettings":{"AdDelay":null,"banner":null},"androidSettings":[{"os":null}]})",
         ""},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.json);
        DeviceSettingsJson out;
        // A marker value: if the record is refused, it must still be 77 afterwards.
        out.allDevicesSettings.AdDelay = 77;
        std::string error;
        // Success is expected exactly when the case has no message, so the return value and the
        // error text cannot disagree.
        EXPECT_EQ(device_settings::ReadJson(c.json, out, error), *c.error == '\0');
        EXPECT_EQ(error, c.error);
        if (*c.error) {
            EXPECT_EQ(out.allDevicesSettings.AdDelay, 77) << "a refused record changes nothing";
        }
    }
}

// Notes are joined by "; " in the order checked. A field of the wrong kind keeps its starting
// value: StepToSkip given as "3" stays 0, while BoundaryCount beside it still reads as 4.
// Fractions are cut, so 2.9 becomes 2, and negative numbers pass unchanged.
TEST(RemoteRecordFields, TheGameSwitchesNoteEachWrongFieldAndReadTheRest) {
    struct Case {
        const char* json;
        const char* warnings;
        int stepToSkip;
        int boundaryCount;
        bool overAd;
        bool hindi;
    };
    const Case cases[] = {
        {R"({"StepToSkip":"3","BoundaryCount":4,"Is_OverAd":1,"Is_CheerLeader":null,"Is_Hindi":true})",
         "StepToSkip is not a number; Is_OverAd is not true or false; Is_CheerLeader is not true or false", 0, 4, false,
         true},
        {R"({"StepToSkip":null,"BoundaryCount":[2],"Is_OverAd":true})",
         "StepToSkip is not a number; BoundaryCount is not a number", 0, 0, true, false},
        {R"({"StepToSkip":2.9,"BoundaryCount":-3,"Is_Hindi":false})", "", 2, -3, false, false},
    };
    // Declared outside the loop and filled beforehand, so that Read has to replace the text rather
    // than add to it. The last case expects no warnings straight after one that left two.
    std::string warnings = "left from before";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new record for each case, since fields that are absent or of the wrong kind are
        // expected at their starting values.
        JSONExample out;
        std::string error;
        // Wrong fields are only warnings: Read still succeeds, and error is for a text that cannot
        // be read as a record at all.
        ASSERT_TRUE(JSONExample::Read(c.json, out, error, warnings)) << error;
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(out.StepToSkip, c.stepToSkip);
        EXPECT_EQ(out.BoundaryCount, c.boundaryCount);
        EXPECT_EQ(out.Is_OverAd, c.overAd);
        EXPECT_EQ(out.Is_Hindi, c.hindi);
    }
}

TEST(RemoteRecordFields, BothRefuseATextThatIsNoJsonObject) {
    // An array and a bare number are valid JSON but not objects, while the unfinished object does
    // not parse. Both readers have to turn down either sort.
    for (const char* text : {"[]", "3", "{\"a\":", ""}) {
        SCOPED_TRACE(text);
        DeviceSettingsJson device;
        JSONExample switches;
        std::string deviceError, switchesError, warnings;
        EXPECT_FALSE(device_settings::ReadJson(text, device, deviceError));
        EXPECT_FALSE(JSONExample::Read(text, switches, switchesError, warnings));
        EXPECT_FALSE(deviceError.empty());
        // Both readers must give the same words for the same bad text, so a change to the message
        // in one has to be made in the other.
        EXPECT_EQ(deviceError, switchesError);
    }
}

}  // namespace
