/*
 * Forwards each static call to one current store, reached through a pointer shared by the whole
 * process. After every write and Save it asks that store for its WriteProblem and remembers the
 * first one. Nothing here locks this state.
 */
#include "engine/save/PlayerPrefs.h"

#include "engine/save/MemoryPrefStore.h"

namespace engine {
namespace {

// Lives until the program ends, so values written here are found again after a later Use(nullptr).
PrefStore& FallbackStore() {
    static MemoryPrefStore store;
    return store;
}

// Returns a reference to the pointer itself, so that Use can redirect it.
PrefStore*& Current() {
    static PrefStore* current = &FallbackStore();
    return current;
}

std::string& Lost() {
    static std::string lost;
    return lost;
}

// Once a reason is held, later problems do not replace it until Use clears it.
void NoteLostChange() {
    if (Lost().empty()) Lost() = Current()->WriteProblem();
}

}  // namespace

void PlayerPrefs::Use(PrefStore* store) {
    Current() = store ? store : &FallbackStore();
    Lost().clear();
}
PrefStore& PlayerPrefs::Store() { return *Current(); }
const std::string& PlayerPrefs::LostChange() { return Lost(); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
    NoteLostChange();
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    NoteLostChange();
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    NoteLostChange();
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::Save() {
    Store().Save();
    NoteLostChange();
}

}  // namespace engine
