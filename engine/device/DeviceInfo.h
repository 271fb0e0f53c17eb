#pragma once
// Facts about the machine the game runs on, read once from the system (uname,
// /etc/os-release, /proc/meminfo, /sys/class/power_supply), plus the display
// settings the game may change (sleep timeout, quality level, texture size).
// Tests replace the facts with Override() and go back with Reset().
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DeviceFacts {
    std::string operatingSystem;  // e.g. "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-13-amd64)"
    std::string deviceModel;      // e.g. the board's product name; "PC" when unknown
    std::string deviceName;       // the host name
    std::string processorType;    // e.g. "AMD EPYC 7B13"
    int processorCount = 0;
    int systemMemorySize = 0;     // MB
    int graphicsMemorySize = 0;   // MB; 0 until the renderer reports it
    float batteryLevel = -1;      // 0..1, -1 when there is no battery or it cannot be read
};

class DeviceInfo {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static constexpr int kDefaultMaxTextureSize = 4096;

    static const DeviceFacts& facts();
    static const std::string& operatingSystem() { return facts().operatingSystem; }
    static const std::string& deviceModel() { return facts().deviceModel; }
    static const std::string& deviceName() { return facts().deviceName; }
    static int systemMemorySize() { return facts().systemMemorySize; }
    static int graphicsMemorySize() { return facts().graphicsMemorySize; }
    static float batteryLevel() { return facts().batteryLevel; }
    static int processorCount() { return facts().processorCount; }
    // Known to the renderer once its context exists.
    static void SetGraphicsMemorySize(int megabytes);

    // Seconds of no input before the screen may dim, or kNeverSleep / kSystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    static const std::vector<std::string>& qualityNames();
    static int qualityLevel();
    // Clamped to the list.
    static void SetQualityLevel(int level);

    static int maxTextureSize();
    static void SetMaxTextureSize(int pixels);

    // Replaces the measured facts (tests). Reset measures again and restores the settings' defaults.
    static void Override(const DeviceFacts& facts);
    static void Reset();

    // Reads the system now.
    static DeviceFacts Measure();

    // --- parsers of the system's files ---
    // "MemTotal:  16318412 kB" -> 15935; 0 when absent.
    static int ParseMemInfoTotalMb(std::string_view procMeminfo);
    // PRETTY_NAME, else NAME and VERSION; empty when neither is there.
    static std::string ParseOsReleaseName(std::string_view osRelease);
    // "87\n" -> 0.87; -1 when it is not a percentage.
    static float ParseBatteryCapacity(std::string_view capacity);
    // The first "model name" line of /proc/cpuinfo; empty when absent.
    static std::string ParseCpuModel(std::string_view procCpuinfo);
};

}  // namespace engine
