#pragma once
// Preferences kept in memory only: the store for tests, the fallback when the save
// file cannot be used, and the read cache of SqlitePrefStore.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/save/PrefStore.h"

namespace engine {

class MemoryPrefStore : public PrefStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void Save() override {}
    std::vector<PrefEntry> Entries() const override;

    // Stores any kind of value, replacing whatever the key held.
    void Put(std::string_view key, PrefValue value);
    void Clear() { values_.clear(); }

private:
    // Transparent comparator: per-frame reads look up by string_view without allocating.
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
