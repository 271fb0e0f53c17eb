#pragma once
// Owns the running timed sequences and resumes them once their wait is over.
#include <cstdint>
#include <list>

#include "engine/core/Sequence.h"

namespace engine {

class Clock;
class Component;
class GameObject;

class SequenceRunner {
public:
    explicit SequenceRunner(const Clock& clock) : clock_(clock) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopOwner(const Component& owner);
    void StopObject(const GameObject& object);
    bool IsRunning(SequenceId id) const;

    void Run();  // once a frame, after Update
    size_t Count() const;

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Sequence::Handle handle;
        bool running = false;
        bool stopped = false;
    };
    void Resume(Entry& e);
    bool Ready(Sequence::Handle h);
    bool Drive(Sequence::Handle h);  // true once h has finished
    void Sweep();

    const Clock& clock_;
    std::list<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
