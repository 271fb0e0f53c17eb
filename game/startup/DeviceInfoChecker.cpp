#include "game/startup/DeviceInfoChecker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/ui/Text.h"

void DeviceInfoChecker::Start() { calculateRamSize(); }

int DeviceInfoChecker::QualityLevelFor(int gigabytes, selectMinimumRamSize minimum) {
    return gigabytes < static_cast<int>(minimum) ? 1 : 3;
}

int DeviceInfoChecker::TextureLimitFor(int gigabytes, selectMinimumRamSize minimum) {
    return gigabytes < static_cast<int>(minimum) ? 2 : 1;
}

void DeviceInfoChecker::calculateRamSize() {
    deviceRamSize = engine::DeviceInfo::systemMemorySize() / 1024;
    if (engine::GraphicsQuality::Stored()) return;
    const int level = QualityLevelFor(deviceRamSize, minimumRamSize);
    const int limit = TextureLimitFor(deviceRamSize, minimumRamSize);
    engine::DeviceInfo::SetMaxTextureSize(engine::DeviceInfo::kDefaultMaxTextureSize >> limit);
    if (level == 1) {
        // Stored, so the renderer's own measurement on the first frame keeps to it.
        engine::GraphicsQuality::Choose(engine::PresetOfQualityLevel(level));
        engine::log::Info("Little memory (" + std::to_string(deviceRamSize) + " GB): graphics quality low");
    }
    // Enough memory: level 3 is the ceiling, and the renderer picks the best preset up to it
    // that this machine draws in time.
}

void DeviceInfoChecker::PrintRamSize() {
    if (ramSizeText) ramSizeText->text = "Ram Size " + std::to_string(engine::DeviceInfo::systemMemorySize() / 1024);
}
