#pragma once
// Handles to scene objects and components that read as empty once the target is
// destroyed: the game asks "is that ball still there?" all the time.
#include <cassert>
#include <cstddef>
#include <memory>

namespace engine {

// Base of everything that lives in the scene graph.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return token_; }
    uint64_t InstanceId() const { return id_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
    uint64_t id_ = NextId();
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) alive_ = static_cast<const Object*>(p)->LifeToken();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a destroyed object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace engine
