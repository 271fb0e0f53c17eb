/*
 * Turns UTC seconds into fixed-width text and back. Both formatters share one calendar conversion
 * and differ in field order and in what they return on failure. Parse accepts a text only if
 * Format would write exactly the same one.
 */
#include "game/economy/WheelTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace WheelTime {
namespace {

bool Fields(std::int64_t seconds, std::tm& out) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    return gmtime_r(&t, &out) != nullptr;
}

}  // namespace

std::int64_t Now() {
    // A set source is returned as it is; shiftSeconds applies only to the system clock.
    if (source) return source();
    using namespace std::chrono;
    return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count() + shiftSeconds;
}

std::string Format(std::int64_t seconds) {
    std::tm tm{};
    if (!Fields(seconds, tm)) return "01/01/2000 00:00:00";
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

std::string FormatLog(std::int64_t seconds) {
    std::tm tm{};
    if (!Fields(seconds, tm)) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

std::optional<std::int64_t> Parse(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used) !=
            6 ||
        used != 19)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Reads the fields as UTC; mktime would apply the local zone. "02/30/2024 10:00:00" becomes
    // March 1, formats differently and is rejected. The value -1 also marks failure, so 12/31/1969
    // 23:59:59 is refused too.
    const std::time_t t = timegm(&tm);
    // A day or an hour out of range would roll over into another moment: not a moment.
    if (t == static_cast<std::time_t>(-1) || Format(t) != text) return std::nullopt;
    return static_cast<std::int64_t>(t);
}

}  // namespace WheelTime
