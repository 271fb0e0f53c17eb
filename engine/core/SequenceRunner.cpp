/*
 * Drives coroutines from the frame loop. An awaiter writes the kind of wait and its deadline into
 * the coroutine's promise; Run later walks the entries, and Drive goes down to the innermost
 * awaited sequence and resumes it when Ready says so. Stopping only sets a flag, and Sweep
 * destroys a frame once it is stopped or done and not executing.
 */
#include "engine/core/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

using Wait = Sequence::promise_type::Wait;

// --- awaiters: they record what the sequence waits for; the runner checks it ---

void Sequence::promise_type::unhandled_exception() {
    // Rethrowing is how the type of the current exception is found. As nothing escapes, the
    // coroutine goes on to its final suspend and counts as done, so a sequence awaiting it carries
    // on.
    try {
        throw;
    } catch (const std::exception& ex) {
        log::Error(std::string("A timed sequence stopped on an error: ") + ex.what());
    } catch (...) {
        log::Error("A timed sequence stopped on an unknown error");
    }
}

void Sequence::await_suspend(Handle parent) {
    auto& p = parent.promise();
    // The parent's promise takes over the inner frame and destroys it in its destructor, so
    // destroying the outermost frame frees the whole chain.
    p.child = Release();
    p.wait = Wait::Child;
    p.child.resume();  // the inner sequence runs up to its first wait at once
}

// The timed and frame waits need a current world, as its clock is read without a null check.
static const Clock& CurrentClock() { return World::Current()->clock(); }

void WaitForSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Wait::Seconds;
    // At time 10.0 a wait of 1.5 s gives 11.5. The frame number is kept too, so that a wait of 0 s
    // cannot end in the same frame.
    p.resumeAt = CurrentClock().time() + seconds;
    p.afterFrame = CurrentClock().frameCount();
}

void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Wait::RealSeconds;
    p.resumeAt = CurrentClock().unscaledTime() + seconds;
    p.afterFrame = CurrentClock().frameCount();
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Wait::Frame;
    p.afterFrame = CurrentClock().frameCount();
}

void WaitUntil::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Wait::Until;
    p.until = condition;
}

// --- runner ---

SequenceRunner::~SequenceRunner() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

// An empty sequence gives the id 0. Otherwise the id is copied out before resuming, because a
// sequence that ends without waiting is swept before this returns. The reference `e` survives
// nested starts since list nodes do not move.
SequenceId SequenceRunner::Start(Component& owner, Sequence sequence) {
    if (!sequence.Valid()) return {};
    Entry& e = entries_.emplace_back(Entry{nextId_++, &owner, sequence.Release()});
    const SequenceId id{e.id};
    Resume(e);
    Sweep();
    return id;
}

void SequenceRunner::Resume(Entry& e) {
    // While this is set Sweep leaves the entry alone, so a sequence may stop itself without its
    // frame being destroyed under it.
    e.running = true;
    e.handle.resume();
    e.running = false;
}

bool SequenceRunner::Ready(Sequence::Handle h) {
    auto& p = h.promise();
    switch (p.wait) {
        case Wait::None: return true;
        case Wait::Frame: return clock_.frameCount() > p.afterFrame;
        // A wait always lasts into a later frame, even a wait of 0 s.
        case Wait::Seconds: return clock_.frameCount() > p.afterFrame && clock_.time() >= p.resumeAt;
        case Wait::RealSeconds: return clock_.frameCount() > p.afterFrame && clock_.unscaledTime() >= p.resumeAt;
        case Wait::Until: return p.until && p.until();
        case Wait::Child: return false;
    }
    return false;
}

// If A awaits B and B waits 1 s, driving A drives B and returns false until the second is over.
// When B ends, its frame is destroyed and A resumes in the same pass.
bool SequenceRunner::Drive(Sequence::Handle h) {
    if (h.done()) return true;
    auto& p = h.promise();
    if (p.wait == Wait::Child) {
        if (!Drive(p.child)) return false;
        p.child.destroy();
        p.child = {};
    } else if (!Ready(h)) {
        return false;
    }
    // Reset before resuming, because the next co_await records its own wait during resume.
    p.wait = Wait::None;
    h.resume();
    return h.done();
}

void SequenceRunner::Run() {
    // Entries started during this pass are appended; std::list keeps the iterators valid.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        Entry& e = *it;
        if (e.stopped || e.handle.done()) continue;
        // Also protects the loop: a Stop or Start made by the sequence sweeps the list, but cannot
        // erase the node `it` stands on.
        e.running = true;
        Drive(e.handle);
        e.running = false;
    }
    Sweep();
}

void SequenceRunner::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->running && (it->stopped || it->handle.done())) {
            it->handle.destroy();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SequenceRunner::Stop(SequenceId id) {
    for (auto& e : entries_)
        if (e.id == id.value) e.stopped = true;
    Sweep();
}

void SequenceRunner::StopOwner(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.stopped = true;
    Sweep();
}

void SequenceRunner::StopObject(const GameObject& object) {
    // Goes through each entry's owner, so an owner must outlive its entries.
    for (auto& e : entries_)
        if (&e.owner->gameObject() == &object) e.stopped = true;
    Sweep();
}

bool SequenceRunner::IsRunning(SequenceId id) const {
    // A stopped or finished sequence counts as not running even before it is swept. The id 0 never
    // matches, as numbering starts at 1.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id.value && !e.stopped && !e.handle.done(); });
}

size_t SequenceRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped && !e.handle.done(); }));
}

}  // namespace engine
