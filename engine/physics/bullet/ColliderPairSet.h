#pragma once
// The set of collider pairs touching (or overlapping) after a step, kept sorted by the
// colliders' instance ids so reports come out in the same order on every run.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine::bullet {

struct ColliderPair {
    Collider* a = nullptr;  // lower instance id
    Collider* b = nullptr;
    uint64_t idA = 0, idB = 0;
    float distance = 0;     // deepest contact seen this step (metres, negative = overlapping)
    Vec3 point{0};
    Vec3 normalOnA{0};      // from b toward a
    Vec3 relativeVelocityOnA{0};  // b's velocity minus a's

    // Orders the two colliders; normal and relative velocity are given for `first`.
    static ColliderPair Make(Collider* first, Collider* second, float distance = 0, const Vec3& point = Vec3(0),
                             const Vec3& normalOnFirst = Vec3(0), const Vec3& relativeVelocityOnFirst = Vec3(0)) {
        ColliderPair p;
        const bool swap = second->InstanceId() < first->InstanceId();
        p.a = swap ? second : first;
        p.b = swap ? first : second;
        p.idA = p.a->InstanceId();
        p.idB = p.b->InstanceId();
        p.distance = distance;
        p.point = point;
        p.normalOnA = swap ? -normalOnFirst : normalOnFirst;
        p.relativeVelocityOnA = swap ? -relativeVelocityOnFirst : relativeVelocityOnFirst;
        return p;
    }
    bool SameAs(const ColliderPair& o) const { return idA == o.idA && idB == o.idB; }
    bool Involves(const Collider* c) const { return a == c || b == c; }
    friend bool operator<(const ColliderPair& x, const ColliderPair& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    }
};

class ColliderPairSet {
public:
    // Collecting this step's pairs: Begin, Add any number (duplicates allowed), End.
    void Begin() { next_.clear(); }
    void Add(const ColliderPair& pair) { next_.push_back(pair); }
    // Sorts and merges the new pairs, keeping the deepest contact of each, then calls
    // enter(pair) for new ones and exit(pair) for gone ones, and keeps the new set.
    template <class Enter, class Exit>
    void End(Enter&& enter, Exit&& exit) {
        std::sort(next_.begin(), next_.end(), [](const ColliderPair& x, const ColliderPair& y) {
            return x < y || (!(y < x) && x.distance < y.distance);
        });
        next_.erase(std::unique(next_.begin(), next_.end(), [](const ColliderPair& x, const ColliderPair& y) { return x.SameAs(y); }),
                    next_.end());
        size_t i = 0, j = 0;
        while (i < current_.size() || j < next_.size()) {
            if (j == next_.size() || (i < current_.size() && current_[i] < next_[j])) {
                exit(current_[i++]);
            } else if (i == current_.size() || next_[j] < current_[i]) {
                enter(next_[j++]);
            } else {
                ++i;
                ++j;
            }
        }
        current_.swap(next_);
    }

    bool Contains(Collider* first, Collider* second) const {
        const ColliderPair key = ColliderPair::Make(first, second);
        return std::binary_search(current_.begin(), current_.end(), key);
    }

    // Forgets every pair with `c` and calls gone(pair) for each.
    template <class Gone>
    void Remove(const Collider* c, Gone&& gone) {
        for (size_t i = 0; i < current_.size();) {
            if (current_[i].Involves(c)) {
                const ColliderPair p = current_[i];
                current_.erase(current_.begin() + static_cast<std::ptrdiff_t>(i));
                gone(p);
            } else {
                ++i;
            }
        }
    }

    const std::vector<ColliderPair>& pairs() const { return current_; }

private:
    std::vector<ColliderPair> current_;
    std::vector<ColliderPair> next_;
};

}  // namespace engine::bullet
