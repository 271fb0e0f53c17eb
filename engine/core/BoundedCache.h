#pragma once
// A keyed cache with a byte budget. Past the budget, the least recently used entries go
// first; entries used in the current round (a frame, say) and entries the owner calls busy
// are kept, so what was handed out this round stays valid.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace engine {

template <class Key, class Value>
class BoundedCache {
public:
    explicit BoundedCache(size_t budgetBytes) : budget_(budgetBytes) {}

    // Starts a new round: what was used before it may be evicted from now on.
    void NextRound() { ++round_; }

    // The entry for `key`, marked used this round; null when absent.
    Value* Find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = round_;
        return &it->second.value;
    }

    // Adds (or replaces) `key`, then evicts others while over budget. The new entry stays even
    // when it alone is over budget.
    template <class Busy>
    Value& Insert(Key key, Value value, size_t bytes, Busy busy) {
        if (auto old = entries_.find(key); old != entries_.end()) {
            bytes_ -= old->second.bytes;
            entries_.erase(old);
        }
        auto [it, inserted] = entries_.emplace(std::move(key), Entry{std::move(value), bytes, round_});
        bytes_ += bytes;
        Trim(busy);
        return it->second.value;
    }
    Value& Insert(Key key, Value value, size_t bytes) {
        return Insert(std::move(key), std::move(value), bytes, [](const Value&) { return false; });
    }

    // Evicts least recently used entries of earlier rounds that are not `busy(value)` until
    // the cache is within its budget or nothing more may go.
    template <class Busy>
    void Trim(Busy busy) {
        while (bytes_ > budget_) {
            auto oldest = entries_.end();
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if (it->second.lastUsed == round_ || busy(it->second.value)) continue;
                if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
            }
            if (oldest == entries_.end()) return;
            bytes_ -= oldest->second.bytes;
            entries_.erase(oldest);
        }
    }

    // Drops the entries not used for more than `rounds` rounds.
    void DropUnusedFor(int64_t rounds) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (round_ - it->second.lastUsed > rounds) {
                bytes_ -= it->second.bytes;
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Clear() {
        entries_.clear();
        bytes_ = 0;
    }

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& [key, entry] : entries_) visit(key, entry.value);
    }

private:
    struct Entry {
        Value value;
        size_t bytes;
        int64_t lastUsed;
    };
    std::map<Key, Entry> entries_;
    size_t budget_;
    size_t bytes_ = 0;
    int64_t round_ = 0;
};

}  // namespace engine
