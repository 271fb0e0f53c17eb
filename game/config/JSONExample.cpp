/*
 * Reads the game-switch JSON key by key into a fresh record, collecting a warning for each value
 * of the wrong kind and rejecting only text that does not parse or is not an object.
 */
#include "game/config/JSONExample.h"

#include "engine/core/JsonText.h"
#include "game/config/RemoteValue.h"

namespace {

using Json = nlohmann::ordered_json;

void Warn(std::string& warnings, const char* key, const char* kind) {
    if (!warnings.empty()) warnings += "; ";
    warnings += std::string(key) + " is not " + kind;
}

// An absent key returns without a warning, so out keeps its default. The unsigned case comes first
// because the library also reports unsigned numbers as integers: 18446744073709551615 fetched as
// int64_t would turn negative, but here it ends at 2147483647.
void ReadInt(const Json& root, const char* key, int& out, std::string& warnings) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_number_integer() && it->is_number_unsigned())
        out = remote::ToInt(static_cast<double>(it->get<uint64_t>()), 0);
    else if (it->is_number_integer())
        out = remote::ToInt(static_cast<double>(it->get<int64_t>()), 0);
    else if (it->is_number())
        out = remote::ToInt(it->get<double>(), 0);
    else
        Warn(warnings, key, "a number");
}

// Only real JSON booleans are accepted; 1 or "true" in quotes gives a warning, unlike the looser
// remote::ParseBool.
void ReadBool(const Json& root, const char* key, bool& out, std::string& warnings) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        Warn(warnings, key, "true or false");
}

}  // namespace

bool JSONExample::Read(std::string_view text, JSONExample& out, std::string& error, std::string& warnings) {
    Json root;
    if (!engine::json::Parse(text, root, error, engine::json::kMaxDepth, remote::kMaxJsonBytes)) return false;
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    warnings.clear();
    // Starting from a record of defaults means that nothing from the caller's earlier record
    // survives under a missing key.
    JSONExample r;
    ReadInt(root, "StepToSkip", r.StepToSkip, warnings);
    ReadInt(root, "BoundaryCount", r.BoundaryCount, warnings);
    ReadBool(root, "Is_SkipTutorial", r.Is_SkipTutorial, warnings);
    ReadBool(root, "Is_BoundaryAd", r.Is_BoundaryAd, warnings);
    ReadBool(root, "Is_OverAd", r.Is_OverAd, warnings);
    ReadBool(root, "Is_StaticAd", r.Is_StaticAd, warnings);
    ReadBool(root, "Is_CheerLeader", r.Is_CheerLeader, warnings);
    ReadBool(root, "Is_ChangeModePopup", r.Is_ChangeModePopup, warnings);
    ReadBool(root, "Is_Commentary", r.Is_Commentary, warnings);
    ReadBool(root, "Is_English", r.Is_English, warnings);
    ReadBool(root, "Is_Hindi", r.Is_Hindi, warnings);
    out = r;
    return true;
}
