#include "engine/save/PlayerPrefs.h"

#include "engine/save/MemoryPrefStore.h"

namespace engine {
namespace {

PrefStore& FallbackStore() {
    static MemoryPrefStore store;
    return store;
}

PrefStore*& Current() {
    static PrefStore* current = &FallbackStore();
    return current;
}

}  // namespace

void PlayerPrefs::Use(PrefStore* store) { Current() = store ? store : &FallbackStore(); }
PrefStore& PlayerPrefs::Store() { return *Current(); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine
