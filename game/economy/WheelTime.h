#pragma once
// The wall clock the prize wheel waits on, and the one text form its stored moments
// take: "MM/dd/yyyy HH:mm:ss" on a 24-hour clock, in UTC, written and read without the
// user's locale.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace WheelTime {

// Seconds since 1970-01-01 00:00:00 UTC: the system clock plus `shiftSeconds`, or
// `source` when set (tests).
std::int64_t Now();
inline std::function<std::int64_t()> source;
inline std::int64_t shiftSeconds = 0;

std::string Format(std::int64_t seconds);
// The moment a stored text names; nothing for a text that is not one.
std::optional<std::int64_t> Parse(const std::string& text);
// "yyyy/MM/dd HH:mm:ss", for the record of the last timer check.
std::string FormatLog(std::int64_t seconds);

}  // namespace WheelTime
