/*
 * Turns the JSON text of a remote-configuration document into a RemoteConfigDocument, and works
 * out where that file sits by default. ReadFile loads the text and hands it to ReadText, which
 * checks the fields and flattens each entry of "values" to a string. Reading is strict: one
 * unknown field or bad setting refuses the whole document.
 */
#include "services/config/RemoteConfigFile.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/InputFile.h"
#include "engine/core/JsonText.h"

namespace services {
namespace {

// Strings are taken out before dump(), which would keep their quotes: "abc" becomes abc, while
// true becomes true and {"a": 1} becomes {"a":1}.
std::string ValueText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    // Numbers, yes/no, objects and arrays as their compact JSON (parsed text is valid UTF-8).
    return value.dump();
}

// A missing field counts as success and leaves `out` as it was, so the default in
// RemoteConfigDocument stands. Both ends of the range are accepted.
bool Seconds(const nlohmann::ordered_json& root, const char* name, double max, double& out, std::string& error) {
    auto it = root.find(name);
    if (it == root.end()) return true;
    if (!it->is_number()) {
        error = std::string(name) + " is not a number";
        return false;
    }
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0 || value > max) {
        error = std::string(name) + " must be from 0 to " + std::to_string(static_cast<long long>(max));
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::optional<FetchBehaviour> FetchBehaviourNamed(std::string_view name) {
    if (name == "completed") return FetchBehaviour::Completed;
    if (name == "failed") return FetchBehaviour::Failed;
    if (name == "throttled") return FetchBehaviour::Throttled;
    if (name == "pending") return FetchBehaviour::Pending;
    if (name == "cancelled") return FetchBehaviour::Cancelled;
    return std::nullopt;
}

bool RemoteConfigDocument::ReadText(std::string_view text, RemoteConfigDocument& out, std::string& error) {
    nlohmann::ordered_json root;
    if (!engine::json::Parse(text, root, error)) return false;
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled separately and moved to `out` only after the last check, so a failure halfway leaves
    // the caller's document as it was.
    RemoteConfigDocument doc;
    for (const auto& [key, value] : root.items()) {
        if (key == "values") {
            if (!value.is_object()) {
                error = "values is not an object";
                return false;
            }
            for (const auto& [name, v] : value.items())
                doc.values[name] = engine::json::CutUtf8(ValueText(v), kMaxValueBytes);
        } else if (key == "fetch") {
            // A value that is not a string becomes none as well, so the one check below catches
            // both a wrong type and an unknown name.
            doc.fetch = value.is_string() ? FetchBehaviourNamed(value.get<std::string>()) : std::nullopt;
            if (!doc.fetch) {
                error = "fetch must be completed, failed, throttled, pending or cancelled";
                return false;
            }
        } else if (key != "latency" && key != "throttle_seconds") {
            error = "unknown field \"" + engine::json::CutUtf8(key, 64) + "\"";
            return false;
        }
    }
    if (!Seconds(root, "latency", kMaxLatency, doc.latency, error)) return false;
    // The limit is 365 days, 31536000 seconds.
    if (!Seconds(root, "throttle_seconds", 365.0 * 24 * 3600, doc.throttleSeconds, error)) return false;
    out = std::move(doc);
    return true;
}

bool RemoteConfigDocument::ReadFile(const std::string& path, RemoteConfigDocument& out, std::string& error) {
    std::string text;
    if (!engine::ReadInputFile(path, engine::json::kMaxBytes, text, error)) return false;
    if (!ReadText(text, out, error)) {
        // ReadText knows no path, so it is added here.
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string RemoteConfigDocument::DefaultPath() {
    // Only an absolute folder counts, as the desktop's base-directory rules say.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && config[0] == '/') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        // With XDG_CONFIG_HOME unset, empty or relative, a HOME of /home/player gives
        // /home/player/.config/cricket/remote-config.json.
        folder = std::string(home) + "/.config";
    } else {
        return {};
    }
    return folder + "/cricket/remote-config.json";
}

}  // namespace services
