/*
 * The preset in use lives in DeviceInfo and the chosen one in PlayerPrefs; nothing is held here.
 */
#include "engine/render/GraphicsQuality.h"

#include <string>

#include "engine/device/DeviceInfo.h"
#include "engine/save/PlayerPrefs.h"

namespace engine {

QualityPreset GraphicsQuality::Current() { return PresetOfQualityLevel(DeviceInfo::qualityLevel()); }

void GraphicsQuality::Set(QualityPreset preset) { DeviceInfo::SetQualityLevel(QualityLevelOf(preset)); }

// Only reports the choice; a caller that wants it in effect passes it to Set.
std::optional<QualityPreset> GraphicsQuality::Stored() {
    if (!PlayerPrefs::HasKey(kPrefKey)) return std::nullopt;
    return ParsePreset(PlayerPrefs::GetString(kPrefKey));
}

void GraphicsQuality::Choose(QualityPreset preset) {
    Set(preset);
    PlayerPrefs::SetString(kPrefKey, PresetName(preset));
    PlayerPrefs::Save();
}

}  // namespace engine
