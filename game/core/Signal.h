#pragma once
// A list of handlers that a lower piece of the game calls to tell the pieces above it that
// something happened, without knowing them (the match tells the scoring and the display).
// Handlers are wiring, not state: they are connected once per process and run in the order
// they were connected.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }

    void Emit(Args... args) const {
        for (const Handler& handler : handlers_) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};
