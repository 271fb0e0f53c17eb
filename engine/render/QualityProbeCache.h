#pragma once
// What the quality chooser's test scene cost on this machine, kept in the user's cache
// folder ($XDG_CACHE_HOME/cricket, or ~/.cache/cricket) so that later starts choose the
// same preset without drawing the test scene again. Keyed by the GL device and the
// drawable size: another graphics driver or window size measures afresh. A missing,
// unreadable or damaged file is a cache miss, never an error.
#include <optional>
#include <string>

#include "engine/render/QualityPreset.h"

namespace engine {

class QualityProbeCache {
public:
    // The cache file in the default place.
    QualityProbeCache();
    explicit QualityProbeCache(std::string path) : path_(std::move(path)) {}

    std::optional<RenderCosts> Find(const std::string& device, int width, int height) const;
    // Adds or replaces the entry; false when the file cannot be written (the game goes on).
    bool Store(const std::string& device, int width, int height, const RenderCosts& costs) const;

    const std::string& path() const { return path_; }
    static std::string DefaultPath();

private:
    std::string path_;
};

// The current GL context's renderer and version, e.g. "llvmpipe (LLVM 15.0.6, 256 bits) /
// 4.5 (Core Profile) Mesa 22.3.6"; empty without a context.
std::string GlDeviceName();

}  // namespace engine
