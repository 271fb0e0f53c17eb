#pragma once
// What each owner in the process holds (bytes of GL objects, decoded sound, cache entries),
// kept up to date by the owners themselves for the memory report.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct LedgerEntry {
    std::string owner;
    size_t bytes = 0;
    size_t items = 0;  // textures, sounds, buffers... as the owner counts them
};

class MemoryLedger {
public:
    // Records what `owner` holds now (replacing what it held before).
    static void Set(const std::string& owner, size_t bytes, size_t items);
    // Every owner recorded so far, in the order they first reported.
    static std::vector<LedgerEntry> Entries();
};

}  // namespace engine
