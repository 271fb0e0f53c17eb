/*
 * Turns a clip name into a shared AudioClip: look in the cache, search the assets folder, measure
 * the file, then remember the result. FromFile does the measuring for Load too, but only Load
 * touches the cache.
 */
#include "engine/audio/AudioClips.h"

#include <cstdlib>
#include <map>
#include <string>

#include "engine/audio/ClipLength.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

std::filesystem::path FindFile(const std::filesystem::path& root, std::string_view name) {
    std::vector<std::filesystem::path> stems;
    if (name.find('/') != std::string_view::npos) {
        stems.push_back(root / name);
    } else {
        stems.push_back(root / "sounds" / name);
        stems.push_back(root / "music" / name);
    }
    std::error_code ec;
    // Both extensions are tried in one folder before the next, so sounds/x.wav wins over
    // music/x.ogg.
    for (const auto& stem : stems)
        for (const char* ext : {".ogg", ".wav"}) {
            auto candidate = stem;
            // Appending keeps dots that belong to the name: "take.2" becomes "take.2.ogg", where
            // replacing the extension would lose the ".2".
            candidate += ext;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    return {};
}

}  // namespace

std::filesystem::path AudioClips::AssetsDirectory() { return engine::AssetsDirectory(); }

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto root = AssetsDirectory();
    const auto file = FindFile(root, name);
    if (file.empty()) {
        log::Error("Audio clip '" + std::string(name) + "' not found in " + root.string());
        return nullptr;
    }
    auto clip = FromFile(std::string(name), file);
    // Failures are not remembered, so a file added later is found by the next Load, and a missing
    // one is searched for and logged each time.
    if (clip) cache.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClips::FromFile(std::string name, const std::filesystem::path& file) {
    const auto length = ReadClipLength(file);
    if (!length) {
        log::Error("Audio clip '" + name + "': " + file.string() + " is not a readable Ogg Vorbis or WAV file");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), file, *length);
}

// Clips still held elsewhere live on; the next Load of such a name makes a separate object.
void AudioClips::ClearCache() { Cache().clear(); }

}  // namespace engine
