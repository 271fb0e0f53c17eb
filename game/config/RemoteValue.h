#pragma once
// How the game reads a remote value's text: as a number, a whole number or a yes/no.
// Numbers are read with checks: the text must be a number, NaN keeps the fallback, and
// values beyond the 32-bit range (infinities included) saturate at its ends.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace remote {

inline constexpr size_t kMaxTextBytes = 1024;       // a remote text value; longer is cut
inline constexpr size_t kMaxJsonBytes = 64 * 1024;  // a remote JSON value; longer is cut

// The whole text as a number (blanks around it allowed); none if it is not one.
std::optional<double> ParseNumber(std::string_view text);
// Toward zero (3.9 is 3, -3.9 is -3), saturating at the 32-bit ends; NaN gives `fallback`.
int ToInt(double value, int fallback);
// The text as a number, then ToInt; `fallback` when it is not a number.
int ToInt(std::string_view text, int fallback);
// "true", "1", "yes", "on" (any case, and "t", "y") are yes; "false", "0", "no", "off",
// "f", "n" and the empty text are no; anything else is none.
std::optional<bool> ParseBool(std::string_view text);

// Unix seconds as "2026-12-25 03:30:00 UTC", for the fetch logs.
std::string FormatUnixTime(double seconds);

}  // namespace remote
