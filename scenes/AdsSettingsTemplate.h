#pragma once
// The advert-settings template "AdsSettings": the built-in device advert settings and
// low-end device list the advert root falls back on when no remote settings arrive.
#include "game/config/DeviceSettings.h"

namespace scenes {

// The built-in settings, as the template holds them.
DeviceSettings BuiltInDeviceSettings();
LowEndDevicesRoot BuiltInLowEndDevices();

// Registers the template (once is enough; again does no harm).
void RegisterAdsSettingsTemplate();

}  // namespace scenes
