#pragma once
// A notification point of the advert controller: subscribers add and remove themselves at
// any time with compare-and-swap over an immutable list, and a raise reaches the list as it
// was when the raise began. A hook with no subscriber raises nothing.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class AdHook {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Add(Handler handler) {
        const Token token = nextToken_.fetch_add(1);
        auto current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->push_back({token, handler});
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return token;
        }
    }

    void Remove(Token token) {
        auto current = list_.load();
        for (;;) {
            if (!current) return;
            auto next = std::make_shared<List>(*current);
            std::erase_if(*next, [token](const Entry& e) { return e.token == token; });
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    size_t count() const {
        auto current = list_.load();
        return current ? current->size() : 0;
    }
    bool empty() const { return count() == 0; }

    void Raise(Args... args) const {
        auto current = list_.load();
        if (!current) return;
        for (const Entry& e : *current) e.handler(args...);
    }

    void Clear() { list_.store(nullptr); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<Token> nextToken_{1};
};
