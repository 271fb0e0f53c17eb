#pragma once
// Graphics quality presets: what each one draws, and which one a machine can afford.
// The presets line up with DeviceInfo's quality levels: level 1 is "Low", 2 "Medium", 3 "High".
#include <optional>
#include <string_view>

namespace engine {

enum class QualityPreset { Low, Medium, High };

struct QualitySettings {
    float renderScale = 1;          // of the window's pixels the 3D view is drawn at (0..1]; scaled up to the window
    bool shadowBlobs = true;        // soft ground blobs under small airborne things
    int detail = 1;                 // MeshRenderer::detail up to which parts are drawn (0 = essentials only)
    int msaaSamples = 0;            // 0 = no multisampling
    bool animatedInstances = true;  // InstancedMesh copies move (a still crowd otherwise)
};

QualitySettings SettingsFor(QualityPreset preset);
const char* PresetName(QualityPreset preset);  // "low", "medium", "high"
std::optional<QualityPreset> ParsePreset(std::string_view name);

// DeviceInfo's quality level for a preset and back (levels below 1 are low, above 3 high).
int QualityLevelOf(QualityPreset preset);
QualityPreset PresetOfQualityLevel(int level);

// What a test scene of two full-window layers of lit geometry costs on this machine, as the
// renderer measured it (milliseconds; a desktop GPU takes well under 1, a software
// renderer on two cores several).
struct RenderCosts {
    double fullSize = 0;  // drawn straight into the window
    double scaled = 0;    // drawn at the low preset's scale, then copied up into the window
};
// The best preset whose 3D view fits its share of a 60 Hz frame on that machine. Where
// nothing fits, the cheaper of full size and scaled: copying a scaled picture up costs
// more than it saves under a software renderer, which shades every window pixel anyway.
QualityPreset ChoosePreset(const RenderCosts& costs);
// Whether the choice for this full-size cost depends on the scaled one (so it must be measured).
bool NeedsScaledCost(double fullSizeMilliseconds);

}  // namespace engine
