/*
 * Keeps the house adverts' settings as a list of units and lays a JSON file over them. Start from
 * Defaults, add further kinds with AddUnit and read the file last, because reading changes units
 * already in the list and rejects a kind it does not find there. A read is all or nothing: it
 * works on a copy and replaces the caller's settings after the last check.
 */
#include "services/ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/InputFile.h"

namespace services {
namespace {

HouseAdUnit Unit(std::string kind, std::string id, AdFormat format) {
    HouseAdUnit unit;
    unit.kind = std::move(kind);
    unit.id = std::move(id);
    unit.format = format;
    return unit;
}

// A missing key counts as success and leaves `out` as it was, so a file may set just a few values.
// A wrong type, null included, makes get throw, which becomes an error such as
// "units.rewarded.latency has the wrong type".
template <class T>
bool Field(const nlohmann::json& object, const char* name, T& out, const std::string& where, std::string& error) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    try {
        out = it->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        error = where + "." + name + " has the wrong type";
        return false;
    }
}

}  // namespace

// Mind the order of the ids: static comes before interstitial here, and as all are strings a
// swapped pair still compiles. Those two units share one format and differ by kind and id.
AdsSettings AdsSettings::Defaults(std::string sdkKey, std::string staticId, std::string interstitialId,
                                  std::string rewardedId, std::string rewardedInterstitialId) {
    AdsSettings s;
    s.sdkKey = std::move(sdkKey);
    s.units.push_back(Unit("interstitial", std::move(interstitialId), AdFormat::Interstitial));
    s.units.push_back(Unit("static", std::move(staticId), AdFormat::Interstitial));
    s.units.push_back(Unit("rewarded", std::move(rewardedId), AdFormat::Rewarded));
    s.units.push_back(Unit("rewarded_interstitial", std::move(rewardedInterstitialId), AdFormat::RewardedInterstitial));
    return s;
}

void AdsSettings::AddUnit(std::string kind, std::string id, AdFormat format) {
    units.push_back(Unit(std::move(kind), std::move(id), format));
}

bool AdsSettings::ReadFile(const std::string& path, AdsSettings& settings, std::string& error) {
    std::string text;
    if (!engine::ReadInputFile(path, kMaxFileBytes, text, error)) return false;
    if (!ReadText(text, settings, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool AdsSettings::ReadText(const std::string& text, AdsSettings& settings, std::string& error) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    AdsSettings s = settings;
    if (!Field(root, "sdk_key", s.sdkKey, "", error)) return false;
    if (auto units = root.find("units"); units != root.end()) {
        if (!units->is_object()) {
            error = "units is not an object";
            return false;
        }
        // Fields overwrite those of the matching unit in the copy. No unit is added in this loop,
        // so the pointer into the vector stays valid.
        for (const auto& [kind, value] : units->items()) {
            HouseAdUnit* unit = nullptr;
            for (HouseAdUnit& u : s.units)
                if (u.kind == kind) unit = &u;
            if (!unit) {
                error = "units." + kind + " is not an advert kind";
                return false;
            }
            if (!value.is_object()) {
                error = "units." + kind + " is not an object";
                return false;
            }
            const std::string where = "units." + kind;
            // The unit's closeAt is optional, so the number goes through a local. Without
            // "close_at" the unit keeps what it had; 6 sets 6, 0 is accepted, -2 is refused.
            double closeAt = -1;
            const bool hasClose = value.contains("close_at");
            if (!Field(value, "id", unit->id, where, error) || !Field(value, "latency", unit->latency, where, error) ||
                !Field(value, "fill", unit->fill, where, error) || !Field(value, "error", unit->error, where, error) ||
                !Field(value, "display_fails", unit->displayFails, where, error) ||
                !Field(value, "close_at", closeAt, where, error) ||
                !Field(value, "reward_after_hidden", unit->rewardAfterHidden, where, error) ||
                !Field(value, "revenue", unit->revenue, where, error))
                return false;
            if (unit->latency < 0 || (hasClose && closeAt < 0)) {
                error = where + ": times cannot be negative";
                return false;
            }
            if (hasClose) unit->closeAt = closeAt;
        }
    }
    settings = std::move(s);
    return true;
}

// An empty id never matches. The result points into `units` and is good only until that vector
// changes.
const HouseAdUnit* AdsSettings::ById(const std::string& id) const {
    for (const HouseAdUnit& u : units)
        if (!u.id.empty() && u.id == id) return &u;
    return nullptr;
}

const HouseAdUnit* AdsSettings::ByKind(const std::string& kind) const {
    for (const HouseAdUnit& u : units)
        if (u.kind == kind) return &u;
    return nullptr;
}

}  // namespace services
