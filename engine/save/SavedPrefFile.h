#pragma once
// Reads a value straight from a save file, through a read-only connection of its own:
// what the file really holds, whatever a store's cache says after a write that failed.
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/PrefStore.h"

namespace engine {

// The value the save file at `path` holds under `key`; nothing when the key is absent
// (or holds a value that does not read). When the file cannot be read at all, nothing,
// with `problem` saying why (otherwise `problem` is left empty).
std::optional<PrefValue> ReadSavedPref(const std::string& path, std::string_view key, std::string& problem);

}  // namespace engine
