#pragma once
// The advert-settings template: the built-in device advert settings and low-end device
// list, set up by the authors on a template object (see scenes/AdsSettingsTemplate.cpp).
#include "engine/core/Component.h"
#include "game/config/DeviceSettings.h"

class AdsSettings : public engine::Component {
public:
    DeviceSettings deviceSettings;
    LowEndDevicesRoot lowEndDevices;
};
