#pragma once
// Timed sequences: coroutines that wait between steps on game time.
//
//   Sequence Countdown() {
//       for (int i = 3; i > 0; --i) { ShowNumber(i); co_await WaitForSeconds(1); }
//   }
//   StartSequence(Countdown());
//
// A sequence runs up to its first wait at once; after that it is resumed by the
// frame loop once its wait is over. It is stopped by StopSequence/StopAllSequences
// and when its component's object is deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Sequence {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds, RealSeconds, Until, Child };
        Wait wait = Wait::None;
        double resumeAt = 0;     // Seconds: scaled time; RealSeconds: unscaled time
        int64_t afterFrame = 0;  // Frame: resume once the frame counter is past this
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting another sequence runs it to its end inside this one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Waits this many seconds of scaled game time (stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Identifies a running sequence so it can be stopped; 0 means none.
struct SequenceId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(SequenceId, SequenceId) = default;
};

}  // namespace engine
