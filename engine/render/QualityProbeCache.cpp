/*
 * Keeps measured render costs in a JSON file, one entry per device and drawable size. Find and
 * Store each read the file afresh and share one key format, so no document is held between calls.
 * Store changes a single entry and writes the whole document back, which keeps the entries of
 * other devices and sizes.
 */
#include "engine/render/QualityProbeCache.h"

#include <GL/glew.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Key(const std::string& device, int width, int height) {
    return device + " @ " + std::to_string(width) + "x" + std::to_string(height);
}

json Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) return json::object();
    // With exceptions off, a failed parse gives a discarded value; that is not an object, so
    // damaged text becomes an empty document.
    json doc = json::parse(in, nullptr, /*allow_exceptions=*/false);
    return doc.is_object() ? doc : json::object();
}

}  // namespace

QualityProbeCache::QualityProbeCache() : path_(DefaultPath()) {}

std::string QualityProbeCache::DefaultPath() {
    const fs::path tail = fs::path("cricket") / "quality-probe.json";
    // A relative XDG_CACHE_HOME is passed over. With HOME unset or empty, the path starts at the
    // working directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / tail).string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".cache" / tail).string();
}

std::optional<RenderCosts> QualityProbeCache::Find(const std::string& device, int width, int height) const {
    if (device.empty()) return std::nullopt;
    const json doc = Read(path_);
    const auto it = doc.find(Key(device, width, height));
    if (it == doc.end() || !it->is_object()) return std::nullopt;
    const auto full = it->find("fullSize"), scaled = it->find("scaled");
    if (full == it->end() || !full->is_number() || full->get<double>() <= 0) return std::nullopt;
    RenderCosts costs;
    costs.fullSize = full->get<double>();
    if (scaled != it->end() && scaled->is_number()) costs.scaled = std::max(0.0, scaled->get<double>());
    // Above one 60 Hz frame the choice needs both costs: 20 ms with no scaled cost is a miss, 10
    // ms without it is a hit.
    if (NeedsScaledCost(costs.fullSize) && costs.scaled <= 0) return std::nullopt;
    return costs;
}

bool QualityProbeCache::Store(const std::string& device, int width, int height, const RenderCosts& costs) const {
    if (device.empty()) return false;
    json doc = Read(path_);
    doc[Key(device, width, height)] = {{"fullSize", costs.fullSize}, {"scaled", costs.scaled}};
    std::error_code ec;
    const fs::path target(path_);
    fs::create_directories(target.parent_path(), ec);
    // Written beside and renamed over, so a reader never sees half a file.
    const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid());
    {
        // The inner block ends the stream's life, closing the file before it is renamed.
        std::ofstream out(temp, std::ios::trunc);
        if (!(out << doc.dump(1) << '\n')) return false;
    }
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

std::string GlDeviceName() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Building a std::string from a null pointer is undefined, so both are checked first.
    if (!renderer || !version) return {};
    return std::string(renderer) + " / " + version;
}

}  // namespace engine
