/*
 * Keeps delayed calls in one flat list and fires the due ones from Run. Cancelling only clears an
 * entry's live flag, and the queries skip such entries until Run erases them at its end. Run finds
 * entries by sequence number rather than position, so a call may add or cancel others while it is
 * working.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void Scheduler::Add(Component& owner, std::string_view name, double dueTime, float repeatSeconds) {
    entries_.push_back({&owner, std::string(name), {}, dueTime, repeatSeconds, nextSeq_++, true});
}

void Scheduler::Add(Component& owner, std::function<void()> call, double dueTime) {
    entries_.push_back({&owner, std::string(), std::move(call), dueTime, 0, nextSeq_++, true});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == &owner && !e.call && e.name == name) e.live = false;
}

// Entries hold a bare pointer to their owner, so this must come before a component with live named
// entries is destroyed.
void Scheduler::CancelAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.live = false;
}

bool Scheduler::Has(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.live && e.owner == &owner && !e.call && e.name == name; });
}

bool Scheduler::HasAny(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.live && e.owner == &owner; });
}

size_t Scheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.live; }));
}

void Scheduler::Run(double now) {
    struct Due {
        double due;
        uint64_t seq;
    };
    std::vector<Due> due;
    for (const auto& e : entries_)
        if (e.live && e.due <= now) due.push_back({e.due, e.seq});
    // Equal due times fire in the order they were added.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });

    for (const Due& d : due) {
        // Look the entry up again: an earlier call may have cancelled it or added entries.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.seq == d.seq; });
        if (it == entries_.end() || !it->live) continue;
        Component* owner = it->owner;
        const std::string name = it->name;
        const std::function<void()> call = it->call;  // the call may add entries and move this one
        if (it->repeat > 0) {
            // Due 10, repeat 1: run at 10.3 the next is 11, but run at 12.5 it is 13.5 and the
            // missed turns are dropped.
            it->due += it->repeat;
            if (it->due <= now) it->due = now + it->repeat;  // never fire twice in one frame
        } else {
            // Cleared before the call, so Has is already false inside it and the call can schedule
            // the same name again.
            it->live = false;
        }
        if (call)
            call();
        else
            owner->CallMethod(name);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
}

}  // namespace engine
