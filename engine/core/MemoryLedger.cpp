/*
 * Holds one process-wide list of owners and their latest figures, with reads and writes under a
 * single mutex.
 */
#include "engine/core/MemoryLedger.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::vector<LedgerEntry>& Book() {
    static std::vector<LedgerEntry> entries;
    return entries;
}

}  // namespace

void MemoryLedger::Set(const std::string& owner, size_t bytes, size_t items) {
    std::lock_guard<std::mutex> guard(Lock());
    auto& book = Book();
    // A linear search over a vector keeps the owners in first-report order, which a sorted map
    // would lose.
    auto it = std::find_if(book.begin(), book.end(), [&](const LedgerEntry& e) { return e.owner == owner; });
    if (it == book.end()) {
        book.push_back({owner, bytes, items});
    } else {
        it->bytes = bytes;
        it->items = items;
    }
}

std::vector<LedgerEntry> MemoryLedger::Entries() {
    std::lock_guard<std::mutex> guard(Lock());
    // The copy is complete before the guard unlocks, so callers can read it freely.
    return Book();
}

}  // namespace engine
