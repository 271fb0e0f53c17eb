/*
 * Gathers facts about the Linux machine and holds a few player-facing settings beside them.
 * Measure reads system files and passes their text to the Parse functions, which touch no files
 * and so can be run on any text. facts() measures on first use and keeps the result in the one
 * State; Override replaces it, and Reset makes the next call measure again. Missing sources give
 * empty text, 0 or -1 rather than an error.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace engine {

namespace {

// An index into qualityNames(), where 3 is "High".
constexpr int kDefaultQualityLevel = 3;

struct State {
    std::optional<DeviceFacts> facts;
    int sleepTimeout = DeviceInfo::kSystemSetting;
    int qualityLevel = kDefaultQualityLevel;
    int maxTextureSize = DeviceInfo::kDefaultMaxTextureSize;
};

State& TheState() {
    static State state;
    return state;
}

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

// A file that cannot be opened gives empty text, which the parsers treat as a missing value.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Passes on each line without its newline. "a\nb" and "a\nb\n" both give two lines, since a final
// newline does not open an empty one.
template <class F>
void ForEachLine(std::string_view text, F&& visit) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Removes one matching pair of quotes, then drops each backslash and keeps the character after it,
// so \" becomes a plain quote. A lone backslash at the end stays.
std::string Unquote(std::string_view v) {
    v = Trim(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) ++i;
        out += v[i];
    }
    return out;
}

float MeasureBattery() {
    std::error_code ec;
    const std::filesystem::path root("/sys/class/power_supply");
    if (!std::filesystem::is_directory(root, ec)) return -1;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        // Mains adapters are listed here too, so the type is checked; the first battery with a
        // valid capacity wins.
        if (Trim(ReadFile(entry.path() / "type")) != "Battery") continue;
        const float level = DeviceInfo::ParseBatteryCapacity(ReadFile(entry.path() / "capacity"));
        if (level >= 0) return level;
    }
    return -1;
}

std::string MeasureModel() {
    for (const char* path : {"/sys/class/dmi/id/product_name", "/sys/firmware/devicetree/base/model"}) {
        std::string s(Trim(ReadFile(path)));
        // Device tree strings end in a NUL byte, which Trim does not remove.
        std::erase(s, '\0');
        if (!s.empty()) return s;
    }
    return "PC";
}

}  // namespace

// Gives whole mebibytes, rounded down: "MemTotal: 16384000 kB" becomes 16000. A number with an
// unknown unit or none counts as bytes, and a missing or unreadable line gives 0.
int DeviceInfo::ParseMemInfoTotalMb(std::string_view text) {
    int mb = 0;
    ForEachLine(text, [&](std::string_view line) {
        if (!line.starts_with("MemTotal:")) return;
        std::string_view rest = Trim(line.substr(9));
        long long value = 0;
        const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (ec != std::errc()) return;
        // from_chars leaves `ptr` just past the digits, so what remains is the unit.
        const std::string_view unit = Trim(std::string_view(ptr, static_cast<size_t>(rest.data() + rest.size() - ptr)));
        long long bytes = value;
        if (unit == "kB" || unit == "KB" || unit == "kb")
            bytes = value * 1024;
        else if (unit == "MB")
            bytes = value * 1024 * 1024;
        mb = static_cast<int>(bytes / (1024 * 1024));
    });
    return mb;
}

std::string DeviceInfo::ParseOsReleaseName(std::string_view text) {
    std::string pretty, name, version;
    ForEachLine(text, [&](std::string_view line) {
        line = Trim(line);
        if (line.empty() || line.front() == '#') return;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return;
        const std::string_view key = line.substr(0, eq);
        const std::string value = Unquote(line.substr(eq + 1));
        if (key == "PRETTY_NAME") pretty = value;
        if (key == "NAME") name = value;
        if (key == "VERSION") version = value;
    });
    // The ready-made name is preferred, then name with version, then the name alone, which may be
    // empty.
    if (!pretty.empty()) return pretty;
    if (!name.empty() && !version.empty()) return name + " " + version;
    return name;
}

float DeviceInfo::ParseBatteryCapacity(std::string_view text) {
    text = Trim(text);
    int percent = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // The whole text must be a number from 0 to 100: "87\n" gives 0.87, while "87%" and "101" give
    // -1.
    if (ec != std::errc() || ptr != text.data() + text.size() || percent < 0 || percent > 100) return -1;
    return static_cast<float>(percent) / 100.0f;
}

std::string DeviceInfo::ParseCpuModel(std::string_view text) {
    std::string model;
    ForEachLine(text, [&](std::string_view line) {
        // The file repeats this line for each logical processor, so the first value found is kept.
        if (!model.empty() || !line.starts_with("model name")) return;
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos) model = std::string(Trim(line.substr(colon + 1)));
    });
    return model;
}

DeviceFacts DeviceInfo::Measure() {
    DeviceFacts f;
    std::string os = ParseOsReleaseName(ReadFile("/etc/os-release"));
    utsname u{};
    if (uname(&u) == 0) {
        const std::string kernel = std::string(u.sysname) + " " + u.release;
        // The kernel follows the distribution name in brackets, or stands alone if that name is
        // empty.
        os = os.empty() ? kernel : os + " (" + kernel + ")";
        f.deviceName = u.nodename;
    }
    f.operatingSystem = os.empty() ? "Linux" : os;
    f.deviceModel = MeasureModel();
    f.processorType = ParseCpuModel(ReadFile("/proc/cpuinfo"));
    // The standard library may return 0 here when the count is unknown.
    f.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    f.systemMemorySize = ParseMemInfoTotalMb(ReadFile("/proc/meminfo"));
    f.batteryLevel = MeasureBattery();
    return f;
}

const DeviceFacts& DeviceInfo::facts() {
    std::lock_guard lock(Lock());
    State& s = TheState();
    if (!s.facts) s.facts = Measure();
    return *s.facts;
}

void DeviceInfo::SetGraphicsMemorySize(int megabytes) {
    // Fills the facts before they are changed below. It must come before the lock, because facts()
    // takes the same mutex, which is not recursive.
    facts();
    std::lock_guard lock(Lock());
    TheState().facts->graphicsMemorySize = std::max(0, megabytes);
}

int DeviceInfo::sleepTimeout() { return TheState().sleepTimeout; }

void DeviceInfo::SetSleepTimeout(int value) {
    // Negative values other than kNeverSleep fall back to the system setting.
    TheState().sleepTimeout = value >= 0 || value == kNeverSleep ? value : kSystemSetting;
}

const std::vector<std::string>& DeviceInfo::qualityNames() {
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

int DeviceInfo::qualityLevel() { return TheState().qualityLevel; }

void DeviceInfo::SetQualityLevel(int level) {
    // Out-of-range levels move to the nearest end: with six names, 9 becomes 5 and -1 becomes 0.
    TheState().qualityLevel = std::clamp(level, 0, static_cast<int>(qualityNames().size()) - 1);
}

int DeviceInfo::maxTextureSize() { return TheState().maxTextureSize; }

void DeviceInfo::SetMaxTextureSize(int pixels) { TheState().maxTextureSize = pixels > 0 ? pixels : kDefaultMaxTextureSize; }

void DeviceInfo::Override(const DeviceFacts& facts) {
    std::lock_guard lock(Lock());
    // With facts already present, facts() does not measure the machine.
    TheState().facts = facts;
}

void DeviceInfo::Reset() {
    std::lock_guard lock(Lock());
    // Also puts the sleep, quality and texture settings back to their defaults.
    TheState() = State{};
}

}  // namespace engine
