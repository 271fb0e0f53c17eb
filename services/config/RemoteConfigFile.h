#pragma once
// Part of the local remote-configuration stand-in (LocalRemoteConfig); needs no vendor SDK.
// The document the local remote-configuration service reads its values from, and where
// it is looked for. A JSON object:
//   {"values": {"Game_Settings": {"Is_OverAd": true, "StepToSkip": 2}, "Device_Settings": {...}},
//    "fetch": "completed", "latency": 0.2, "throttle_seconds": 3600}
// Each value becomes the text the game reads: a string as it is, a number or yes/no as
// its JSON text, an object or array as compact JSON, null as the empty text.
// "fetch" (completed, failed, throttled, pending, cancelled) says how every fetch ends.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "services/config/RemoteConfigService.h"

namespace services {

enum class FetchBehaviour { Completed, Failed, Throttled, Pending, Cancelled };

struct RemoteConfigDocument {
    static constexpr size_t kMaxValueBytes = 64 * 1024;  // a longer value is cut to this
    static constexpr double kMaxLatency = 60;            // seconds

    RemoteValues values;
    std::optional<FetchBehaviour> fetch;  // none: completed
    double latency = 0;                   // seconds from a fetch to its answer
    double throttleSeconds = 3600;        // how long a throttled answer refuses fetches

    // False with `error` saying what is wrong; `out` is left alone then.
    static bool ReadText(std::string_view text, RemoteConfigDocument& out, std::string& error);
    static bool ReadFile(const std::string& path, RemoteConfigDocument& out, std::string& error);
    // remote-config.json in $XDG_CONFIG_HOME/cricket/, else in ~/.config/cricket/; empty
    // when neither folder is known.
    static std::string DefaultPath();
};

// "completed", "failed", ...; none for any other name.
std::optional<FetchBehaviour> FetchBehaviourNamed(std::string_view name);

}  // namespace services
