#pragma once
// Delayed calls on scaled game time: by name, keyed by (component, operation name), or
// typed, which carry their call and answer to no name (only to cancelling them all).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Scheduler {
public:
    void Add(Component& owner, std::string_view name, double dueTime, float repeatSeconds);
    void Add(Component& owner, std::function<void()> call, double dueTime);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool Has(const Component& owner, std::string_view name) const;
    bool HasAny(const Component& owner) const;

    // Calls every entry due at `now`, earliest first; an entry scheduled while this
    // runs waits for the next frame even when its delay is 0.
    void Run(double now);
    size_t Count() const;

private:
    struct Entry {
        Component* owner;
        std::string name;
        std::function<void()> call;  // set on a typed entry, which has no name
        double due;
        float repeat;
        uint64_t seq;
        bool live;
    };
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 1;
};

}  // namespace engine
