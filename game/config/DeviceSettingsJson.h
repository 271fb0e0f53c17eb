#pragma once
// Reading and writing the device advert settings and the low-end device list as JSON.
// Every key is a field name spelled exactly; a missing key (or null) takes its empty value.
// A key of the wrong kind, an operating-system or platform text that is neither a member
// name nor a number of its enumeration, or JSON that does not read is an error: the reader
// returns false with `error` saying where, and leaves its output alone.
#include <string>
#include <string_view>

#include "game/config/DeviceSettings.h"

namespace device_settings {

bool ReadJson(std::string_view text, DeviceSettingsJson& out, std::string& error);
// The JSON form into the typed form: enumerations parsed, each entry's own battery
// threshold over the one inside its hardware settings.
bool Convert(const DeviceSettingsJson& json, DeviceSettings& out, std::string& error);
// ReadJson, then Convert.
bool Read(std::string_view text, DeviceSettings& out, std::string& error);
// The typed form as JSON that Read takes back (enumerations by name).
std::string Write(const DeviceSettings& settings);

bool ReadLowEndDevices(std::string_view text, LowEndDevicesRoot& out, std::string& error);
std::string WriteLowEndDevices(const LowEndDevicesRoot& devices);

// Member names and numbers.
const char* Name(AndroidOS os);
const char* Name(IOSOS os);
const char* Name(DeviceType type);
bool Parse(std::string_view text, AndroidOS& out);
bool Parse(std::string_view text, IOSOS& out);
bool Parse(std::string_view text, DeviceType& out);

}  // namespace device_settings
