/*
 * Turns remote text into numbers and yes/no answers, and times into text. Unreadable text comes
 * back as an empty optional or as the caller's fallback. ParseNumber keeps its result as a double,
 * so that ToInt settles rounding and the 32-bit range in one place.
 */
#include "game/config/RemoteValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>

namespace remote {
namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus sign, so it is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12abc" is refused, while "1e999" passes on to the range
    // case below.
    if (end != text.data() + text.size()) return std::nullopt;
    // Beyond a double's range: the sign says which end it saturates at.
    if (error == std::errc::result_out_of_range) {
        const bool negative = text.front() == '-';
        // "1E-999" is too small and becomes 0, while "-1e999" becomes minus infinity, which ToInt
        // turns into -2147483648.
        const bool tiny = Lower(text).find("e-") != std::string::npos;
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

int ToInt(double value, int fallback) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return fallback;
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    if (value <= kMin) return std::numeric_limits<int32_t>::min();
    if (value >= kMax) return std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::trunc(value));
}

int ToInt(std::string_view text, int fallback) {
    const std::optional<double> value = ParseNumber(text);
    return value ? ToInt(*value, fallback) : fallback;
}

// Empty text means false, and an unknown word such as "maybe" gives no value, leaving the choice
// to the caller.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = Lower(Trim(text));
    if (word == "true" || word == "1" || word == "yes" || word == "on" || word == "t" || word == "y") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off" || word == "f" || word == "n" || word.empty())
        return false;
    return std::nullopt;
}

std::string FormatUnixTime(double seconds) {
    // The range test comes before the cast, because converting NaN or an oversized double to an
    // integer type is undefined. Fractions are dropped: 59.9 gives "1970-01-01 00:00:59 UTC".
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 253402300799.0) return "unknown";
    const auto t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace remote
