#include "engine/render/QualityPreset.h"

#include <algorithm>

namespace engine {
namespace {

// The test scene shades every pixel twice: about what a match with its interface costs, so
// it must fit in a 60 Hz frame; multisampled, in half of one.
constexpr double kFrameMilliseconds = 16.7;
// Four samples a pixel are shaded once but tested, written and resolved four times.
constexpr double kMultisampleCost = 2.5;
// A scaled picture must be finished before it is copied up, so the renderer cannot work
// while the game prepares the next frame: scaling pays only when it is clearly cheaper.
constexpr double kScaledMustSave = 1.5;

}  // namespace

QualitySettings SettingsFor(QualityPreset preset) {
    switch (preset) {
        case QualityPreset::Low:
            return {0.5f, false, 0, 0, false};
        case QualityPreset::Medium:
            return {1.0f, true, 1, 0, true};
        case QualityPreset::High:
            return {1.0f, true, 2, 4, true};
    }
    return {};
}

const char* PresetName(QualityPreset preset) {
    switch (preset) {
        case QualityPreset::Low:
            return "low";
        case QualityPreset::Medium:
            return "medium";
        case QualityPreset::High:
            return "high";
    }
    return "medium";
}

std::optional<QualityPreset> ParsePreset(std::string_view name) {
    for (QualityPreset p : {QualityPreset::Low, QualityPreset::Medium, QualityPreset::High})
        if (name == PresetName(p)) return p;
    return std::nullopt;
}

int QualityLevelOf(QualityPreset preset) { return static_cast<int>(preset) + 1; }

QualityPreset PresetOfQualityLevel(int level) {
    return static_cast<QualityPreset>(std::clamp(level - 1, 0, static_cast<int>(QualityPreset::High)));
}

bool NeedsScaledCost(double fullSizeMilliseconds) { return fullSizeMilliseconds > kFrameMilliseconds; }

QualityPreset ChoosePreset(const RenderCosts& costs) {
    if (costs.fullSize * kMultisampleCost <= kFrameMilliseconds / 2) return QualityPreset::High;
    if (costs.fullSize <= kFrameMilliseconds || costs.fullSize <= costs.scaled * kScaledMustSave)
        return QualityPreset::Medium;
    return QualityPreset::Low;
}

}  // namespace engine
