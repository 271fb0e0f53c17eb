/*
 * Feeds one byte string to the JSON readers and aborts when a promise about their output fails.
 * The whole input is first read as a single value, then as a remote-configuration document whose
 * values each go through the same checks. Rejected input is a normal outcome; only accepted input
 * has to survive being written and read again.
 */
#include "tests/fuzz/JsonReadersFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/JsonText.h"
#include "game/config/DeviceSettingsJson.h"
#include "game/config/JSONExample.h"
#include "game/config/RemoteValue.h"
#include "services/config/RemoteConfigFile.h"

namespace fuzz {
namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// The cut must be a prefix within the limit, and the byte after it must not be a UTF-8
// continuation byte (10xxxxxx). Cutting C3 A9 after C3 fails, because A9 & 0xC0 is 0x80.
bool ValidUtf8Cut(std::string_view whole, const std::string& cut, size_t max) {
    return cut.size() <= max && whole.substr(0, cut.size()) == cut &&
           (cut.size() == whole.size() || (static_cast<unsigned char>(whole[cut.size()]) & 0xC0) != 0x80);
}

// A remote value as every record kind reads it.
void Value(std::string_view text) {
    (void)remote::ToInt(text, 7);
    (void)remote::ParseBool(text);
    Check(ValidUtf8Cut(text, engine::json::CutUtf8(text, remote::kMaxTextBytes), remote::kMaxTextBytes), "text cut");
    JSONExample record;
    std::string error, warnings;
    (void)JSONExample::Read(text, record, error, warnings);
    DeviceSettings settings;
    if (device_settings::Read(text, settings, error)) {
        // What the reader took, written back, reads again to the same settings.
        const std::string written = device_settings::Write(settings);
        DeviceSettings again;
        Check(device_settings::Read(written, again, error), "written settings read back");
        // Compares the two written texts, so a field changed by the second read shows up if the
        // writer emits it.
        Check(device_settings::Write(again) == written, "settings round trip");
    }
    LowEndDevicesRoot devices;
    if (device_settings::ReadLowEndDevices(text, devices, error)) {
        const std::string written = device_settings::WriteLowEndDevices(devices);
        LowEndDevicesRoot again;
        Check(device_settings::ReadLowEndDevices(written, again, error), "written device list read back");
    }
}

}  // namespace

void JsonReaders(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Value(text);
    services::RemoteConfigDocument doc;
    std::string error;
    if (services::RemoteConfigDocument::ReadText(text, doc, error)) {
        for (const auto& [key, value] : doc.values) {
            Check(value.size() <= services::RemoteConfigDocument::kMaxValueBytes, "value cut");
            Value(value);
        }
    }
}

}  // namespace fuzz
