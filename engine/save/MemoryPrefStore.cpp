/*
 * Keeps preferences in a sorted map from key to a variant, whose active type is the value's kind.
 * The typed setters all go through Put, and the getters return the default both for an absent key
 * and for one holding another kind. No conversion takes place: an int 3 read with GetFloat gives
 * the default.
 */
#include "engine/save/MemoryPrefStore.h"

#include <utility>

namespace engine {

int32_t MemoryPrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float MemoryPrefStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void MemoryPrefStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void MemoryPrefStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPrefStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool MemoryPrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The map iterates in key order, which gives the sorted result PrefStore promises.
std::vector<PrefEntry> MemoryPrefStore::Entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

// Looking up first means that overwriting an existing key builds no new key string.
void MemoryPrefStore::Put(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

}  // namespace engine
