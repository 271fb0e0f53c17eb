#pragma once
// The graphics quality the renderer draws with now, and the player's stored choice.
// The current preset is DeviceInfo's quality level, so whatever sets that level (a
// settings screen, a device check) changes what is drawn from the next frame on.
#include <optional>

#include "engine/render/QualityPreset.h"

namespace engine {

class GraphicsQuality {
public:
    // The save-store key of the chosen preset (a text: "low", "medium" or "high").
    static constexpr const char* kPrefKey = "GraphicsQualityPreset";

    static QualityPreset Current();
    static QualitySettings CurrentSettings() { return SettingsFor(Current()); }
    static void Set(QualityPreset preset);

    // The stored choice; empty on a first start (or when the stored text is not a preset).
    static std::optional<QualityPreset> Stored();
    // Makes `preset` current and stores it for the next starts.
    static void Choose(QualityPreset preset);
};

}  // namespace engine
