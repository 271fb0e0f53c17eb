/*
 * Checks how device facts are parsed from system text and how the values held by DeviceInfo are
 * overridden and reset. The parsing tests pass literal text to static functions, so they do not
 * depend on the machine. The other tests use state shared by the whole process; they call Reset
 * first to start from known values and again later, so nothing they set leaks into another test.
 */
#include <gtest/gtest.h>

#include "engine/device/DeviceInfo.h"

using namespace engine;

namespace {

TEST(DeviceInfoParsing, MemInfoTotalInMegabytes) {
    const char* sample =
        "MemTotal:       16318412 kB\n"
        "MemFree:         1203456 kB\n"
        "MemAvailable:    9876543 kB\n";
    // The kB figure is divided by 1024 and the fraction dropped: 16318412 / 1024 is 15935.9, which
    // gives 15935.
    EXPECT_EQ(DeviceInfo::ParseMemInfoTotalMb(sample), 15935);
    // The entry is found by its key, not its position, and needs no newline at the end.
    EXPECT_EQ(DeviceInfo::ParseMemInfoTotalMb("MemFree: 10 kB\nMemTotal: 2097152 kB"), 2048);
    EXPECT_EQ(DeviceInfo::ParseMemInfoTotalMb("MemFree: 10 kB\n"), 0);
    // A missing entry and one without a number both give 0, so callers see a single value for
    // unknown.
    EXPECT_EQ(DeviceInfo::ParseMemInfoTotalMb("MemTotal: lots\n"), 0);
    EXPECT_EQ(DeviceInfo::ParseMemInfoTotalMb(""), 0);
}

TEST(DeviceInfoParsing, OsReleaseNames) {
    // The cases follow the order of choice: PRETTY_NAME wins, then NAME joined with VERSION, then
    // NAME alone, and an empty string when no entry fits. Quotes of either kind are removed and
    // escaped quotes are unescaped.
    struct Case {
        const char* text;
        const char* name;
    } cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION=\"12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\nVERSION=\"39 (Workstation Edition)\"\n", "Fedora 39 (Workstation Edition)"},
        {"# comment\nNAME='Arch Linux'\n", "Arch Linux"},
        {"PRETTY_NAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
        {"garbage\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceInfo::ParseOsReleaseName(c.text), c.name) << c.text;
}

TEST(DeviceInfoParsing, BatteryCapacityAndCpuModel) {
    EXPECT_FLOAT_EQ(DeviceInfo::ParseBatteryCapacity("87\n"), 0.87f);
    EXPECT_FLOAT_EQ(DeviceInfo::ParseBatteryCapacity("100"), 1.0f);
    // An empty battery is a real reading of 0, which is why failure is reported as -1.
    EXPECT_FLOAT_EQ(DeviceInfo::ParseBatteryCapacity("0\n"), 0.0f);
    EXPECT_EQ(DeviceInfo::ParseBatteryCapacity(""), -1);
    // Out of range values are rejected instead of clamped, and the percent sign below shows that
    // stray characters spoil the reading too, while a final newline does not.
    EXPECT_EQ(DeviceInfo::ParseBatteryCapacity("101"), -1);
    EXPECT_EQ(DeviceInfo::ParseBatteryCapacity("87%"), -1);
    // The first model name wins, and the tab before the colon is not part of the key.
    EXPECT_EQ(DeviceInfo::ParseCpuModel("processor\t: 0\nmodel name\t: AMD EPYC 7B13\nmodel name\t: other\n"),
              "AMD EPYC 7B13");
    EXPECT_EQ(DeviceInfo::ParseCpuModel("processor : 0\n"), "");
}

TEST(DeviceInfoFacts, MeasuredOnThisMachineOverriddenAndReset) {
    DeviceInfo::Reset();
    EXPECT_GT(DeviceInfo::systemMemorySize(), 0);
    EXPECT_FALSE(DeviceInfo::operatingSystem().empty());
    EXPECT_FALSE(DeviceInfo::deviceModel().empty());
    // -1 stays allowed because the machine running the test may have no battery to read.
    EXPECT_GE(DeviceInfo::batteryLevel(), -1);
    EXPECT_LE(DeviceInfo::batteryLevel(), 1);

    DeviceFacts low;
    low.operatingSystem = "Android OS 8.1";
    low.systemMemorySize = 1024;
    low.batteryLevel = 0.15f;
    DeviceInfo::Override(low);
    EXPECT_EQ(DeviceInfo::operatingSystem(), "Android OS 8.1");
    EXPECT_EQ(DeviceInfo::systemMemorySize(), 1024);
    EXPECT_FLOAT_EQ(DeviceInfo::batteryLevel(), 0.15f);
    DeviceInfo::SetGraphicsMemorySize(512);
    EXPECT_EQ(DeviceInfo::graphicsMemorySize(), 512);

    // Reset drops both the overriding facts and the graphics memory size that was set separately.
    DeviceInfo::Reset();
    EXPECT_NE(DeviceInfo::operatingSystem(), "Android OS 8.1");
    EXPECT_EQ(DeviceInfo::graphicsMemorySize(), 0);
}

TEST(DeviceInfoSettings, SleepQualityAndTextureSize) {
    DeviceInfo::Reset();
    EXPECT_EQ(DeviceInfo::sleepTimeout(), DeviceInfo::kSystemSetting);
    DeviceInfo::SetSleepTimeout(DeviceInfo::kNeverSleep);
    EXPECT_EQ(DeviceInfo::sleepTimeout(), DeviceInfo::kNeverSleep);
    DeviceInfo::SetSleepTimeout(30);
    EXPECT_EQ(DeviceInfo::sleepTimeout(), 30);

    const auto& names = DeviceInfo::qualityNames();
    // Must stop the test on failure, because the next line indexes into the list.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[DeviceInfo::qualityLevel()], "High");
    DeviceInfo::SetQualityLevel(99);
    // Levels are clamped to the six names, so 99 becomes 5 and -4 becomes 0.
    EXPECT_EQ(DeviceInfo::qualityLevel(), 5);
    DeviceInfo::SetQualityLevel(-4);
    EXPECT_EQ(DeviceInfo::qualityLevel(), 0);

    DeviceInfo::SetMaxTextureSize(8192);
    EXPECT_EQ(DeviceInfo::maxTextureSize(), 8192);
    DeviceInfo::Reset();
    EXPECT_EQ(DeviceInfo::maxTextureSize(), DeviceInfo::kDefaultMaxTextureSize);
    EXPECT_EQ(DeviceInfo::qualityLevel(), 3);
}

}  // namespace
